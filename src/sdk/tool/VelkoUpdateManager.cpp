#include "sdk/tool/VelkoUpdateManager.h"

#include "sdk/tool/VelkoLog.h"

namespace Velko {
namespace {

/// Gives what `operation` gives; when it throws, that is logged and the result is a default one.
template <class Operation>
auto Attempt(std::string_view failureFormat, Operation operation) {
    try {
        return operation();
    } catch (...) {
        VelkoLog::Log("[Update]", Core::Format(failureFormat, Core::CurrentFailure()));
        return decltype(operation())();
    }
}

}  // namespace

template class VelkoComponentManager<VelkoUpdateManager>;

VELKO_DESCRIBE(VelkoUpdateManager, VelkoComponentManagerBase) {}

VelkoUpdateManager::Node VelkoUpdateManager::AddUpdate(VelkoUpdateDelgate update) {
    return Attempt("AddUpdate : {0}", [&] { return Instance()->updateList.Add(std::move(update)); });
}

void VelkoUpdateManager::RemoveUpdate(const Node& node) {
    Attempt("RemoveNode : {0}", [&] {
        if (!node) throw Core::InvalidOperationError("The node is not in the list.");
        node.Remove();
    });
}

void VelkoUpdateManager::RemoveUpdate(const VelkoUpdateDelgate& update) {
    Attempt("Remove : {0}", [&] { Instance()->updateList.Find(update).Remove(); });
}

void VelkoUpdateManager::RunAction(Core::Action action, float delaySeconds) {
    Attempt("RunAction : {0}", [&] {
        Instance()->taskList.Add(std::make_shared<Tool::VelkoTask::TaskAction>(std::move(action), delaySeconds));
    });
}

Host::Routine VelkoUpdateManager::RunCoroutine(const Core::Delegate<Host::Routine()>& factory) {
    return Attempt("RunCoroutine : {0}", [&] { return Instance()->StartRoutine(factory()); });
}

void VelkoUpdateManager::RemoveCoroutine(const Host::Routine& routine) {
    Attempt("RemoveCoroutine : {0}", [&] { routine.Stop(); });
}

void VelkoUpdateManager::OnFrame() {
    updateList.Walk(Newcomers::Visit, [](const VelkoUpdateDelgate& update, const auto& node) {
        const bool stays = Attempt("Method : {0}", [&] {
            update.InvokeHeld();
            return update.IsAlive();
        });
        if (!stays) node.Remove();
    });
    taskList.Walk(Newcomers::Visit, [](const auto& task, const auto& node) {
        const bool stays = Attempt("Task : {0}", [&] {
            task->Update();
            return !task->IsDone();
        });
        if (!stays) node.Remove();
    });
}

}  // namespace Velko
