#pragma once

#include <memory>
#include <string>

#include "host/delivery/AssetBundle.h"
#include "host/delivery/Operation.h"
#include "host/delivery/ResourceLocator.h"

/// The bundles on the disk and in memory. Part of `AssetDelivery`.
///
/// A bundle streams into "HASH.part", is hashed on the way, and is renamed to "HASH" when that is right. Nothing is
/// synced: whatever a crash leaves behind fails the check when it is read, and is fetched again. All who want one
/// bundle share one transfer, which stops when the last of them is called off.
namespace Host::BundleStore {

/// Each bundle of these assets once. A location of a bundle stands for itself.
[[nodiscard]] Locations BundlesOf(const Locations& locations);

/// 0 for one that is packaged or cached.
[[nodiscard]] int64_t MissingBytes(const ResourceLocation& bundle);

/// Brings the missing ones into the cache, and throws the first failure when all have ended.
Routine Download(Locations bundles, std::shared_ptr<Operation> reportTo = {});

/// A bundle in memory, for as long as somebody holds this.
struct OpenBundle {
    std::string sha256;
    std::unique_ptr<AssetBundle> bundle;  ///< Null until `ready` has succeeded.
    Core::Task<> ready;
    Core::Scope reading;
};

/// Reads and checks a few megabytes in each frame. A cached bundle that is damaged is dropped and fetched again.
[[nodiscard]] std::shared_ptr<OpenBundle> Open(const Location& bundle);

/// Removes the cached file, whole or partial.
void Drop(const ResourceLocation& bundle);

/// Removes every other file from the folder, unless it is being written.
void KeepOnly(const Locations& bundles, const Core::Path& folder);

/// The same, keeping also the cached files of `wholeOnly`, but not what a download left of them.
void KeepOnly(const Locations& bundles, const Core::Path& folder, const Locations& wholeOnly);

}  // namespace Host::BundleStore
