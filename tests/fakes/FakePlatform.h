/*
 * Builds the fakes and passes them together to one PlatformServices, while a test drives and
 * inspects the same fakes through the public members.
 */
#pragma once

#include "core/MemorySettingsBackend.h"
#include "core/SettingsStore.h"
#include "fakes/FakeAppServices.h"
#include "fakes/FakeDevice.h"
#include "fakes/FakeMailComposer.h"
#include "fakes/FakePresenter.h"
#include "fakes/FakeQuickActions.h"
#include "fakes/FakeReviewPrompt.h"
#include "fakes/FakeUrlOpener.h"
#include "fakes/FakeUserNotifications.h"
#include "fakes/ManualMainQueue.h"
#include "platform/CurrentTheme.h"
#include "platform/PlatformServices.h"
#include "platform/Window.h"

#include <memory>

namespace corvella::testing {

// A whole platform of fakes around an in-memory store, a manual clock and
// one shown 390-point window, for driving screens without a display.
struct FakePlatform
{
    FakePlatform()
    {
        // Runs after every member is built, so services has already been given the window when it
        // gets its size.
        window.resize(390, 844);
        window.setShown(true);
    }

    ManualMainQueue mainQueue;
    // Declared before settings, which is built from it, as theme is from settings in turn.
    std::shared_ptr<MemorySettingsBackend> backend = std::make_shared<MemorySettingsBackend>();
    SettingsStore settings { backend };
    CurrentTheme theme { settings };
    Window window;
    FakePresenter presenter;
    FakeUrlOpener urlOpener;
    FakeReviewPrompt reviewPrompt;
    FakeQuickActions quickActions;
    FakeAppServices appServices;
    FakeUserNotifications userNotifications;
    FakeDevice device;
    FakeMailComposer mail;
    // Members are initialised in declaration order, so this one stays below everything passed to
    // it.
    PlatformServices services { mainQueue, theme, settings, window, presenter, urlOpener, reviewPrompt, quickActions,
        appServices, userNotifications, device, mail };
};

} // namespace corvella::testing
