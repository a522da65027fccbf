#pragma once

#include <QImage>
#include <QObject>
#include <QString>

#include <functional>
#include <vector>

class QQuickWindow;

namespace corvella {

class AppShell;

// Pictures of the running window, for people and for tests: a tour of every
// screen (--screenshots DIR) or one picture of the launch (--screenshot FILE).
// Each picture is taken once the window holds still, so no fade or slide is
// caught halfway. Both end the event loop when done.
class ScreenshotTour final : public QObject
{
    Q_OBJECT

public:
    // `window`: the window to picture; `shell`: what moves it from page to page.
    ScreenshotTour(std::function<QQuickWindow *()> window, AppShell &shell, QObject *parent = nullptr);

    // Saves the onboarding, the calculator, the menu, both limit pickers and
    // the theme screen into `folder`, one PNG each, named after the screen.
    void tour(const QString &folder);
    // Saves one picture `delaySeconds` after now, or (below 0) once the window holds still.
    void picture(const QString &file, double delaySeconds);

    // 0, or 1 once a picture could not be saved.
    [[nodiscard]] int exitStatus() const { return m_exitStatus; }

private:
    void runStep(std::size_t index);
    // Calls `next` once the window's picture holds still between two looks.
    void whenStill(std::function<void()> next, const QImage &previous = {}, int tries = 0);
    bool save(const QString &file);

    std::function<QQuickWindow *()> m_window;
    AppShell &m_shell;
    std::vector<std::function<void()>> m_steps;
    int m_exitStatus = 0;
};

} // namespace corvella
