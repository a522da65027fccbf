#pragma once

namespace corvella {

class ScreenCatalogue;

// Offers the theme screen to the catalogue under "ThemeVC".
void registerThemeScreens(ScreenCatalogue &catalogue);

} // namespace corvella
