#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "core/io/File.h"
#include "host/assets/Asset.h"

/// The files packaged with the app, by their path below one of its resource folders. Main thread only.
namespace Host::Resources {

/// None when no folder has the file, or the name would reach outside them.
[[nodiscard]] std::optional<Core::Path> Locate(std::string_view name);

/// The name of the file that is `stem` with any ending, such as ".png" or ".template.json"; of several in one folder,
/// the first in alphabetical order. None when no folder has one.
[[nodiscard]] std::optional<std::string> CompleteName(std::string_view stem);

/// Null when there is no such file; throws for a bad one. The name of a ".json", ".txt" or ".bytes" file may leave that
/// ending out. While somebody holds the asset, a further load gives the same one.
[[nodiscard]] std::shared_ptr<Asset> Load(const std::string& name, const Core::Type& wanted);

template <std::derived_from<Asset> T>
[[nodiscard]] std::shared_ptr<T> Load(const std::string& name) {
    return std::static_pointer_cast<T>(Load(name, Core::TypeOf<T>()));
}

}  // namespace Host::Resources
