#pragma once

namespace corvella {

class ScreenCatalogue;

// Offers the side menu to the catalogue under "LeftmenuVC".
void registerMenuScreens(ScreenCatalogue &catalogue);

} // namespace corvella
