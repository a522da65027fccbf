/*
 * Picks a window's root screen and assembles the main structure behind it. showFirstPage, once the
 * onboarding is finished, and setHomeRoot both go through install, which makes the screens, wires
 * menu to calculator, sizes the panel and only then swaps the root. calculatorOn walks that same
 * nesting, container to navigation stack to first screen, so the two must change together.
 */
#include "app/HomeRoot.h"

#include "app/AfterFirstFrame.h"
#include "app/AppConstants.h"
#include "core/SettingsKeys.h"
#include "core/SettingsStore.h"
#include "platform/NavigationController.h"
#include "platform/PlatformServices.h"
#include "platform/ScreenCatalogue.h"
#include "platform/SideMenuContainer.h"
#include "platform/Window.h"
#include "platform/WindowList.h"
#include "screens/home/Calculator.h"
#include "screens/menu/SideMenu.h"

#include <QLoggingCategory>
#include <QPointer>

Q_LOGGING_CATEGORY(lcNavigation, "corvella.navigation")

namespace corvella {

double HomeRoot::leftViewWidth(double windowWidth)
{
    // If a width of 1000 points counts as wide, the panel gets 500.
    return Window::isWideWidth(windowWidth) ? windowWidth / 2.0 : windowWidth - app::phoneLeftMargin;
}

void HomeRoot::showFirstPage(Window *window) const
{
    if (!window)
        return;
    // The flag is read first, so no home screen is built for a new user. A null from install falls
    // through to the onboarding.
    if (m_services.settings.boolForKey(keys::isWelcom) && install(window))
        return;
    window->setRootViewController(
        m_services.catalogue.instantiate(QString::fromLatin1(screens::onboarding), m_services));
    window->makeKeyAndVisible();
}

Calculator *HomeRoot::calculatorOn(const Window &window)
{
    const auto *container = qobject_cast<SideMenuContainer *>(window.rootViewController());
    const NavigationController *centre = container ? container->centerController() : nullptr;
    // The first controller is the bottom of the stack, so the calculator is found even with other
    // screens pushed over it.
    return centre && !centre->viewControllers().isEmpty()
        ? qobject_cast<Calculator *>(centre->viewControllers().first())
        : nullptr;
}

void HomeRoot::setHomeRoot() const
{
    Window *key = m_services.windows.keyWindow();
    if (!key) {
        qCWarning(lcNavigation) << "no key window for the main navigation structure";
        return;
    }
    install(key);
}

SideMenuContainer *HomeRoot::install(Window *window) const
{
    if (!window)
        return nullptr;
    ScreenController *home = m_services.catalogue.instantiate(QString::fromLatin1(screens::home), m_services);
    // Checked before anything else is made, so a failure leaves the window untouched.
    if (!home) {
        qCWarning(lcNavigation) << "the home screen could not be made; the window keeps its root";
        return nullptr;
    }
    ScreenController *menu = m_services.catalogue.instantiate(QString::fromLatin1(screens::leftMenu), m_services);
    // Before every row's action the menu has the calculator put its keyboard away.
    auto *calculator = qobject_cast<Calculator *>(home);
    if (auto *sideMenu = qobject_cast<SideMenu *>(menu); sideMenu && calculator)
        QObject::connect(sideMenu, &SideMenu::keyboardDismissRequested, calculator, &Calculator::hideKeyboard);
    auto *navigation = new NavigationController(home);
    navigation->setNavigationBarHidden(true);
    auto *container = new SideMenuContainer(navigation, menu);
    container->setLeftViewWidth(leftViewWidth(window->width()));
    // The panel follows the window as the user resizes it, into the other
    // layout too.
    QObject::connect(window, &Window::sizeChanged, container,
        [container, window] { container->setLeftViewWidth(leftViewWidth(window->width())); });
    if (m_later) {
        // The container may be deleted before the first frame, for instance when another root
        // replaces it; the QPointer then reads null and the step does nothing.
        m_later->run([container = QPointer(container)] {
            if (container)
                container->prepareLeftView();
        });
    } else {
        container->prepareLeftView();
    }
    window->setRootViewController(container);
    window->makeKeyAndVisible();
    window->transitionCrossDissolve(Window::crossDissolveSeconds);
    return container;
}

} // namespace corvella
