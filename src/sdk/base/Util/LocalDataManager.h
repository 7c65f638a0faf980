#pragma once

#include <string>
#include <string_view>

#include "core/io/File.h"
#include "sdk/base/Base/AbSingleton.h"
#include "sdk/base/Base/Unbox.h"

namespace Velko::Base {

/// Values under text keys, each with its type.
struct GameLocalData {
    [[nodiscard]] bool HasKey(std::string_view key) const { return data.Contains(key); }

    /// The default for a missing key, and an `InvalidCastError` for a value of another type.
    template <class V>
    [[nodiscard]] V Get(std::string_view key, V defaultValue = {}) const {
        const Core::Value* stored = data.Find(key);
        if (!stored) return defaultValue;
        if (auto value = Unbox<V>(*stored)) return std::move(*value);
        RequireLooseFormOf(Core::TypeOf<V>(), *stored);
        return stored->To<V>();
    }

    /// Refuses a value that `Admits` refuses.
    template <class V>
    void Set(std::string key, V value) {
        Core::Value boxed = Core::Value::Box(std::move(value));
        if (Admits(key, boxed)) data.Set(std::move(key), std::move(boxed));
    }

    /// Whether the value can be stored under the key and read back. One that cannot, which no peer could read, is
    /// logged with "### SaveHistory fail!" and the reason.
    [[nodiscard]] static bool Admits(const std::string& key, const Core::Value& value);

    Core::Value::Map data;

private:
    /// Some types come back from the file as a plain list, map, number or none. Throws for anything else.
    static void RequireLooseFormOf(const Core::Type& wanted, const Core::Value& stored);
};
VELKO_RECORD(GameLocalData, data)

/// Keeps one `GameLocalData` in the file "gamedata.dat", which the first use loads. `Nrbf` says which values it takes.
/// A failure to load or to save is logged, and never reaches the caller. Main thread only.
class LocalDataManager : public AbSingletonWithOnCreate<LocalDataManager>, public IOnCreate {
public:
    [[nodiscard]] static Core::Path SavePath();
    [[nodiscard]] static bool FileExists();

    /// Without a readable file, the record stays as it is.
    void Load();

    /// Replaces the file whole or not at all. One that could not be loaded is first set aside. A text that has no
    /// well-formed UTF-8, which only a change of `Data().data` itself lets in, is written with U+FFFD, and logged.
    void Save();

    [[nodiscard]] GameLocalData& Data() { return _data; }
    [[nodiscard]] bool HasKey(std::string_view key) const { return _data.HasKey(key); }

    template <class V>
    [[nodiscard]] V Get(std::string_view key, V defaultValue = {}) const {
        return _data.Get<V>(key, std::move(defaultValue));
    }

    /// Stores the value and saves. One that `GameLocalData::Admits` refuses is not stored.
    template <class V>
    void Set(std::string key, V value) {
        SetValue(std::move(key), Core::Value::Box(std::move(value)));
    }

private:
    void OnCreate() override;
    void SetValue(std::string key, Core::Value value);

    GameLocalData _data;
    bool m_fileIsUnreadable = false;
};

}  // namespace Velko::Base

extern template class Core::PreparedSingleton<Velko::Base::LocalDataManager, Velko::Base::CallOnCreate>;
