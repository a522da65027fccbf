#pragma once

#include <QString>
#include <QStringList>

#include <functional>
#include <map>

namespace corvella {

class ScreenController;
struct PlatformServices;

// Screens by identifier (the app's are in `screens` below): each entry makes
// a fresh controller that knows its QML view. A later registration under the
// same identifier replaces the earlier one, so a real screen takes the place
// of a stand-in without touching the code that asks for it.
class ScreenCatalogue
{
public:
    using Factory = std::function<ScreenController *(const PlatformServices &services)>;

    void registerScreen(const QString &identifier, Factory factory);
    [[nodiscard]] bool contains(const QString &identifier) const;
    [[nodiscard]] QStringList identifiers() const;

    // A fresh screen without a parent, or none when nothing is registered.
    [[nodiscard]] ScreenController *instantiate(const QString &identifier, const PlatformServices &services) const;

private:
    std::map<QString, Factory> m_factories;
};

namespace screens {
inline constexpr auto home = "Calculator";
inline constexpr auto leftMenu = "SideMenu";
inline constexpr auto theme = "ThemeChooser";
inline constexpr auto onboarding = "Onboarding";
} // namespace screens

} // namespace corvella
