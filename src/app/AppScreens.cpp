#include "app/AppScreens.h"

#include "app/PlaceholderScreen.h"
#include "app/onboarding/ViewController.h"
#include "platform/HostedScreen.h"
#include "platform/PlatformServices.h"
#include "platform/ScreenCatalogue.h"
#include "platform/Utils.h"

namespace corvella {
namespace {

constexpr auto onboardingView = "qrc:/Corvella/Onboarding/OnboardingView.qml";

} // namespace

void registerAppScreens(ScreenCatalogue &catalogue)
{
    catalogue.registerScreen(QString::fromLatin1(screens::home), [](const PlatformServices &) {
        return new PlaceholderScreen(QString::fromLatin1(screens::home), QStringLiteral("Corvella"),
            QStringLiteral("The calculator is on its way."), PlaceholderScreen::Action::OpenMenu);
    });
    catalogue.registerScreen(QString::fromLatin1(screens::leftMenu), [](const PlatformServices &) {
        return new PlaceholderScreen(QString::fromLatin1(screens::leftMenu), QStringLiteral("Menu"),
            QStringLiteral("Themes, limits and more will be here."), PlaceholderScreen::Action::CloseMenu);
    });
    catalogue.registerScreen(QString::fromLatin1(screens::onboarding), [](const PlatformServices &services) {
        const PlatformServices *s = &services;
        auto *pages = new ViewController(ViewController::Services { services.mainQueue, services.settings,
            services.consent, [s] { Utils(*s).askForReview(); }, [s] { Utils(*s).setHomeRoot(); } });
        return new HostedScreen(
            QString::fromLatin1(screens::onboarding), QUrl(QString::fromLatin1(onboardingView)), pages);
    });
}

} // namespace corvella
