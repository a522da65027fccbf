#include "app/ScreenshotTour.h"

#include "app/HomeRoot.h"
#include "platform/NavigationController.h"
#include "platform/ScreenCatalogue.h"
#include "platform/SideMenuContainer.h"
#include "platform/Window.h"
#include "platform/qt/QmlPresenter.h"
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
constexpr int stillCheckTries = 30;

} // namespace

ScreenshotTour::ScreenshotTour(Stage stage, QObject *parent)
    : QObject(parent)
    , m_stage(std::move(stage))
{ }

void ScreenshotTour::picture(const QString &file, double delaySeconds)
{
    auto saveAndQuit = [this, file] {
        save(file);
        QCoreApplication::exit(m_exitStatus);
    };
    if (delaySeconds >= 0)
        QTimer::singleShot(static_cast<int>(delaySeconds * 1000.0), this, saveAndQuit);
    else
        whenStill(saveAndQuit);
}

void ScreenshotTour::tour(const QString &folder)
{
    const QDir dir(folder);
    auto file = [dir](const QString &name) { return dir.filePath(name + QStringLiteral(".png")); };
    auto container = [this] { return qobject_cast<SideMenuContainer *>(m_stage.model.rootViewController()); };
    QStringList others = m_stage.catalogue.identifiers();
    for (const char *known : { screens::home, screens::leftMenu, screens::onboarding })
        others.removeAll(QString::fromLatin1(known));

    std::vector<std::function<void()>> steps;
    steps.emplace_back([this, file] { save(file(QString::fromLatin1(screens::onboarding))); });
    steps.emplace_back([this] { m_stage.homeRoot.setHomeRoot(); });
    steps.emplace_back([this, file] { save(file(QString::fromLatin1(screens::home))); });
    steps.emplace_back([container] {
        if (SideMenuContainer *shown = container())
            shown->showLeftView(false);
    });
    steps.emplace_back([this, file] { save(file(QString::fromLatin1(screens::leftMenu))); });
    // Both limit pickers, opened from the menu as a user would.
    struct Picker
    {
        MenuRow row;
        const char *name;
    };
    for (const Picker picker : { Picker { MenuRow::MaximumTip, "MaximumTipPicker" },
             Picker { MenuRow::MaximumSplit, "MaximumSplitPicker" } }) {
        steps.emplace_back([container, row = picker.row] {
            SideMenuContainer *shown = container();
            if (auto *menu = shown ? qobject_cast<SideMenu *>(shown->leftController()) : nullptr)
                menu->chooseRow(row);
        });
        steps.emplace_back([this, file, name = picker.name] {
            save(file(QString::fromLatin1(name)));
            m_stage.presenter.dismissModalScreen();
        });
    }
    steps.emplace_back([container] {
        if (SideMenuContainer *shown = container())
            shown->hideLeftView(false);
    });
    for (const QString &identifier : others) {
        steps.emplace_back([this, container, identifier] {
            SideMenuContainer *shown = container();
            if (ScreenController *screen = m_stage.catalogue.instantiate(identifier, m_stage.services); screen && shown)
                shown->centerController()->pushViewController(screen, false);
        });
        steps.emplace_back([this, container, file, identifier] {
            save(file(identifier));
            if (SideMenuContainer *shown = container())
                shown->centerController()->popViewController(false);
        });
    }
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
        QQuickWindow *window = m_stage.window();
        QImage current = window ? window->grabWindow() : QImage();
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
    QQuickWindow *window = m_stage.window();
    const QImage image = window ? window->grabWindow() : QImage();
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
