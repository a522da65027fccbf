#pragma once

#include "themes/ThemeAppearance.h"

#include <QObject>
#include <QtQml/qqmlregistration.h>

namespace corvella::semanticrole {
Q_NAMESPACE
QML_NAMED_ELEMENT(SemanticColor)

// The plain look's colour roles as the views name them when they resolve a
// ThemePaint (Theme.resolve): the same values as SemanticColor.
enum Role {
    GroupedBackground = static_cast<int>(SemanticColor::GroupedBackground),
    TertiaryBackground = static_cast<int>(SemanticColor::TertiaryBackground),
    Label = static_cast<int>(SemanticColor::Label),
    SecondaryLabel = static_cast<int>(SemanticColor::SecondaryLabel),
    Separator = static_cast<int>(SemanticColor::Separator),
    SystemBlue = static_cast<int>(SemanticColor::SystemBlue),
    LightGray = static_cast<int>(SemanticColor::LightGray),
    Clear = static_cast<int>(SemanticColor::Clear),
};
Q_ENUM_NS(Role)

} // namespace corvella::semanticrole
