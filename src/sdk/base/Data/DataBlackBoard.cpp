/*
 * Keeps a map of values under text keys and hands them out converted to the type a caller asks
 * for. FromJson parses into a new map and passes it to SetupBlackBoard, which swaps the map and
 * then calls OnDataRefresh. Read does the lookup and conversion behind Get, and answers false
 * wherever the caller should fall back on its default.
 */
#include "sdk/base/Data/DataBlackBoard.h"

#include "core/Console.h"
#include "core/reflection/Json.h"

namespace Velko::Base {

void DataBlackBoard::SetupBlackBoard(std::shared_ptr<Core::Value::Map> data) {
    // Never left null, because Read dereferences it without a check.
    mBlackBoard = data ? std::move(data) : std::make_shared<Core::Value::Map>();
    OnDataRefresh();
}

void DataBlackBoard::FromJson(std::string_view jsonStr) {
    // Parsing and the cast to a map finish before SetupBlackBoard is entered, so a failure in
    // either keeps the old map.
    Core::Guarded(
        [&] { SetupBlackBoard(std::make_shared<Core::Value::Map>(Core::Json::Parse(jsonStr).As<Core::Value::Map>())); },
        [](const std::exception& failure) {
            Core::Console::Error(Core::Format("Error in FromJson: {0}", failure.what()));
        });
}

bool DataBlackBoard::Read(std::string_view key, Core::Slot to) const {
    const Core::Value* stored = mBlackBoard->Find(key);
    if (!stored) {
        Core::Console::Warning(
            Core::Format("The key '{0}' does not exist in the dictionary. Returning default value.", key));
        return false;
    }
    if (stored->IsNone()) return false;
    try {
        stored->AssignTo(to);
        return true;
    } catch (const Core::InvalidCastError&) {
        const char* problem = stored->Is<std::string>() ? "cannot be converted to type {0} due to format issues"
                                                        : "cannot be cast to or converted to type {0}";
        Core::Console::Warning(Core::Format("The value associated with key '{0}' {1}. Returning default value.", key,
                                            Core::Format(problem, to.type->Name())));
    } catch (...) {
        Core::Console::Error(Core::Format("Unexpected error occurred during conversion: {0}. Returning default value.",
                                          Core::CurrentFailure().what()));
    }
    return false;
}

}  // namespace Velko::Base
