#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "core/Bytes.h"
#include "core/reflection/Reflection.h"
#include "host/code/InterfaceVersion.h"

namespace Host {

/// A module could not be loaded, or lacks a type that it must have.
struct CodeError : Core::Error {
    using Error::Error;
};

/// What a game says about one part of the library that it uses. A metadata asset is this record as JSON.
struct ModuleMetadata {
    std::string module;
    int32_t interfaceVersion = 0;  ///< The one that the game was built against.
};
VELKO_RECORD(ModuleMetadata, module, interfaceVersion)

enum class MetadataMode : int32_t {
    SuperSet,  ///< The metadata may say more than this library reads.
};
VELKO_ENUM(MetadataMode, SuperSet)

enum class MetadataResult : int32_t { OK, BadImage, UnknownModule, InterfaceMismatch };
VELKO_ENUM(MetadataResult, OK, BadImage, UnknownModule, InterfaceMismatch)

/// Turns bytes into running code. A module is a shared object that `velko_module` has built. Main thread only.
///
/// Modules are never unloaded, since their objects may outlive a restart. Each load of new bytes has statics and types
/// of its own; the bytes of a module's latest load, given again, are that module still.
/// `Core::Module` finds a module and its types by name, and `Core::Type` their methods.
namespace CodeRuntime {

inline constexpr int32_t InterfaceVersion = VELKO_INTERFACE_VERSION;

/// The parts of the library, as metadata names them.
inline constexpr std::array<std::string_view, 13> LibraryModules{
    "velko.core",       "velko.host",        "velko.reflection",
    "Framework",        "FrameworkLockStep", "SimulationDeterministic",
    "simulation.core",  "simulation.code",   "com.velko.base.runtime",
    "com.velko.cn.ui",  "VelkoToolLib",      "velko.json",
    "VelkoCloudConfig",
};

/// The key of the encrypted asset that holds a module, or the metadata of one.
[[nodiscard]] std::string AssetKeyOf(std::string_view module);

/// The most that a compressed code asset may unpack to.
inline constexpr size_t LargestCode = size_t{256} << 20;

/// What a code asset encrypts: the mark "VELKOZC1" and one Zstandard frame of the module or metadata.
[[nodiscard]] Core::Bytes PackCode(Core::ByteView code);

/// The module or metadata in a decrypted code asset. One without the mark was published before code was compressed, and
/// is given as it is. Throws a `CodeError` that says what is wrong with a frame, such as a size over `LargestCode`,
/// which is refused before anything is allocated for it.
[[nodiscard]] Core::Bytes UnpackCode(Core::ByteView plain);

/// Tells whether this library is what the metadata asks for. Native code needs nothing more from it.
[[nodiscard]] MetadataResult RegisterModuleMetadata(Core::ByteView metadata, MetadataMode mode);

/// The version that a module was built against, from the one undefined dynamic symbol `velko_interface_N` of the
/// shared object; none for bytes that are no such module.
[[nodiscard]] std::optional<int32_t> InterfaceVersionOf(Core::ByteView image);

/// Runs the module's static initialisers, so the caller must know where the bytes came from. The module replaces an
/// earlier one of this name in every look-up. The bytes of the latest load of this name load nothing: that module is
/// answered again, its statics as they are, at the cost of a digest and no memory or descriptor. Any other load keeps
/// its image, in an anonymous file from which its code is mapped, for the process, and keeps no descriptor. After a
/// `CodeError` none of its code has run, and nothing has changed.
const Core::Module& LoadModule(std::string name, Core::ByteView image);

/// A new object from the default constructor of a type that the module describes. Throws `CodeError` when it has none
/// of this full name.
[[nodiscard]] Core::Boxed CreateInstance(const Core::Module& module, std::string_view typeName);

}  // namespace CodeRuntime
}  // namespace Host
