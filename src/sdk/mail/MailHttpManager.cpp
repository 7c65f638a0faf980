/*
 * Gives the mail service's HTTP client its log tag and version header, and lets the mail event
 * dispatcher decide when callbacks waiting at the gate run.
 */
#include "sdk/mail/MailHttpManager.h"

#include "sdk/mail/VelkoMailEventDispatch.h"

template class Velko::Http::HttpManager<Velko::Mail::MailHttpManager>;

namespace Velko::Mail {

VELKO_DESCRIBE(MailHttpManager, Http::HttpManagerBase) {}

MailHttpManager::MailHttpManager() {
    SetTag(LogTag);
    SetPublicHeader("SDKVersion", SDKVersion);
}

void MailHttpManager::WaitAtGate(GateCallback callback) {
    VelkoMailEventDispatch::WaitMetaGameClear(std::move(callback));
}

}  // namespace Velko::Mail
