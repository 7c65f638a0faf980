/*
 * Looks up a text of the update screen by id and language in a list that is stored as an asset,
 * with one row for each id and one column for each language.
 */
#include "Framework/Runtime/Logic/Modules/CheckAssets/CheckAssetsStaticData.h"

#include <algorithm>

namespace Framework {

VELKO_DESCRIBE(CheckAssetsStaticData::LanguageData) {
    VELKO_FIELDS(id, english, spanish, chinesesimplified, chinesetraditional, japanese, french, german, italian,
                 russian, korean, thai, portuguese, indonesian, vietnamese, turkish);
}

VELKO_DESCRIBE(CheckAssetsStaticData, Host::Asset) { VELKO_FIELDS(LanguageList); }

std::string CheckAssetsStaticData::GetLanguageListString(LanguageType languageType, int32_t id) const {
    // A linear search: if an id occurs twice, the first row wins.
    const auto row = std::ranges::find(LanguageList, id, &LanguageData::id);
    if (row == LanguageList.end()) return {};
    // A column left blank gives an empty text; it does not fall back to English.
    switch (languageType) {
        case LanguageType::Spanish: return row->spanish;
        case LanguageType::ChineseSimplified: return row->chinesesimplified;
        case LanguageType::ChineseTraditional: return row->chinesetraditional;
        case LanguageType::Japanese: return row->japanese;
        case LanguageType::French: return row->french;
        case LanguageType::German: return row->german;
        case LanguageType::Italian: return row->italian;
        case LanguageType::Russian: return row->russian;
        case LanguageType::Korean: return row->korean;
        case LanguageType::Thai: return row->thai;
        case LanguageType::Portuguese: return row->portuguese;
        case LanguageType::Indonesian: return row->indonesian;
        case LanguageType::Vietnamese: return row->vietnamese;
        case LanguageType::Turkish: return row->turkish;
        // Takes in English itself as well as any value without a case, so a new language shows in
        // English until it has a case here.
        default: return row->english;
    }
}

}  // namespace Framework
