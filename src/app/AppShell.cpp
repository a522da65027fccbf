/*
 * Turns navigation wishes from the app and the page models into signals, and builds the models the
 * pages use. A page's model starts as a child of the shell, is wired to these signals, then
 * prepared and returned; keepWithPage() moves it to its page, whose destruction then deletes it.
 * The side menu is built once and stays with the shell. attach() has to run before QML first asks
 * for the singleton, since create() merely reads back the stored pointer.
 */
#include "app/AppShell.h"

#include "app/AppConstants.h"
#include "corvella/BuildConfig.h"
#include "platform/PlatformServices.h"
#include "platform/ReviewRequests.h"
#include "platform/Window.h"

#include <QQmlEngine>

namespace corvella {
namespace {

constexpr auto engineProperty = "corvellaAppShell";

// A model made for a page belongs to C++ until the page takes it.
template <typename Model> Model *cppOwned(Model *model)
{
    // Set explicitly, since the QML engine may otherwise claim an object returned from an
    // invokable and collect it once it has no parent.
    QQmlEngine::setObjectOwnership(model, QQmlEngine::CppOwnership);
    return model;
}

} // namespace

AppShell::AppShell(const PlatformServices &services, QmlPresenter &presenter, DialogReviewPrompt &reviewPrompt,
    bool padSize, QObject *parent)
    : QObject(parent)
    , m_services(services)
    , m_presenter(presenter)
    , m_reviewPrompt(reviewPrompt)
    , m_padSize(padSize)
{
    connect(&services.window, &Window::sizeChanged, this, &AppShell::sideMenuWidthChanged);
}

AppShell::~AppShell() = default;

void AppShell::attach(QQmlEngine &engine, AppShell &shell)
{
    QQmlEngine::setObjectOwnership(&shell, QQmlEngine::CppOwnership);
    engine.setProperty(engineProperty, QVariant::fromValue(&shell));
}

AppShell *AppShell::create(QQmlEngine *engine, QJSEngine * /*scriptEngine*/)
{
    return engine ? engine->property(engineProperty).value<AppShell *>() : nullptr;
}

Window *AppShell::window() const
{
    return &m_services.window;
}

QSize AppShell::windowSize() const
{
    return m_padSize ? QSize(app::padWidth, app::padHeight) : QSize(app::phoneWidth, app::phoneHeight);
}

QString AppShell::title() const // NOLINT(readability-convert-member-functions-to-static): a property's reader
{
    return QString::fromUtf8(build::appName.data(), static_cast<qsizetype>(build::appName.size()));
}

double AppShell::sideMenuWidth() const
{
    return sideMenuWidthFor(m_services.window.width());
}

double AppShell::sideMenuWidthFor(double windowWidth)
{
    // In the phone layout a width of 390 gives 350; in the wide one 1024 gives 512.
    return Window::isWideWidth(windowWidth) ? windowWidth / 2.0 : windowWidth - app::phoneLeftMargin;
}

void AppShell::showOnboarding()
{
    // Set before the signal, so a slot that asks showsPage() already gets true; nothing sets it
    // back.
    m_pageShown = true;
    Q_EMIT onboardingRequested();
}

void AppShell::showCalculator()
{
    m_pageShown = true;
    Q_EMIT calculatorRequested();
}

void AppShell::showThemePage()
{
    Q_EMIT themePageRequested();
}

void AppShell::openSideMenu()
{
    prepareSideMenu();
    Q_EMIT sideMenuOpenRequested();
}

void AppShell::closeSideMenu()
{
    Q_EMIT sideMenuCloseRequested();
}

void AppShell::prepareSideMenu()
{
    if (m_sideMenu)
        return;
    m_sideMenu = cppOwned(new SideMenu(m_services, this));
    // Before every row's action the menu has the calculator put its keyboard away.
    connect(m_sideMenu, &SideMenu::keyboardDismissRequested, this, [this] {
        // Looked up when the signal comes: the menu can outlive a calculator, and the pointer
        // turns null once that calculator is deleted.
        if (m_calculator)
            m_calculator->hideKeyboard();
    });
    connect(m_sideMenu, &SideMenu::closeRequested, this, &AppShell::closeSideMenu);
    connect(m_sideMenu, &SideMenu::themePageRequested, this, &AppShell::showThemePage);
    Q_EMIT sideMenuChanged();
}

Calculator *AppShell::newCalculator()
{
    auto *calculator = cppOwned(new Calculator(m_services, this));
    connect(calculator, &Calculator::menuRequested, this, &AppShell::openSideMenu);
    connect(calculator, &Calculator::themePageRequested, this, &AppShell::showThemePage);
    // From here on the newest calculator gets the quick actions and the menu's keyboard requests,
    // even while an older one still exists.
    m_calculator = calculator;
    calculator->prepare();
    return calculator;
}

ThemeChooser *AppShell::newThemeChooser()
{
    auto *chooser = cppOwned(new ThemeChooser(m_services, this));
    connect(chooser, &ThemeChooser::backRequested, this, &AppShell::themePageCloseRequested);
    chooser->prepare();
    return chooser;
}

Onboarding *AppShell::newOnboarding()
{
    const PlatformServices *services = &m_services;
    auto *onboarding = cppOwned(new Onboarding(
        Onboarding::Services { m_services.mainQueue, m_services.settings, [services] { askForReview(*services); } },
        this));
    // Connected before prepare(), so a signal sent during it would not be lost.
    connect(onboarding, &Onboarding::finished, this, &AppShell::showCalculator);
    onboarding->prepare();
    return onboarding;
}

void AppShell::keepWithPage(QObject *model, QObject *page)
{
    // Without a page the model stays a child of the shell and lives as long as it does.
    if (model && page)
        model->setParent(page);
}

} // namespace corvella
