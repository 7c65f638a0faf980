/*
 * Runs a single enemy through the array, the stack and the dictionary in turn. Its health falls
 * from 10 to 9 in the array, to 7 in the stack and to 6 in the dictionary.
 */
#include "Framework/Runtime/Basic/Tools/DynamicArray/DynamicDemo.h"

#include "Framework/Runtime/Basic/Tools/DynamicArray/DynamicDictionary.h"
#include "Framework/Runtime/Basic/Tools/DynamicArray/DynamicStack.h"

namespace {

struct Enemy : IDynamicArray, IDynamicDictionary {
    int32_t GlobalOnlyID() const override { return 1; }
    int32_t health = 10;
};

void Hit(const std::shared_ptr<Enemy>& enemy) { --enemy->health; }
void Unbind(const std::shared_ptr<Enemy>& enemy) { enemy->BindID = -1; }

}  // namespace

VELKO_DESCRIBE(DynamicDemo, Host::Component) {}

void DynamicDemo::OnStart() {
    const auto enemy = std::make_shared<Enemy>();

    DynamicArray<Enemy> array(100);
    array.Add(enemy);
    array.ForEach(Hit);
    // Resets `BindID` to -1; otherwise the dictionary below would ignore the enemy as already
    // placed.
    array.Remove(enemy);
    // The array is empty by now, so `Unbind` is not called. With items left it would matter, as
    // `Clear` does not reset their `BindID`.
    array.Clear(Unbind);

    DynamicStack<Enemy> stack(20);
    stack.Add(enemy);
    stack.ForEach(Hit);
    Hit(stack.Get());
    stack.Clear();

    DynamicDictionary<Enemy> dictionary(20);
    dictionary.Add(enemy);
    dictionary.ForEach(Hit);
    if (dictionary.IsContain(1)) dictionary.Remove(dictionary[1]);
    dictionary.Clear(Unbind);
}
