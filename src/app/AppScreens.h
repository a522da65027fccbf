#pragma once

namespace corvella {

class ScreenCatalogue;

// Registers every screen of the app under its identifier: the calculator,
// the side menu, the theme screen and the onboarding pages.
void registerAppScreens(ScreenCatalogue &catalogue);

} // namespace corvella
