#pragma once

#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

namespace corvella {

// How a row's card is rounded: the first row of a group on top, the last one
// below, a group's only row all round, the rows between not at all.
namespace sidecell {
Q_NAMESPACE
QML_NAMED_ELEMENT(SideCell)
enum class Corners { None, Top, Bottom, All };
Q_ENUM_NS(Corners)
} // namespace sidecell

// The menu's rows, each starting its own action, in the order they are listed.
namespace menurow {
Q_NAMESPACE
QML_NAMED_ELEMENT(MenuRow)
enum class MenuRow { Theme, MaximumTip, MaximumSplit, RateUs, Share, Help, MoreApps, PrivacyPolicy, TermsOfUse };
Q_ENUM_NS(MenuRow)
} // namespace menurow
using menurow::MenuRow;

// One row of the side menu as the table shows it: the icon, the title, the
// value label (only on the two limit rows), the card's rounding and whether
// the separator line under the row shows.
struct SideCell
{
    MenuRow menuRow = MenuRow::Theme;
    // Where it stands: its group, and its place in the group.
    int section = 0;
    int row = 0;
    QString icon;
    QString title;
    QString limit;
    bool limitHidden = true;
    sidecell::Corners corners = sidecell::Corners::None;
    bool separatorHidden = false;

    // What a screen reader says: the title, and the value where there is one.
    [[nodiscard]] QString accessibleName() const { return limitHidden ? title : title + QStringLiteral(", ") + limit; }
    [[nodiscard]] bool operator==(const SideCell &) const = default;
};

} // namespace corvella
