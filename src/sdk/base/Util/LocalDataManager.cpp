#include "sdk/base/Util/LocalDataManager.h"

#include "core/RepeatedFailure.h"
#include "host/system/Application.h"
#include "sdk/base/Util/Nrbf.h"

template class Core::PreparedSingleton<Velko::Base::LocalDataManager, Velko::Base::CallOnCreate>;

namespace Velko::Base {
namespace {

constexpr std::string_view SaveFailed = "### SaveHistory fail!";

void Report(std::string_view failureLine, const std::exception& failure) {
    Core::Console::Log(failureLine);
    Core::Console::Warning(Core::Describe(failure));
}

/// When `step` throws, logs the line and then the reason, and answers false.
bool Attempt(std::string_view failureLine, const Core::Action& step) {
    return Core::Guarded(step, [&](const std::exception& failure) { Report(failureLine, failure); });
}

}  // namespace

void GameLocalData::RequireLooseFormOf(const Core::Type& wanted, const Core::Value& stored) {
    using enum Core::TypeKind;
    const Core::TypeKind kind = wanted.Kind();
    if (stored.IsNone() && (kind == Text || kind == Any || kind == Optional || kind == Shared)) return;
    if (kind == Optional || kind == Shared) return RequireLooseFormOf(wanted.Element(), stored);
    if ((kind == List && stored.Is<Core::Value::List>()) || (kind == Map && stored.Is<Core::Value::Map>())) return;
    if (kind == Enum && !wanted.GetModule() && stored.Is<int64_t>()) return;
    throw Core::InvalidCastError(Core::Format("The stored value is no {0}.", wanted));
}

bool GameLocalData::Admits(const std::string& key, const Core::Value& value) {
    const GameLocalData alone{.data = {{key, value}}};
    return Attempt(SaveFailed, [&] { static_cast<void>(Nrbf::Read(Nrbf::Write(Core::Slot::Of(alone)))); });
}

Core::Path LocalDataManager::SavePath() { return Host::Application::PersistentDataPath() / "gamedata.dat"; }

bool LocalDataManager::FileExists() {
    std::error_code ignored;
    return std::filesystem::exists(SavePath(), ignored);
}

void LocalDataManager::Load() {
    m_fileIsUnreadable = !Attempt("### GameLocalData fail!", [this] {
        if (const auto stream = Core::TryReadFile(SavePath())) _data = Nrbf::Read(*stream).As<GameLocalData>();
    });
}

void LocalDataManager::Save() {
    static auto& saving = *new Core::RepeatedFailure("Saving gamedata.dat");  // There is one file.
    saving.Guarded(
        [this] {
            const Core::Bytes stream = Nrbf::Write(Core::Slot::Of(_data), Nrbf::IllFormedText::IsReplaced);
            if (m_fileIsUnreadable && FileExists()) Core::SetAside(SavePath());
            m_fileIsUnreadable = false;
            Core::ReplaceFile(SavePath(), stream);
        },
        [](const std::exception& failure) { Report(SaveFailed, failure); });
}

void LocalDataManager::OnCreate() {
    Core::Console::Log("### LocalDataManager OnCreate");
    Load();
}

void LocalDataManager::SetValue(std::string key, Core::Value value) {
    if (!GameLocalData::Admits(key, value)) return;
    _data.data.Set(std::move(key), std::move(value));
    Save();
}

}  // namespace Velko::Base
