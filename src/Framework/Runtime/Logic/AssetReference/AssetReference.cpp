#include "Framework/Runtime/Logic/AssetReference/AssetReference.h"

namespace Framework::Logic {

VELKO_DESCRIBE(AssetReference) {
    VELKO_FIELDS(key);
    type.ReadFromText();
}

}  // namespace Framework::Logic
