#pragma once

#include "sdk/tool/Http/GatedHttpManager.h"

namespace Velko::Mail {

/// The HTTP client of the mail service. Its gate is the signal "velkoSignal_MetaGameActionClear".
class MailHttpManager : public Http::GatedHttpManager<MailHttpManager> {
    VELKO_CLASS(MailHttpManager);

public:
    static constexpr const char* SDKVersion = "2.0";
    static constexpr const char* LogTag = "VelkoMail";

    MailHttpManager();

private:
    void WaitAtGate(GateCallback callback) override;
};

}  // namespace Velko::Mail

extern template class Velko::Http::HttpManager<Velko::Mail::MailHttpManager>;
