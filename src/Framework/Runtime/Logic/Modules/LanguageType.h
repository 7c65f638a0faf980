#pragma once

#include <cstdint>

#include "core/Enum.h"

namespace Framework {

/// The numbers are stored in the preferences; 8 and 10 are not used.
enum class LanguageType : int32_t {
    Normal = -1,
    English,
    Spanish,
    ChineseSimplified,
    ChineseTraditional,
    Japanese,
    French,
    German,
    Italian,
    Russian = 9,
    Korean = 11,
    Thai,
    Portuguese,
    Indonesian,
    Vietnamese,
    Turkish,
};
VELKO_ENUM(LanguageType, Normal, English, Spanish, ChineseSimplified, ChineseTraditional, Japanese, French, German,
           Italian, Russian, Korean, Thai, Portuguese, Indonesian, Vietnamese, Turkish)

}  // namespace Framework
