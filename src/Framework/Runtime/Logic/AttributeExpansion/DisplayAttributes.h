#pragma once

#include <string>

#include "core/reflection/Reflection.h"

// Marks on authored fields, which say how an authoring tool is to show them. The framework reads none.
namespace Framework {

struct ChineseLabelAttribute {
    std::string header;
};
VELKO_RECORD(ChineseLabelAttribute, header)

struct EnumLabelAttribute {
    std::string header;
};
VELKO_RECORD(EnumLabelAttribute, header)

/// Has a field shown only while other fields are set, or with `Inverse` while they are not.
struct ConditionalHideAttribute {
    explicit ConditionalHideAttribute(std::string sourceField, bool hide = false, bool inverse = false)
        : ConditionalSourceField(std::move(sourceField)), HideInInspector(hide), Inverse(inverse) {}

    std::string ConditionalSourceField;
    std::string ConditionalSourceField2;
    bool HideInInspector;
    bool Inverse;
};
VELKO_RECORD(ConditionalHideAttribute, ConditionalSourceField, ConditionalSourceField2, HideInInspector, Inverse)

struct LabelAttribute {};
VELKO_RECORD(LabelAttribute, )

}  // namespace Framework
