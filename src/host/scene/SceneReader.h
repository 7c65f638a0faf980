#pragma once

#include "host/assets/Asset.h"
#include "host/scene/Scene.h"

namespace Host {

/// Builds authored objects in a dormant scene. An object is written like this, and only its name is needed:
///
///     { "name": "Shop", "active": true, "tag": "Untagged", "layer": 0,
///       "components": {
///           "Transform": { "localPosition": [0, 10, 0] },
///           "HotFix.Shop": { "m_title": "Panel/Title", "m_row": "Assets/Row.template.json" } },
///       "children": [ ... ] }
///
/// A component goes by its full name, or by a short name that only one type has; a list of field sets gives several of
/// one type. A `Ref` is the path from the component's own object ("." is that object, ".." its parent), or from the
/// top of the file when it begins with "/". An asset is its key, or its fields in place.
/// An unknown type, field or path is an `InvalidCastError` that names the object and the component.
void ReadSceneObjects(const Core::Value::List& objects, Scene& scene, const AssetSource& source);

}  // namespace Host
