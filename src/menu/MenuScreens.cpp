/*
 * Registers a factory under the side menu's name that makes a new LeftmenuVC at each call.
 */
#include "menu/MenuScreens.h"

#include "menu/LeftmenuVC.h"
#include "platform/ScreenCatalogue.h"

namespace corvella {

void registerMenuScreens(ScreenCatalogue &catalogue)
{
    catalogue.registerScreen(QString::fromLatin1(screens::leftMenu),
        [](const PlatformServices &services) { return new LeftmenuVC(services); });
}

} // namespace corvella
