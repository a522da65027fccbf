#pragma once

#include <QString>
#include <QStringList>

#include <optional>

namespace corvella {

// What the command line asks for.
struct LaunchOptions
{
    enum class Outcome { Run, Help, Version, Error };

    Outcome outcome = Outcome::Run;
    QString message; // help or version text, or the error
    bool pad = false;
    std::optional<QString> quickAction;
    QString screenshotFile;
    double screenshotDelaySeconds = -1; // below 0: once the launch transition has finished
    QString screenshotsDir;
    // A theme to start with (0 the plain look, 1 to 23 the catalogue's),
    // stored as if chosen on the theme screen.
    std::optional<int> theme;

    [[nodiscard]] static LaunchOptions parse(const QStringList &arguments);
};

} // namespace corvella
