#include "screens/home/HomeScreens.h"

#include "platform/ScreenCatalogue.h"
#include "screens/home/HomeVC.h"

namespace corvella {

void registerHomeScreens(ScreenCatalogue &catalogue)
{
    catalogue.registerScreen(QString::fromLatin1(screens::home),
                             [](const PlatformServices &services) { return new HomeVC(services); });
}

} // namespace corvella
