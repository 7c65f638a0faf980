/*
 * Keeps the preferences in memory, loaded whole from one file at the first use and written whole
 * by `Save`. Getters and setters share one `State`, whose `changed` flag is raised by edits and
 * tells `Save` whether there is anything to write. Making that state also registers `Save` for
 * shutdown. The file lies in the persistent data folder, which `Application` gives only once it
 * has started, so nothing here should be used earlier.
 */
#include "host/system/Preferences.h"

#include <algorithm>
#include <variant>

#include "core/OrderedMap.h"
#include "core/RepeatedFailure.h"
#include "core/crypto/Digest.h"
#include "core/io/Binary.h"
#include "core/text/Format.h"
#include "host/system/Application.h"

// The file: the SHA-256 of the rest; then for each entry its key, one byte for its type (0 integer, 1 float, 2 text)
// and its value.
namespace Host::Preferences {
namespace {

using Entry = std::variant<int32_t, float, std::string>;
using Entries = Core::OrderedMap<std::string, Entry>;

constexpr size_t DigestSize = 32;

Core::Path FilePath() { return Application::PersistentDataPath() / "preferences.bin"; }

Core::Bytes Encode(const Entries& entries) {
    Core::BinaryWriter body;
    for (const auto& [key, entry] : entries) {
        body.WriteString(key);
        // The type byte is the index within the variant, so the order of types in `Entry` is part
        // of the file format. Reordering them would make existing files read wrongly, and a new
        // type needs the next number and a case in `Decode`.
        body.Write<uint8_t>(static_cast<uint8_t>(entry.index()));
        if (const auto* integer = std::get_if<int32_t>(&entry)) body.Write<int32_t>(*integer);
        if (const auto* real = std::get_if<float>(&entry)) body.Write<float>(*real);
        if (const auto* text = std::get_if<std::string>(&entry)) body.WriteString(*text);
    }
    Core::Bytes file = Core::Sha256(body.Data());
    file.insert(file.end(), body.Data().begin(), body.Data().end());
    return file;
}

Entries Decode(Core::ByteView file) {
    Core::BinaryReader reader(file);
    const Core::ByteView digest = reader.ReadBytes(DigestSize);
    // The digest covers everything after itself and is compared before the first entry is read, so
    // an altered file gives an error instead of some of its entries.
    if (!std::ranges::equal(digest, Core::Sha256(file.subspan(DigestSize))))
        throw Core::FormatError("Its digest is wrong.");

    Entries entries;
    while (!reader.AtEnd()) {
        // The entry is made under its key before its value is read. Should a key occur twice, the
        // later value stays.
        Entry& entry = entries[reader.ReadString()];
        switch (reader.Read<uint8_t>()) {
            case 0: entry = reader.Read<int32_t>(); break;
            case 1: entry = reader.Read<float>(); break;
            case 2: entry = reader.ReadString(); break;
            default: throw Core::FormatError("An entry is of no known type.");
        }
    }
    return entries;
}

Entries ReadEntries() {
    try {
        const auto file = Core::TryReadFile(FilePath());
        return file ? Decode(*file) : Entries();
    } catch (const Core::Error& failure) {
        Core::Console::Error(Core::Format("The preferences cannot be read and are set aside: {0}", failure.what()));
        // Moves the damaged file out of the way, as the next save would otherwise replace it.
        // Guarded, so that a failure here still leaves the caller with empty preferences.
        Core::Guarded([] { Core::SetAside(FilePath()); });
        return {};
    }
}

struct State {
    // Shutdown runs its actions latest first, so a service that registers after this one can still
    // change preferences in its own action and have them saved.
    State() { Application::AtShutdown(Save); }

    Entries entries = ReadEntries();
    bool changed = false;
    Core::RepeatedFailure saving{"Saving the preferences"};
};

State& TheState() {
    static auto& state = *new State;
    return state;
}

template <class T>
T Get(std::string_view key, T fallback) {
    // `get_if` answers null both for a null pointer and for another type, so one test covers a
    // missing key and a mismatched one. Nothing is converted: `GetInt` on a key set by `SetFloat`
    // gives the fallback.
    const T* value = std::get_if<T>(TheState().entries.Find(key));
    return value ? *value : std::move(fallback);
}

void Set(std::string_view key, Entry value) {
    const Entry* held = TheState().entries.Find(key);
    // Setting the same value again causes no write at the next save. The comparison includes the
    // type, so the integer 1 over the float 1 is a change.
    if (held && *held == value) return;
    TheState().entries[key] = std::move(value);
    TheState().changed = true;
}

}  // namespace

bool HasKey(std::string_view key) { return TheState().entries.Contains(key); }
int32_t GetInt(std::string_view key, int32_t fallback) { return Get(key, fallback); }
float GetFloat(std::string_view key, float fallback) { return Get(key, fallback); }
std::string GetString(std::string_view key, std::string_view fallback) { return Get(key, std::string(fallback)); }

void SetInt(std::string_view key, int32_t value) { Set(key, value); }
void SetFloat(std::string_view key, float value) { Set(key, value); }
void SetString(std::string_view key, std::string_view value) { Set(key, std::string(value)); }
// Combined with `|=`, so that removing an unknown key does not clear the mark of an earlier edit.
void DeleteKey(std::string_view key) { TheState().changed |= TheState().entries.Remove(key); }

void DeleteAll() {
    TheState().entries.Clear();
    TheState().changed = true;
}

void Save() {
    State& state = TheState();
    // The flag drops only when the write succeeds. After a failure it stays raised, and the next
    // call tries again with the entries as they are then.
    if (state.changed)
        state.changed = !state.saving.Guarded([&] { Core::ReplaceFile(FilePath(), Encode(state.entries)); });
}

}  // namespace Host::Preferences
