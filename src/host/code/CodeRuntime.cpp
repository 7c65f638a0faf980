#include "host/code/CodeRuntime.h"

#include <algorithm>
#include <cerrno>

#include <dlfcn.h>
#include <elf.h>
#include <sys/mman.h>
#include <unistd.h>

#include "core/ScopeExit.h"
#include "core/io/File.h"
#include "core/reflection/Json.h"
#include "core/text/Parse.h"

extern "C" const int VELKO_INTERFACE_SYMBOL = VELKO_INTERFACE_VERSION;

namespace Host::CodeRuntime {
namespace {

/// The descriptor stays open for good: the loader knows code by its path, and would answer a reused one with old code.
void LoadFromMemory(const std::string& name, Core::ByteView image) {
    const int descriptor = memfd_create(name.c_str(), MFD_CLOEXEC);
    if (descriptor < 0) Core::ThrowFileError("create", name, {errno, std::generic_category()});
    bool loaded = false;
    const Core::ScopeExit closeUnlessLoaded([&] {
        if (!loaded) close(descriptor);
    });

    const std::string path = Core::Format("/proc/self/fd/{0}", descriptor);
    Core::File(path, Core::File::Mode::Truncate).Write(image);
    loaded = dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL) != nullptr;
    if (!loaded) throw Core::Error(dlerror());
}

}  // namespace

std::string AssetKeyOf(std::string_view module) { return Core::Format("Assets/_Resources/Dll/{0}.dll.bytes", module); }

MetadataResult RegisterModuleMetadata(Core::ByteView metadata, MetadataMode /*mode*/) {
    ModuleMetadata read;
    try {
        Core::Json::Populate(Core::AsText(metadata), read);
    } catch (const Core::Error&) {
        return MetadataResult::BadImage;
    }
    if (std::ranges::count(LibraryModules, read.module) == 0) return MetadataResult::UnknownModule;
    return read.interfaceVersion == InterfaceVersion ? MetadataResult::OK : MetadataResult::InterfaceMismatch;
}

std::optional<int32_t> InterfaceVersionOf(Core::ByteView image) {
    using namespace std::string_view_literals;
    constexpr auto stem = "\0velko_interface_"sv;  // The names of the dynamic symbols come before all other text.
    std::string_view text = Core::AsText(image);
    const size_t found = text.find(stem);
    if (!text.starts_with(ELFMAG) || found == text.npos) return std::nullopt;
    text.remove_prefix(found + stem.size());
    return Core::ParseNumber<int32_t>(text.substr(0, text.find('\0')));
}

const Core::Module& LoadModule(std::string name, Core::ByteView image) {
    const auto version = InterfaceVersionOf(image);
    if (!version) throw CodeError(Core::Format("\"{0}\" is no code module.", name));
    try {
        return Core::Module::Load(name, [&] { LoadFromMemory(name, image); });
    } catch (const Core::Error& failure) {
        throw CodeError(Core::Format("\"{0}\", built against interface {1}, does not load into interface {2}: {3}",
                                     name, version, InterfaceVersion, failure.what()));
    }
}

Core::Boxed CreateInstance(const Core::Module& module, std::string_view typeName) {
    const Core::Type* type = module.FindType(typeName);
    if (!type) throw CodeError(Core::Format("The module \"{0}\" has no type \"{1}\".", module, typeName));
    return type->Create();
}

}  // namespace Host::CodeRuntime
