/*
 * Installs two abilities when the starter runs: a channel whose login reports to its result
 * callback twice in one call, code 1 before code 0, and a native ability that writes its
 * asynchronous requests to the console and answers none.
 */
#include "core/Console.h"
#include "sdk/base/DefaultAbility/DefaultChannelAbilities.h"
#include "sdk/base/DefaultAbility/DefaultPlatformAbilities.h"
#include "sdk/base/VelkoAblilty.h"

namespace Hub {

using namespace Velko::Base;

struct Channel final : DefaultIChannelAbility {
    void Login(const std::string&, ResultCallback onResult, ResultCallback) override {
        // Both reports arrive before Login returns, so the caller gets its answers while still
        // inside its own call.
        onResult(1, "refused");
        onResult(0, "account");
    }
};

struct Native final : DefaultINativeAbility {
    std::string CallApiReturnString(const std::string&) override { return ""; }
    void RequestAsyncFuntion(const std::string& api, const std::string& msg, ResultCallback, ResultCallback) override {
        Core::Console::Log("out: " + api + " " + msg);
    }
};

class Starter final : public IVelkoAssembleStarter {
    VELKO_CLASS(Starter);

public:
    void Start() override {
        Core::Console::Log("hub started");
        VelkoAblilty::SetChannelAbility(std::make_shared<Channel>());
        VelkoAblilty::SetNativeAbiliby(std::make_shared<Native>());
    }
};

VELKO_DESCRIBE(Starter, IVelkoAssembleStarter) {}

}  // namespace Hub
