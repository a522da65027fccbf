#pragma once

#include "common/QuickTestSupport.h"

#include <QLocale>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace corvella::testing {

// The whole app starts in these tests, QML and all, so they wait longer than
// a single view's.
inline constexpr int launchTimeoutMs = 5000;

// The real app, window and QML included, offscreen, on a profile of its own:
// its settings, data and runtime folders are fresh for every test.
class OffscreenApp : public ::testing::Test
{
protected:
    static void SetUpTestSuite() { startOffscreenQuick(); }

    void SetUp() override
    {
        qputenv("XDG_CONFIG_HOME", config.path().toUtf8());
        qputenv("XDG_DATA_HOME", data.path().toUtf8());
        // No installed launcher entry, whatever this machine has installed.
        qputenv("XDG_DATA_DIRS", data.filePath(QStringLiteral("system")).toUtf8());
        qputenv("XDG_RUNTIME_DIR", data.path().toUtf8());
        // The app never calls out from a test: its launch-time fetch is off.
        qputenv("CORVELLA_REMOTE_CONFIG_URL", QByteArray());
    }

    // The app's own words, whatever the language of the machine running the tests.
    [[nodiscard]] static QLocale english() { return { QLocale::English, QLocale::UnitedStates }; }

    QTemporaryDir config;
    QTemporaryDir data;
};

} // namespace corvella::testing
