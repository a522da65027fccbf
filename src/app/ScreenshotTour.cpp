/*
 * Drives the app's pages from a list of steps and writes grabbed window images as PNG files. tour
 * fills the list and runStep works through it by index, with whenStill between steps so that a
 * page change can settle before the next save. picture needs no list: it saves one image and ends
 * the loop. A failed save leaves exit status 1 but does not stop the tour.
 */
#include "app/ScreenshotTour.h"

#include "app/AppShell.h"
#include "screens/menu/LimitPicker.h"
#include "screens/menu/SideMenu.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QLoggingCategory>
#include <QQuickWindow>
#include <QTextStream>
#include <QTimer>

Q_LOGGING_CATEGORY(lcTour, "corvella.screenshots")

namespace corvella {
namespace {

// The window is looked at this often and saved once two looks in a row show
// the same picture: every fade and slide has ended, however long a busy
// machine took to draw it. A picture that never holds still (a blinking
// cursor caught twice in the act) is saved after a while.
constexpr int stillCheckMilliseconds = 200;
// Looks are counted from 0, so the last is the 31st, about 6.2 s in plus the time the grabs take.
constexpr int stillCheckTries = 30;

} // namespace

ScreenshotTour::ScreenshotTour(std::function<QQuickWindow *()> window, AppShell &shell, QObject *parent)
    : QObject(parent)
    , m_window(std::move(window))
    , m_shell(shell)
{ }

void ScreenshotTour::picture(const QString &file, double delaySeconds)
{
    auto saveAndQuit = [this, file] {
        save(file);
        QCoreApplication::exit(m_exitStatus);
    };
    // A delay of 1.5 waits 1500 ms whether or not the window is still moving; 0 still goes through
    // the event loop, which must be running for exit to take effect.
    if (delaySeconds >= 0)
        QTimer::singleShot(static_cast<int>(delaySeconds * 1000.0), this, saveAndQuit);
    else
        whenStill(saveAndQuit);
}

void ScreenshotTour::tour(const QString &folder)
{
    const QDir dir(folder);
    auto file = [dir](const QString &name) { return dir.filePath(name + QStringLiteral(".png")); };
    std::vector<std::function<void()>> steps;
    steps.emplace_back([this, file] { save(file(QStringLiteral("Onboarding"))); });
    steps.emplace_back([this] { m_shell.showCalculator(); });
    steps.emplace_back([this, file] { save(file(QStringLiteral("Calculator"))); });
    steps.emplace_back([this] { m_shell.openSideMenu(); });
    steps.emplace_back([this, file] { save(file(QStringLiteral("SideMenu"))); });
    // Both limit pickers, opened from the menu as a user would.
    struct Picker
    {
        MenuRow row;
        const char *name;
    };
    for (const Picker picker : { Picker { MenuRow::MaximumTip, "MaximumTipPicker" },
             Picker { MenuRow::MaximumSplit, "MaximumSplitPicker" } }) {
        // The menu is looked up when the step runs; the list is built before openSideMenu has been
        // called.
        steps.emplace_back([this, row = picker.row] {
            if (SideMenu *menu = m_shell.sideMenu())
                menu->chooseRow(row);
        });
        // Saves before cancelling, so the picker is still up for its picture; the wait after this
        // step gives the cancel time to finish before the next row is chosen.
        steps.emplace_back([this, file, name = picker.name] {
            save(file(QString::fromLatin1(name)));
            if (SideMenu *menu = m_shell.sideMenu(); menu && menu->limitPicker())
                menu->limitPicker()->cancel();
        });
    }
    steps.emplace_back([this] { m_shell.closeSideMenu(); });
    steps.emplace_back([this] { m_shell.showThemePage(); });
    steps.emplace_back([this, file] { save(file(QStringLiteral("ThemeChooser"))); });
    m_steps = std::move(steps);
    whenStill([this] { runStep(0); });
}

void ScreenshotTour::runStep(std::size_t index)
{
    if (index >= m_steps.size()) {
        QCoreApplication::exit(m_exitStatus);
        return;
    }
    m_steps[index]();
    whenStill([this, index] { runStep(index + 1); });
}

void ScreenshotTour::whenStill(std::function<void()> next, const QImage &previous, int tries)
{
    QTimer::singleShot(stillCheckMilliseconds, this, [this, next = std::move(next), previous, tries]() mutable {
        QQuickWindow *window = m_window();
        QImage current = window ? window->grabWindow() : QImage();
        // The first look has no previous image, so finding two equal ones takes at least 400 ms. A
        // null image, as when there is no window, goes on at once and leaves it to save to report
        // the failure.
        if ((!previous.isNull() && current == previous) || current.isNull() || tries >= stillCheckTries) {
            if (tries >= stillCheckTries)
                qCWarning(lcTour) << "the window did not hold still; saving it as it is";
            next();
            return;
        }
        whenStill(std::move(next), current, tries + 1);
    });
}

bool ScreenshotTour::save(const QString &file)
{
    QQuickWindow *window = m_window();
    const QImage image = window ? window->grabWindow() : QImage();
    // QImage::save does not create missing folders, so they are made first.
    QDir().mkpath(QFileInfo(file).absolutePath());
    if (image.isNull() || !image.save(file, "PNG")) {
        QTextStream(stderr) << "corvella: could not save a screenshot to " << file << '\n';
        m_exitStatus = 1;
        return false;
    }
    QTextStream(stdout) << QFileInfo(file).absoluteFilePath() << '\n';
    return true;
}

} // namespace corvella
