/*
 * Keeps one attribution implementation per module: the first Create makes and starts it, and later
 * calls leave the existing one in place.
 */
#include "sdk/adapters/ReYunModule.h"

#include "sdk/adapters/ReYunAndroidAndiOSImplment.h"

namespace Velko::Adapters {

VELKO_DESCRIBE(ReYunModule, Base::IModule) {}

std::shared_ptr<IReYunAPI> ReYunAPIHelper::GetReYunAPI() {
    const auto api = std::make_shared<ReYunAndroidAndiOSImplment>();
    api->Create();
    return api;
}

void ReYunModule::Create(const Core::Value& /*moduleParameter*/) {
    if (!m_api) m_api = ReYunAPIHelper::GetReYunAPI();
}

}  // namespace Velko::Adapters
