#include "screens/menu/SideMenu.h"

#include "core/Locale.h"
#include "core/LocaleServices.h"
#include "core/SettingsKeys.h"
#include "core/SettingsStore.h"
#include "corvella/BuildConfig.h"
#include "platform/CurrentTheme.h"
#include "platform/MainQueue.h"
#include "platform/NavigationController.h"
#include "platform/PlatformServices.h"
#include "platform/Presenter.h"
#include "platform/ScreenCatalogue.h"
#include "platform/SideMenuContainer.h"
#include "platform/Window.h"
#include "platform/WindowList.h"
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
    : ScreenController(QString::fromLatin1(screens::leftMenu), QUrl(QString::fromLatin1(viewSourceText)), parent)
    , m_services(services)
    , m_array { titles(menu::section0Titles), titles(menu::section1Titles), titles(menu::section2Titles) }
{
    if (const Window *window = services.windows.mainWindow())
        connect(window, &Window::wideChanged, this, &SideMenu::padChanged);
}

SideMenu::~SideMenu() = default;

void SideMenu::viewDidLoad()
{
    setGradient();
    reloadData();
    // Once, however often the view loads.
    connect(&m_services.theme, &CurrentTheme::changed, this, &SideMenu::setGradient, Qt::UniqueConnection);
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
    if (const SideMenuContainer *container = SideMenuContainer::find(this);
        container && !container->isLeftPanelShown()) {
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
        actions.shareApp(this, menuOrigin + QPointF(menu::sharePopoverX, menu::sharePopoverY));
        break;
    case MenuRow::Help:
        FeedbackMail(m_services).compose(this);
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
    if (SideMenuContainer *container = SideMenuContainer::find(this))
        container->hideLeftView(true);
}

void SideMenu::openThemeScreen()
{
    SideMenuContainer *container = SideMenuContainer::find(this);
    NavigationController *centre = container ? container->centerController() : nullptr;
    if (!centre)
        return;
    // Dragged open over the theme screen, the menu only steps aside.
    if (centre->isTopScreen(QString::fromLatin1(screens::theme))) {
        container->hideLeftView(true);
        return;
    }
    if (ScreenController *theme = m_services.catalogue.instantiate(QString::fromLatin1(screens::theme), m_services))
        centre->pushViewController(theme, true);
    else
        qCWarning(lcMenu) << "no theme screen to open";
    container->hideLeftView(true);
}

void SideMenu::openLimitPicker(const Limit &limit)
{
    const QStringList rows = limit.rowTexts(moneyLocale());
    auto *picker = new LimitPicker(m_services, QCoreApplication::translate(menu::textContext, limit.title), rows,
        limit.openingRow(m_services.settings.integerForKey(limit.key)));
    QPointer<SideMenu> self(this);
    const PlatformServices &services = m_services;
    picker->setCompletionHandler([self, limit, &services](const QString &chosen) {
        if (self) {
            self->storeLimit(limit, chosen);
            return;
        }
        // The menu went while the picker was open (a new main structure was
        // installed): the choice still counts. The home screen went with the
        // menu; the new one reads the limits when it next appears.
        (void)limit.store(services.settings, chosen);
    });
    m_services.presenter.presentModal(this, picker);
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
    return m_services.windows.wideLayout();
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
