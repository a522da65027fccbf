#include "screens/home/HomeScreens.h"

#include "platform/PlatformServices.h"
#include "platform/ScreenCatalogue.h"
#include "screens/home/HomeVC.h"

namespace corvella {

void registerHomeScreens(ScreenCatalogue &catalogue)
{
    catalogue.registerScreen(QString::fromLatin1(screens::home), [](const PlatformServices &services) {
        // The "bugs" quick action sends the menu's own feedback mail.
        return new HomeVC(services, services.composeFeedbackMail);
    });
}

} // namespace corvella
