#include "host/code/CodeRuntime.h"

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <cstring>

#include <dlfcn.h>
#include <elf.h>
#include <sys/mman.h>
#include <unistd.h>

#include "core/OrderedMap.h"
#include "core/ScopeExit.h"
#include "core/crypto/Digest.h"
#include "core/io/Compression.h"
#include "core/io/File.h"
#include "core/reflection/Json.h"
#include "core/text/Parse.h"
#include "core/text/Text.h"

extern "C" const int VELKO_INTERFACE_SYMBOL = VELKO_INTERFACE_VERSION;

namespace Host::CodeRuntime {
namespace {

/// Neither a module, which begins with the ELF mark, nor metadata, which is JSON, begins so.
constexpr std::string_view CompressedMark = "VELKOZC1";

/// A path to the descriptor that no earlier load in the process opened. The loader knows a module by the path that it
/// was opened under, before it looks at the file's device and inode, and answers a path that it has seen with the
/// module loaded then, whatever the descriptor is now. So the load's number is written into the path in binary, from
/// its lowest digit, "./" for a one and a second "/" for a zero, which the kernel reads past: the fifth load of
/// descriptor 7 opens "/proc/self/fd/.//./7". Nothing is made on any disk, so a failure or a kill leaves nothing.
std::string UnusedPathTo(int descriptor) {
    static std::atomic<uint64_t> loads = 0;
    std::string path = "/proc/self/fd/";
    for (uint64_t load = ++loads; load != 0; load >>= 1) path += (load & 1) != 0 ? "./" : "/";
    return path + std::to_string(descriptor);
}

/// The image goes into an anonymous file, which the loader's mappings keep once its descriptor is closed: no
/// decrypted code reaches a disk, and a load keeps no descriptor, whether it succeeds or fails.
void LoadFromMemory(const std::string& name, Core::ByteView image) {
    const int descriptor = memfd_create(name.c_str(), MFD_CLOEXEC);
    if (descriptor < 0) Core::ThrowFileError("create", name, {errno, std::generic_category()});
    const Core::ScopeExit closeAfterwards([descriptor] { close(descriptor); });

    const std::string path = UnusedPathTo(descriptor);
    Core::File(path, Core::File::Mode::Truncate).Write(image);
    if (dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL) == nullptr) throw Core::Error(dlerror());
}

/// The latest load of each module, by name, and the SHA-256 of the bytes that it came from.
struct Loaded {
    Core::Bytes digest;
    const Core::Module* module = nullptr;
};

Core::OrderedMap<std::string, Loaded>& LatestLoads() {
    static auto& loads = *new Core::OrderedMap<std::string, Loaded>;
    return loads;
}

/// The module that these bytes made last time, while it is still the latest of its name; null otherwise.
const Core::Module* LoadedAlready(const std::string& name, Core::ByteView digest) {
    const Loaded* loaded = LatestLoads().Find(name);
    if (!loaded || !std::ranges::equal(loaded->digest, digest)) return nullptr;
    return std::ranges::count(Core::Module::All(), loaded->module) == 0 ? nullptr : loaded->module;
}

/// Whether `size` bytes from `offset` lie within the image.
bool Within(Core::ByteView image, uint64_t offset, uint64_t size) {
    return offset <= image.size() && size <= image.size() - offset;
}

/// A record of the image, copied, since the bytes have no alignment; none where it would reach past them.
template <class Record>
std::optional<Record> Read(Core::ByteView image, uint64_t offset) {
    if (!Within(image, offset, sizeof(Record))) return std::nullopt;
    Record record;
    std::memcpy(&record, image.data() + offset, sizeof(Record));
    return record;
}

}  // namespace

Core::Bytes PackCode(Core::ByteView code) {
    Core::Bytes plain = Core::ToBytes(CompressedMark);
    const Core::Bytes frame = Core::Zstd::Compress(code);
    plain.insert(plain.end(), frame.begin(), frame.end());
    return plain;
}

Core::Bytes UnpackCode(Core::ByteView plain) {
    if (!Core::AsText(plain).starts_with(CompressedMark)) return {plain.begin(), plain.end()};
    try {
        return Core::Zstd::Decompress(plain.subspan(CompressedMark.size()), LargestCode);
    } catch (const Core::FormatError& failure) {
        throw CodeError(Core::Format("The compressed code does not unpack: {0}", failure.what()));
    }
}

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
    constexpr auto stem = "velko_interface_"sv;
    const auto header = Read<Elf64_Ehdr>(image, 0);
    if (!header || std::memcmp(header->e_ident, ELFMAG, SELFMAG) != 0 || header->e_ident[EI_CLASS] != ELFCLASS64 ||
        header->e_ident[EI_DATA] != ELFDATA2LSB || header->e_shentsize != sizeof(Elf64_Shdr) ||
        !Within(image, header->e_shoff, uint64_t{header->e_shnum} * sizeof(Elf64_Shdr)))
        return std::nullopt;
    const auto sectionAt = [&](uint64_t index) {
        return Read<Elf64_Shdr>(image, header->e_shoff + index * sizeof(Elf64_Shdr));
    };

    std::optional<int32_t> version;
    for (uint16_t index = 0; index < header->e_shnum; ++index) {
        const auto symbols = sectionAt(index).value();  // All of them are within the image.
        if (symbols.sh_type != SHT_DYNSYM) continue;
        if (symbols.sh_link >= header->e_shnum || symbols.sh_entsize != sizeof(Elf64_Sym)) return std::nullopt;
        const auto names = sectionAt(symbols.sh_link).value();
        if (!Within(image, symbols.sh_offset, symbols.sh_size) || !Within(image, names.sh_offset, names.sh_size))
            return std::nullopt;
        const std::string_view text = Core::AsText(image.subspan(names.sh_offset, names.sh_size));
        for (uint64_t at = 0; at + sizeof(Elf64_Sym) <= symbols.sh_size; at += sizeof(Elf64_Sym)) {
            const auto symbol = Read<Elf64_Sym>(image, symbols.sh_offset + at).value();
            if (symbol.st_name >= text.size()) return std::nullopt;
            const std::string_view name = text.substr(symbol.st_name, text.find('\0', symbol.st_name) - symbol.st_name);
            if (!name.starts_with(stem)) continue;
            // One reference, which only the library can answer: a module that defines it would answer itself.
            if (version || symbol.st_shndx != SHN_UNDEF) return std::nullopt;
            version = Core::ParseNumber<int32_t>(name.substr(stem.size()));
            if (!version) return std::nullopt;
        }
    }
    return version;
}

const Core::Module& LoadModule(std::string name, Core::ByteView image) {
    const auto version = InterfaceVersionOf(image);
    if (!version) throw CodeError(Core::Format("\"{0}\" is no code module.", name));
    Core::Bytes digest = Core::Sha256(image);
    if (const Core::Module* same = LoadedAlready(name, digest)) return *same;
    try {
        const Core::Module& module = Core::Module::Load(name, [&] { LoadFromMemory(name, image); });
        LatestLoads().Set(name, {std::move(digest), &module});
        return module;
    } catch (const Core::Error& failure) {
        const std::string_view reason = failure.what();
        if (*version != InterfaceVersion) {
            throw CodeError(Core::Format("\"{0}\", built against interface {1}, does not load into interface {2}: {3}",
                                         name, version, InterfaceVersion, reason));
        }
        const bool lacksLibrary = Core::Contains(reason, "cannot open shared object file");
        throw CodeError(Core::Format("\"{0}\" does not load: {1}\n{2}", name, reason,
                                     lacksLibrary ? "It needs a library that the app does not have."
                                                  : "It fits this interface, but the loader refuses it."));
    }
}

Core::Boxed CreateInstance(const Core::Module& module, std::string_view typeName) {
    const Core::Type* type = module.FindType(typeName);
    if (!type) throw CodeError(Core::Format("The module \"{0}\" has no type \"{1}\".", module, typeName));
    return type->Create();
}

}  // namespace Host::CodeRuntime
