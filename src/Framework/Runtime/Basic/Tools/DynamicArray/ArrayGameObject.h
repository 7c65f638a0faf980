#pragma once

#include "Framework/Runtime/Basic/Tools/DynamicArray/DynamicDictionary.h"
#include "host/scene/SceneObject.h"

/// A scene object as an item of a `DynamicArray`.
struct ArrayGameObject : IDynamicArray {
    int32_t index = 0;
    Host::Ref<Host::SceneObject> gameObject;
};
VELKO_RECORD(ArrayGameObject, index, gameObject)

/// The same for a `DynamicDictionary`.
struct DicGameObject : IDynamicArray, IDynamicDictionary {
    [[nodiscard]] int32_t GlobalOnlyID() const override { return globalOnlyID; }

    int32_t globalOnlyID = 0;
    Host::Ref<Host::SceneObject> gameObject;
};
VELKO_RECORD(DicGameObject, globalOnlyID, gameObject)
