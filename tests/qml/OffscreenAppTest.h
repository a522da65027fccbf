#pragma once

#include "fakes/TestApplication.h"

#include <QGuiApplication>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace corvella::testing {

// The whole app starts in these tests, QML and all, so they wait longer than
// a single view's.
inline constexpr int launchTimeoutMs = 5000;

// The real app, window and QML included, offscreen, on a profile of its own:
// its settings and data go to folders of the test's.
class OffscreenAppTest : public ::testing::Test
{
protected:
    static void SetUpTestSuite()
    {
        qputenv("QT_QPA_PLATFORM", "offscreen");
        qputenv("QT_QUICK_BACKEND", "software");
        ensureApplication<QGuiApplication>();
    }

    void SetUp() override
    {
        qputenv("XDG_CONFIG_HOME", config.path().toUtf8());
        qputenv("XDG_DATA_HOME", data.path().toUtf8());
        qputenv("XDG_RUNTIME_DIR", data.path().toUtf8());
    }

    QTemporaryDir config;
    QTemporaryDir data;
};

} // namespace corvella::testing
