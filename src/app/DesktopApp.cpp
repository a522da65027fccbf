#include "app/DesktopApp.h"

#include "app/AppConstants.h"
#include "app/AppScreens.h"
#include "app/AppShell.h"
#include "core/MemorySettingsBackend.h"
#include "corvella/BuildConfig.h"
#include "platform/NavigationController.h"
#include "platform/SideMenuContainer.h"
#include "platform/qt/FileReplacement.h"
#include "platform/qt/JsonSettingsBackend.h"
#include "screens/home/HomeVC.h"
#include "screens/menu/FeedbackMail.h"
#include "screens/menu/LeftmenuVC.h"
#include "themes/ThemeChoice.h"

#include <QDir>
#include <QGuiApplication>
#include <QIcon>
#include <QImage>
#include <QLoggingCategory>
#include <QQuickWindow>
#include <QStandardPaths>
#include <QTextStream>
#include <QTimer>

Q_LOGGING_CATEGORY(lcShell, "corvella.shell")

namespace corvella {
namespace {

// The screenshot tour looks at the window this often and saves a screen once
// two looks in a row show the same picture: every fade and slide has ended,
// however long a busy machine took to draw it. A picture that never holds
// still (a blinking cursor caught twice in the act) is saved after a while.
constexpr int stillCheckMilliseconds = 200;
constexpr int stillCheckTries = 30;
constexpr auto mainQml = "qrc:/Corvella/App/Main.qml";
constexpr auto iconResource = ":/Corvella/App/icon.svg";

QString dataFile(const QString &name)
{
    return QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) + QStringLiteral("/corvella/") + name;
}

QString iconFile()
{
    // The desktop entry needs the icon as a file; the program carries it as a resource.
    const QString path = dataFile(QStringLiteral("corvella.svg"));
    QFile icon(QString::fromLatin1(iconResource));
    return icon.open(QIODevice::ReadOnly) && replaceFileContent(path, icon.readAll()) ? path : QString();
}

// The build's own launcher entry, with every translation and the quick actions.
QString ownDesktopEntry()
{
    QFile entry(QStringLiteral(":/Corvella/App/") + QString::fromUtf8(build::appId) + QStringLiteral(".desktop"));
    if (!entry.open(QIODevice::ReadOnly)) {
        qCWarning(lcShell) << "the build's desktop entry is missing from the resources";
        return {};
    }
    return QString::fromUtf8(entry.readAll());
}

} // namespace

DesktopApp::DesktopApp(LaunchOptions options, QObject *parent)
    : QObject(parent)
    , m_options(std::move(options))
    , m_fileBackend(m_options.screenshotsDir.isEmpty()
              ? std::make_shared<JsonSettingsBackend>(JsonSettingsBackend::defaultFilePath())
              : nullptr)
    , m_settings(
          m_fileBackend ? std::shared_ptr<SettingsBackend>(m_fileBackend) : std::make_shared<MemorySettingsBackend>())
    , m_presenter(m_mail, m_options.pad)
    , m_reviewPrompt(ReviewQuota(m_settings), m_urlOpener, QUrl(QString::fromStdString(build::reviewPageURL())))
    , m_quickActions({ DesktopEntryQuickActions::defaultFilePath(QString::fromUtf8(build::appId)),
          QCoreApplication::applicationFilePath(), m_options.screenshotsDir.isEmpty() ? iconFile() : QString(),
          ownDesktopEntry(), DesktopEntryQuickActions::defaultInstalledFolders() })
    , m_appServices(LocalAppServices::defaultAnalyticsFile())
    , m_device(m_options.pad)
    , m_services { m_mainQueue, m_theme, m_settings, m_windows, m_catalogue, m_presenter, m_urlOpener, m_reviewPrompt,
        m_quickActions, m_appServices, m_userNotifications, m_device, m_mail, [this] { m_homeRoot.setHomeRoot(); },
        [this](ScreenController *presenting) { FeedbackMail(m_services).compose(presenting); } }
    , m_appDelegate({ m_appServices, m_quickActions, m_settings })
    , m_sceneDelegate(
          { m_mainQueue, m_settings, [this] { m_remoteConfig.fetchRemoteConfig(); }, m_homeRoot, m_options.pad })
    , m_channel(QuickActionChannel::serverName(settingsFile()))
{
    m_windows.add(&m_window);
    // A quick action goes to the calculator of the main structure on screen, if any.
    connect(&m_sceneDelegate, &SceneDelegate::quickActionDue, this, [this](const QString &type) {
        const auto *container = qobject_cast<SideMenuContainer *>(m_window.rootViewController());
        const NavigationController *centre = container ? container->centerController() : nullptr;
        if (centre && !centre->viewControllers().isEmpty())
            if (auto *calculator = qobject_cast<HomeVC *>(centre->viewControllers().first()))
                calculator->handleQuickAction(type);
    });
}

DesktopApp::~DesktopApp()
{
    // The views go before the screens they show.
    const auto roots = m_engine.rootObjects();
    for (QObject *root : roots)
        delete root;
    m_windows.remove(&m_window);
}

QString DesktopApp::settingsFile() const
{
    return m_fileBackend ? m_fileBackend->filePath() : QString();
}

QQuickWindow *DesktopApp::quickWindow() const
{
    const auto roots = m_engine.rootObjects();
    return roots.isEmpty() ? nullptr : qobject_cast<QQuickWindow *>(roots.first());
}

bool DesktopApp::start()
{
    const bool screenshots = !m_options.screenshotsDir.isEmpty();
    m_appDelegate.didFinishLaunching();
    if (m_options.theme)
        storeThemeChoice(m_settings, *m_options.theme);
    registerAppScreens(m_catalogue);

    const QSize size = m_options.pad ? QSize(app::padWidth, app::padHeight) : QSize(app::phoneWidth, app::phoneHeight);
    m_window.resize(size.width(), size.height());
    // In front means the application is the active one, not merely shown:
    // a minimised window asks for no review.
    m_window.setApplicationActive(QGuiApplication::applicationState() == Qt::ApplicationActive);
    connect(qGuiApp, &QGuiApplication::applicationStateChanged, this,
        [this](Qt::ApplicationState state) { m_window.setApplicationActive(state == Qt::ApplicationActive); });
    // The window's first screen: the onboarding pages, replaced at once for returning users.
    m_window.setRootViewController(m_catalogue.instantiate(QString::fromLatin1(screens::onboarding), m_services));

    m_shell = std::make_unique<AppShell>(m_window, m_presenter, m_reviewPrompt, m_options.pad);
    AppShell::attach(m_engine, *m_shell);
    // Static QML modules live under qrc:/<URI path>; Qt 6.4 does not look there by itself.
    m_engine.addImportPath(QStringLiteral("qrc:/"));
    bool failed = false;
    connect(&m_engine, &QQmlApplicationEngine::objectCreationFailed, this, [&failed] { failed = true; });
    m_engine.load(QUrl(QString::fromLatin1(mainQml)));
    QQuickWindow *quick = quickWindow();
    if (failed || !quick)
        return false;
    connect(quick, &QQuickWindow::frameSwapped, this, &DesktopApp::firstFrameSwapped, Qt::SingleShotConnection);
    connect(this, &DesktopApp::firstFrameSwapped, this, [this] {
        qCDebug(lcShell) << "first frame";
        m_afterFirstFrame.open();
    });
    // Drawn from its SVG at every size the desktop asks for: not on the way
    // to the first frame.
    m_afterFirstFrame.run([] { QGuiApplication::setWindowIcon(QIcon(QString::fromLatin1(iconResource))); });

    if (screenshots) {
        m_window.makeKeyAndVisible();
        whenStill([this] { takeScreenshots(); });
        return true;
    }

    if (m_channel.listen())
        qCInfo(lcShell) << "answering quick actions from later launches";
    else
        qCWarning(lcShell) << "another Corvella answers quick actions for these settings";
    connect(&m_channel, &QuickActionChannel::quickActionReceived, this, [this](const QString &type) {
        m_sceneDelegate.performActionForShortcutItem(type, [type](bool handled) {
            qCInfo(lcShell).noquote() << "quick action" << type << (handled ? "handled" : "not handled");
        });
    });
    connect(&m_channel, &QuickActionChannel::activationRequested, this, [this] {
        if (QQuickWindow *w = quickWindow()) {
            w->show();
            w->raise();
            w->requestActivate();
        }
    });

    m_sceneDelegate.window = &m_window;
    m_sceneDelegate.willConnect(true, SceneDelegate::ConnectionOptions { m_options.quickAction });
    m_window.makeKeyAndVisible();
    // Probed off the main thread once the window is drawn, so a slow session
    // bus never holds it up.
    m_afterFirstFrame.run([this] { m_userNotifications.probe(); });
    // Whether the desktop has a browser and a mail program, asked once the
    // window is drawn, so that the menu's actions find the answers ready.
    m_afterFirstFrame.run([this] { m_urlOpener.prefetch(); });

    if (!m_options.screenshotFile.isEmpty()) {
        connect(this, &DesktopApp::firstFrameSwapped, this, [this] {
            if (m_options.screenshotDelaySeconds >= 0) {
                const auto delay = static_cast<int>(m_options.screenshotDelaySeconds * 1000.0);
                QTimer::singleShot(delay, this, &DesktopApp::takeScreenshot);
            } else {
                whenStill([this] { takeScreenshot(); });
            }
        });
    }
    return true;
}

bool DesktopApp::save(const QString &file)
{
    QQuickWindow *quick = quickWindow();
    const QImage image = quick ? quick->grabWindow() : QImage();
    QDir().mkpath(QFileInfo(file).absolutePath());
    if (image.isNull() || !image.save(file, "PNG")) {
        QTextStream(stderr) << "corvella: could not save a screenshot to " << file << '\n';
        m_exitStatus = 1;
        return false;
    }
    QTextStream(stdout) << QFileInfo(file).absoluteFilePath() << '\n';
    return true;
}

void DesktopApp::takeScreenshot()
{
    save(m_options.screenshotFile);
    QCoreApplication::exit(m_exitStatus);
}

void DesktopApp::takeScreenshots()
{
    // One step per screen, each given time to settle before it is saved.
    const QDir dir(m_options.screenshotsDir);
    auto file = [dir](const QString &name) { return dir.filePath(name + QStringLiteral(".png")); };
    QStringList extra = m_catalogue.identifiers();
    for (const char *known : { screens::home, screens::leftMenu, screens::onboarding })
        extra.removeAll(QString::fromLatin1(known));

    std::vector<std::function<void()>> steps;
    steps.emplace_back([this, file] { save(file(QString::fromLatin1(screens::onboarding))); });
    steps.emplace_back([this] { m_homeRoot.setHomeRoot(); });
    steps.emplace_back([this, file] { save(file(QString::fromLatin1(screens::home))); });
    steps.emplace_back([this] {
        if (auto *container = qobject_cast<SideMenuContainer *>(m_window.rootViewController()))
            container->showLeftView(false);
    });
    steps.emplace_back([this, file] { save(file(QString::fromLatin1(screens::leftMenu))); });
    // Both limit pickers, opened from the menu as a user would.
    struct Picker
    {
        int row;
        const char *name;
    };
    for (const Picker picker : { Picker { 1, "MaximumTipPicker" }, Picker { 2, "MaximumSplitPicker" } }) {
        steps.emplace_back([this, row = picker.row] {
            auto *container = qobject_cast<SideMenuContainer *>(m_window.rootViewController());
            if (auto *menu = container ? qobject_cast<LeftmenuVC *>(container->leftController()) : nullptr)
                menu->didSelectRow(0, row);
        });
        steps.emplace_back([this, file, name = picker.name] {
            save(file(QString::fromLatin1(name)));
            m_presenter.dismissModalScreen();
        });
    }
    steps.emplace_back([this] {
        if (auto *container = qobject_cast<SideMenuContainer *>(m_window.rootViewController()))
            container->hideLeftView(false);
    });
    for (const QString &identifier : extra) {
        steps.emplace_back([this, identifier] {
            auto *container = qobject_cast<SideMenuContainer *>(m_window.rootViewController());
            if (ScreenController *screen = m_catalogue.instantiate(identifier, m_services); screen && container)
                container->centerController()->pushViewController(screen, false);
        });
        steps.emplace_back([this, file, identifier] {
            save(file(identifier));
            if (auto *container = qobject_cast<SideMenuContainer *>(m_window.rootViewController()))
                container->centerController()->popViewController(false);
        });
    }
    m_screenshotSteps = std::move(steps);
    runScreenshotStep(0);
}

void DesktopApp::runScreenshotStep(std::size_t index)
{
    if (index >= m_screenshotSteps.size()) {
        QCoreApplication::exit(m_exitStatus);
        return;
    }
    m_screenshotSteps[index]();
    whenStill([this, index] { runScreenshotStep(index + 1); });
}

void DesktopApp::whenStill(std::function<void()> next, const QImage &previous, int tries)
{
    QTimer::singleShot(stillCheckMilliseconds, this, [this, next = std::move(next), previous, tries]() mutable {
        QQuickWindow *quick = quickWindow();
        QImage current = quick ? quick->grabWindow() : QImage();
        if ((!previous.isNull() && current == previous) || current.isNull() || tries >= stillCheckTries) {
            if (tries >= stillCheckTries)
                qCWarning(lcShell) << "the window did not hold still; saving it as it is";
            next();
            return;
        }
        whenStill(std::move(next), current, tries + 1);
    });
}

} // namespace corvella
