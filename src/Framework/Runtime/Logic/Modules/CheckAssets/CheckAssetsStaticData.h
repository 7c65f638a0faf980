#pragma once

#include <string>
#include <vector>

#include "Framework/Runtime/Logic/Modules/LanguageType.h"
#include "host/assets/Asset.h"

namespace Framework {

/// The texts of the update screen, which shows before the game and its own texts are there.
class CheckAssetsStaticData : public Host::Asset {
    VELKO_CLASS(CheckAssetsStaticData);

public:
    struct LanguageData {
        VELKO_CLASS(LanguageData);

        int32_t id = 0;
        std::string english, spanish, chinesesimplified, chinesetraditional, japanese, french, german, italian, russian,
            korean, thai, portuguese, indonesian, vietnamese, turkish;
    };

    /// Empty for an unknown id; in English for an unknown language.
    [[nodiscard]] std::string GetLanguageListString(LanguageType languageType, int32_t id) const;

    std::vector<LanguageData> LanguageList;
};

}  // namespace Framework
