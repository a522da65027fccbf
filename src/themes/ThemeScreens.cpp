/*
 * Registers a function that makes a new ThemeVC each time it is called, from the services passed
 * then.
 */
#include "themes/ThemeScreens.h"

#include "platform/ScreenCatalogue.h"
#include "themes/ThemeVC.h"

namespace corvella {

void registerThemeScreens(ScreenCatalogue &catalogue)
{
    catalogue.registerScreen(
        QString::fromLatin1(screens::theme), [](const PlatformServices &services) { return new ThemeVC(services); });
}

} // namespace corvella
