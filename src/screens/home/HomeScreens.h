#pragma once

namespace corvella {

class ScreenCatalogue;

// Offers the calculator screen to the catalogue under "HomeVC".
void registerHomeScreens(ScreenCatalogue &catalogue);

} // namespace corvella
