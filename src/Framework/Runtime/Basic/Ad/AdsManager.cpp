/*
 * Starts the advertising layer: analytics receives the game's track action before the coordinator
 * starts, so that action is in place for whatever the coordinator sends.
 */
#include "Framework/Runtime/Basic/Ad/AdsManager.h"

#include "Framework/Runtime/Basic/Ad/sdk/AdsAnalyticsUtil.h"

namespace Velko::Ads {

bool AdsManager::Initialize = false;

void AdsManager::initAds(const std::shared_ptr<GameAdsConfigInterface>& gameAdsConfigInterface,
                         Core::Action onComplete) {
    const Core::Action complete = [onComplete] {
        Initialize = true;
        if (onComplete) onComplete();
    };
    // Once Initialize is set, a further call just runs its action; the configuration is then not
    // looked at, not even for null.
    if (Initialize) return complete();
    if (!gameAdsConfigInterface) throw Core::ArgumentNullError("There must be an ad configuration.");
    AdsAnalyticsUtil::init(Core::Bind(gameAdsConfigInterface, &GameAdsConfigInterface::track));
    AdsRequestHelper::Init(*gameAdsConfigInterface, complete);
}

}  // namespace Velko::Ads
