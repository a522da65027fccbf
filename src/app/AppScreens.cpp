/*
 * Pulls the app's QML modules into the program and fills the catalogue with one factory per screen
 * identifier. Each factory makes a new screen from the services passed to it whenever it is
 * called.
 */
#include "app/AppScreens.h"

#include "platform/PlatformServices.h"
#include "platform/ReviewRequests.h"
#include "platform/ScreenCatalogue.h"
#include "screens/home/HomeVC.h"
#include "screens/menu/LeftmenuVC.h"
#include "screens/onboarding/ViewController.h"
#include "screens/theme/ThemeVC.h"

#include <QtQml/qqmlextensionplugin.h>

// Static plugins need a reference from the program; without these lines the linker may drop a
// module and its QML types.
Q_IMPORT_QML_PLUGIN(Corvella_UiPlugin)
Q_IMPORT_QML_PLUGIN(Corvella_AppPlugin)
Q_IMPORT_QML_PLUGIN(Corvella_HomePlugin)
Q_IMPORT_QML_PLUGIN(Corvella_ThemesPlugin)
Q_IMPORT_QML_PLUGIN(Corvella_MenuPlugin)
Q_IMPORT_QML_PLUGIN(Corvella_OnboardingPlugin)

namespace corvella {

void registerAppScreens(ScreenCatalogue &catalogue)
{
    catalogue.registerScreen(
        QString::fromLatin1(screens::home), [](const PlatformServices &services) { return new HomeVC(services); });
    catalogue.registerScreen(QString::fromLatin1(screens::leftMenu),
        [](const PlatformServices &services) { return new LeftmenuVC(services); });
    catalogue.registerScreen(
        QString::fromLatin1(screens::theme), [](const PlatformServices &services) { return new ThemeVC(services); });
    catalogue.registerScreen(QString::fromLatin1(screens::onboarding), [](const PlatformServices &services) {
        // The two callbacks can run after this factory has returned, so they keep a pointer to the
        // services, which must outlive the screen.
        const PlatformServices *s = &services;
        return new ViewController(ViewController::Services {
            services.mainQueue, services.settings, [s] { askForReview(*s); }, [s] { s->setHomeRoot(); } });
    });
}

} // namespace corvella
