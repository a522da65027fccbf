#include "screens/menu/SideMenu.h"

#include "core/Locale.h"
#include "core/LocaleServices.h"
#include "core/SettingsKeys.h"
#include "core/SettingsStore.h"
#include "corvella/BuildConfig.h"
#include "platform/CurrentTheme.h"
#include "platform/MainQueue.h"
#include "platform/PlatformServices.h"
#include "platform/Window.h"
#include "screens/menu/BuildText.h"
#include "screens/menu/FeedbackMail.h"
#include "screens/menu/LimitPicker.h"
#include "screens/menu/MenuActions.h"
#include "screens/menu/MenuConstants.h"
#include "screens/menu/MenuLog.h"
#include "themes/ThemeAppearance.h"

#include <QCoreApplication>
#include <QPointer>

#include <array>
#include <optional>

Q_LOGGING_CATEGORY(lcMenu, "corvella.menu")

namespace corvella {
namespace {

// The rows group by group, in the order of the titles.
constexpr std::array<std::array<std::optional<MenuRow>, 4>, 3> rowsBySection { {
    { MenuRow::Theme, MenuRow::MaximumTip, MenuRow::MaximumSplit, std::nullopt },
    { MenuRow::RateUs, MenuRow::Share, MenuRow::Help, MenuRow::MoreApps },
    { MenuRow::PrivacyPolicy, MenuRow::TermsOfUse, std::nullopt, std::nullopt },
} };

// The limits are numbers beside the calculator's: written like its results,
// in the user's money locale.
Locale moneyLocale()
{
    return currentLocale(LocaleCategory::Money);
}

template <std::size_t N> QStringList titles(const std::array<const char *, N> &list)
{
    QStringList result;
    for (const char *title : list)
        result.append(QCoreApplication::translate(menu::textContext, title));
    return result;
}

} // namespace

SideMenu::SideMenu(const PlatformServices &services, QObject *parent)
    : QObject(parent)
    , m_services(services)
    , m_array { titles(menu::section0Titles), titles(menu::section1Titles), titles(menu::section2Titles) }
{
    connect(&services.window, &Window::wideChanged, this, &SideMenu::padChanged);
    setGradient();
    reloadData();
    connect(&services.theme, &CurrentTheme::changed, this, &SideMenu::setGradient);
}

SideMenu::~SideMenu() = default;

void SideMenu::setOpen(bool open)
{
    if (m_open == open)
        return;
    m_open = open;
    Q_EMIT openChanged();
}

int SideMenu::numberOfRows(int section) const
{
    return section >= 0 && section < numberOfSections()
        ? static_cast<int>(m_array[static_cast<std::size_t>(section)].size())
        : 0;
}

double SideMenu::rowHeight() const
{
    return isPad() ? menu::padRowHeight : menu::phoneRowHeight;
}

SideCell SideMenu::cellForRow(int section, int row) const
{
    SideCell cell;
    const int rows = numberOfRows(section);
    if (row < 0 || row >= rows)
        return cell;
    cell.menuRow = rowsBySection.at(static_cast<std::size_t>(section))
                       .at(static_cast<std::size_t>(row))
                       .value_or(MenuRow::Theme);
    cell.section = section;
    cell.row = row;
    cell.title = m_array[static_cast<std::size_t>(section)][row];
    if (cell.menuRow == MenuRow::MaximumTip) {
        cell.limit = QString::fromStdString(
            localeservices::percentText(moneyLocale(), m_services.settings.integerForKey(keys::maxTip)));
        cell.limitHidden = false;
    } else if (cell.menuRow == MenuRow::MaximumSplit) {
        cell.limit = QString::fromStdString(
            localeservices::wholeNumber(moneyLocale(), m_services.settings.integerForKey(keys::maxPerson)));
        cell.limitHidden = false;
    }
    cell.icon = QStringLiteral("%1-%2").arg(section).arg(row);

    // Each group reads as one card: rounded ends, separators between its rows.
    cell.corners = sidecell::Corners::None;
    cell.separatorHidden = false;
    if (row == 0)
        cell.corners = rows == 1 ? sidecell::Corners::All : sidecell::Corners::Top;
    if (row == rows - 1 && row > 0) {
        cell.corners = sidecell::Corners::Bottom;
        cell.separatorHidden = true;
    }
    return cell;
}

void SideMenu::reloadData()
{
    // The row colours follow the accent text as it is at this reload.
    m_look.applyRows(m_services.theme.appearance());
    std::vector<SideCell> cells;
    for (int section = 0; section < numberOfSections(); ++section)
        for (int row = 0; row < numberOfRows(section); ++row)
            cells.push_back(cellForRow(section, row));
    m_table.setCells(std::move(cells));
}

void SideMenu::setGradient()
{
    const std::int64_t index = m_services.theme.index();
    const ThemeAppearance appearance = m_services.theme.appearance(index);
    if (!appearance.isThemed()) {
        m_look.applySurfaces(appearance);
        reloadData();
        return;
    }
    // A theme is painted over the menu's final frame: after the current event.
    QPointer<SideMenu> self(this);
    m_services.mainQueue.async([self, index] {
        if (!self)
            return;
        self->m_look.applySurfaces(self->m_services.theme.appearance(index));
        self->reloadData();
    });
}

void SideMenu::chooseRow(MenuRow row, QPointF menuOrigin)
{
    // The panel is on its way out (a row's action, the menu button, Escape):
    // a second click of a quick double click must not act again.
    if (!m_open) {
        qCDebug(lcMenu) << "row" << row << "chosen while the panel closes";
        return;
    }
    Q_EMIT keyboardDismissRequested();
    const MenuActions actions(m_services);
    switch (row) {
    case MenuRow::Theme:
        openThemeScreen();
        break;
    case MenuRow::MaximumTip:
        openLimitPicker(maxTipLimit);
        break;
    case MenuRow::MaximumSplit:
        openLimitPicker(maxSplitLimit);
        break;
    case MenuRow::RateUs:
        actions.openStoreAddress(buildText(build::reviewPageURL()));
        break;
    case MenuRow::Share:
        actions.shareApp(menuOrigin + QPointF(menu::sharePopoverX, menu::sharePopoverY));
        break;
    case MenuRow::Help:
        FeedbackMail(m_services).compose();
        break;
    case MenuRow::MoreApps:
        actions.openStoreAddress(buildText(build::developerPageURL));
        break;
    case MenuRow::PrivacyPolicy:
    case MenuRow::TermsOfUse:
        actions.showDocument(buildText(row == MenuRow::PrivacyPolicy ? build::privacyPolicyURL : build::termsOfUseURL));
        hideLeftPanel();
        break;
    }
}

void SideMenu::closeMenu()
{
    hideLeftPanel();
}

void SideMenu::hideLeftPanel()
{
    // Closing from here on: a second click of a double click finds it so.
    setOpen(false);
    Q_EMIT closeRequested();
}

void SideMenu::openThemeScreen()
{
    // The panel starts to close, then the page comes in beside it.
    hideLeftPanel();
    Q_EMIT themePageRequested();
}

void SideMenu::openLimitPicker(const Limit &limit)
{
    const QStringList rows = limit.rowTexts(moneyLocale());
    auto *picker = new LimitPicker(m_services, QCoreApplication::translate(menu::textContext, limit.title), rows,
        limit.openingRow(m_services.settings.integerForKey(limit.key)), this);
    // The menu holds its picker: the picker never outlives it.
    picker->setCompletionHandler([this, limit](const QString &chosen) { storeLimit(limit, chosen); });
    closeLimitPicker();
    m_picker = picker;
    connect(picker, &LimitPicker::closed, this, &SideMenu::closeLimitPicker);
    Q_EMIT limitPickerChanged();
}

void SideMenu::closeLimitPicker()
{
    LimitPicker *closed = m_picker;
    if (!closed)
        return;
    m_picker = nullptr;
    // Replaced or answered, it speaks for the menu no more.
    disconnect(closed, nullptr, this, nullptr);
    Q_EMIT limitPickerChanged();
    // Its view fades it out: it goes once the fade is over.
    m_services.mainQueue.asyncAfter(MainQueue::Seconds { closedPickerReleaseSeconds }, [released = QPointer(closed)] {
        if (released)
            released->deleteLater();
    });
}

void SideMenu::storeLimit(const Limit &limit, const QString &chosen)
{
    if (!limit.store(m_services.settings, chosen)) {
        qCWarning(lcMenu) << "not a limit:" << chosen;
        return;
    }
    reloadData();
    Q_EMIT keyboardDismissRequested();
}

bool SideMenu::isPad() const
{
    return m_services.window.isWide();
}

double SideMenu::sectionGap()
{
    return menu::sectionGap;
}

double SideMenu::contentInsetTop()
{
    return menu::contentInsetTop;
}

double SideMenu::cornerRadius()
{
    return menu::groupCornerRadius;
}

} // namespace corvella
