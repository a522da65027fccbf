#pragma once

namespace corvella {

class ConsentPort;
class ScreenCatalogue;

// Registers the screens the app itself provides: stand-ins for the home
// screen and the side menu until their libraries register the real ones,
// and the onboarding pages, which go through `consent`.
void registerAppScreens(ScreenCatalogue &catalogue, ConsentPort &consent);

// Registers what the screen libraries offer (see corvella_register_screens);
// runs after registerAppScreens so a real screen replaces its stand-in.
void registerLibraryScreens(ScreenCatalogue &catalogue);

} // namespace corvella
