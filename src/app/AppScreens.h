#pragma once

namespace corvella {

class ScreenCatalogue;

// Registers the screens the app itself provides: stand-ins for the home
// screen and the side menu until their libraries register the real ones,
// and the onboarding pages.
void registerAppScreens(ScreenCatalogue &catalogue);

// Registers what the screen libraries offer (see corvella_register_screens);
// runs after registerAppScreens so a real screen replaces its stand-in.
void registerLibraryScreens(ScreenCatalogue &catalogue);

} // namespace corvella
