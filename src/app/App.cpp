#include "app/App.h"

#include "app/ScreenshotTour.h"
#include "core/MemorySettingsBackend.h"
#include "core/SettingsKeys.h"
#include "corvella/BuildConfig.h"
#include "platform/ReviewRequests.h"
#include "platform/qt/FileReplacement.h"
#include "platform/qt/JsonSettingsBackend.h"
#include "screens/menu/FeedbackMail.h"
#include "themes/ThemeChoice.h"

#include <QFile>
#include <QGuiApplication>
#include <QIcon>
#include <QLoggingCategory>
#include <QQuickWindow>
#include <QStandardPaths>
#include <QtQml/qqmlextensionplugin.h>

Q_IMPORT_QML_PLUGIN(Corvella_UiPlugin)
Q_IMPORT_QML_PLUGIN(Corvella_AppPlugin)
Q_IMPORT_QML_PLUGIN(Corvella_HomePlugin)
Q_IMPORT_QML_PLUGIN(Corvella_ThemesPlugin)
Q_IMPORT_QML_PLUGIN(Corvella_MenuPlugin)
Q_IMPORT_QML_PLUGIN(Corvella_OnboardingPlugin)

Q_LOGGING_CATEGORY(lcApp, "corvella.app")

namespace corvella {
namespace {

constexpr auto mainQml = "qrc:/Corvella/App/Main.qml";
constexpr auto iconResource = ":/Corvella/App/icon.svg";

QString dataFile(const QString &name)
{
    return QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) + QStringLiteral("/corvella/") + name;
}

// The desktop entry needs the icon as a file; the program carries it as a resource.
QString iconFilePath()
{
    return dataFile(QStringLiteral("corvella.svg"));
}

void writeIconFile()
{
    QFile icon(QString::fromLatin1(iconResource));
    if (!icon.open(QIODevice::ReadOnly) || !replaceFileContent(iconFilePath(), icon.readAll()))
        qCWarning(lcApp) << "the icon could not be written for the launcher entry:" << iconFilePath();
}

// The build's own launcher entry, with every translation and the quick actions.
QString ownDesktopEntry()
{
    QFile entry(QStringLiteral(":/Corvella/App/") + QString::fromUtf8(build::appId) + QStringLiteral(".desktop"));
    if (!entry.open(QIODevice::ReadOnly)) {
        qCWarning(lcApp) << "the build's desktop entry is missing from the resources";
        return {};
    }
    return QString::fromUtf8(entry.readAll());
}

} // namespace

App::App(LaunchOptions options, const QLocale &language, QObject *parent)
    : QObject(parent)
    , m_options(std::move(options))
    , m_language(language)
    , m_fileBackend(m_options.screenshotsDir.isEmpty()
              ? std::make_shared<JsonSettingsBackend>(JsonSettingsBackend::defaultFilePath())
              : nullptr)
    , m_settings(
          m_fileBackend ? std::shared_ptr<SettingsBackend>(m_fileBackend) : std::make_shared<MemorySettingsBackend>())
    , m_presenter(m_mail)
    , m_reviewPrompt(ReviewQuota(m_settings), m_urlOpener, QUrl(QString::fromStdString(build::reviewPageURL())))
    , m_quickActions({ DesktopEntryQuickActions::defaultFilePath(QString::fromUtf8(build::appId)),
          QCoreApplication::applicationFilePath(), m_options.screenshotsDir.isEmpty() ? iconFilePath() : QString(),
          ownDesktopEntry(), DesktopEntryQuickActions::defaultInstalledFolders() })
    , m_appServices(LocalAppServices::defaultAnalyticsFile())
    , m_services { m_mainQueue, m_theme, m_settings, m_window, m_presenter, m_urlOpener, m_reviewPrompt, m_quickActions,
        m_appServices, m_userNotifications, m_device, m_mail, [this] { FeedbackMail(m_services).compose(); } }
    , m_quickActionRouter(m_mainQueue)
    , m_channel(QuickActionChannel::serverName(settingsFile()))
    , m_shell(m_services, m_presenter, m_reviewPrompt, m_options.pad)
{
    m_presenter.setLayoutWindow(&m_window);
}

App::~App()
{
    // The views go before the screens they show.
    const auto roots = m_engine.rootObjects();
    for (QObject *root : roots)
        delete root;
}

QString App::settingsFile() const
{
    return m_fileBackend ? m_fileBackend->filePath() : QString();
}

QQuickWindow *App::quickWindow() const
{
    const auto roots = m_engine.rootObjects();
    return roots.isEmpty() ? nullptr : qobject_cast<QQuickWindow *>(roots.first());
}

int App::exitStatus() const
{
    return m_tour ? m_tour->exitStatus() : 0;
}

bool App::start()
{
    // The settings: a fresh profile gets its defaults; a theme asked for on
    // the command line is stored as if chosen on the theme screen.
    m_appServices.configure();
    seedLaunchDefaults(m_settings);
    if (m_options.theme)
        storeThemeChoice(m_settings, *m_options.theme);

    // The language, and its direction, before the first word is made.
    m_translations.emplace(m_language);

    // The window, and in it the first page: the calculator for a returning
    // user, the onboarding (made only then) on the very first start.
    if (!loadWindow())
        return false;
    showFirstPage();

    // The quick actions, offered once the calculator has been shown before:
    // the launcher entry is checked and written once the window is drawn.
    if (m_settings.valueForKey(keys::isWelcom))
        m_afterFirstFrame.run([this] { offerQuickActions(); });

    if (!m_options.screenshotsDir.isEmpty()) {
        m_tour->tour(m_options.screenshotsDir);
        return true;
    }

    // Later launches' quick actions (heard once the window is drawn), and the
    // one this launch was asked for.
    answerLaterLaunches();
    if (m_options.quickAction && m_settings.boolForKey(keys::isWelcom))
        m_quickActionRouter.route(*m_options.quickAction);

    // Once the window is drawn: the remote configuration and the desktop's answers.
    m_remoteConfig.fetchRemoteConfig();
    startDesktopServices();

    if (!m_options.screenshotFile.isEmpty()) {
        connect(this, &App::firstFrameSwapped, this,
            [this] { m_tour->picture(m_options.screenshotFile, m_options.screenshotDelaySeconds); });
    }
    return true;
}

void App::showFirstPage()
{
    // The menu's drawer is made once the window has drawn the calculator.
    connect(&m_shell, &AppShell::calculatorRequested, this,
        [this] { m_afterFirstFrame.run([this] { m_shell.prepareSideMenu(); }); });
    // The window has told the model its real size by now (Main.qml), so the
    // first page is laid out for the window as the desktop made it. And the
    // calculator's page goes into a complete window: made while the window is
    // being created, its amount field and the page hand the keyboard to each
    // other without end (Qt 6.4).
    if (m_settings.boolForKey(keys::isWelcom))
        m_shell.showCalculator();
    else
        m_shell.showOnboarding();
}

bool App::loadWindow()
{
    // In front means the application is the active one, not merely shown:
    // a minimised window asks for no review.
    m_window.setApplicationActive(QGuiApplication::applicationState() == Qt::ApplicationActive);
    connect(qGuiApp, &QGuiApplication::applicationStateChanged, this,
        [this](Qt::ApplicationState state) { m_window.setApplicationActive(state == Qt::ApplicationActive); });
    AppShell::attach(m_engine, m_shell);
    // Static QML modules live under qrc:/<URI path>; Qt 6.4 does not look there by itself.
    m_engine.addImportPath(QStringLiteral("qrc:/"));
    bool failed = false;
    connect(&m_engine, &QQmlApplicationEngine::objectCreationFailed, this, [&failed] { failed = true; });
    m_engine.load(QUrl(QString::fromLatin1(mainQml)));
    QQuickWindow *quick = quickWindow();
    if (failed || !quick)
        return false;
    m_window.setShown(quick->isVisible());
    connect(quick, &QWindow::visibleChanged, this, [this](bool shown) { m_window.setShown(shown); });
    connect(quick, &QQuickWindow::frameSwapped, this, &App::firstFrameSwapped, Qt::SingleShotConnection);
    connect(this, &App::firstFrameSwapped, this, [this] {
        qCDebug(lcApp) << "first frame";
        m_afterFirstFrame.open();
    });
    // Drawn from its SVG at every size the desktop asks for: not on the way
    // to the first frame.
    m_afterFirstFrame.run([] { QGuiApplication::setWindowIcon(QIcon(QString::fromLatin1(iconResource))); });
    m_tour = std::make_unique<ScreenshotTour>([this] { return quickWindow(); }, m_shell);
    return true;
}

void App::offerQuickActions()
{
    if (m_options.screenshotsDir.isEmpty())
        writeIconFile();
    m_quickActions.setShortcutItems(QuickActionRouter::items());
}

void App::answerLaterLaunches()
{
    // Listening waits for the first frame: a launch in the meantime starts
    // a window of its own, as it would before this one was started.
    m_afterFirstFrame.run([this] {
        if (m_channel.listen())
            qCInfo(lcApp) << "answering quick actions from later launches";
        else
            qCWarning(lcApp) << "another Corvella answers quick actions for these settings";
    });
    connect(&m_channel, &QuickActionChannel::quickActionReceived, this, [this](const QString &type) {
        const bool handled = m_quickActionRouter.route(type);
        qCInfo(lcApp).noquote() << "quick action" << type << (handled ? "handled" : "not handled");
    });
    connect(&m_channel, &QuickActionChannel::activationRequested, this, [this] {
        if (QQuickWindow *w = quickWindow()) {
            w->show();
            w->raise();
            w->requestActivate();
        }
    });
    // A quick action goes to the calculator on screen, if there is one.
    connect(&m_quickActionRouter, &QuickActionRouter::quickActionArrived, this, [this](const QString &type) {
        if (Calculator *calculator = m_shell.calculator())
            calculator->handleQuickAction(type);
    });
}

void App::startDesktopServices()
{
    // Probed off the main thread once the window is drawn, so a slow session
    // bus never holds it up.
    m_afterFirstFrame.run([this] { m_userNotifications.probe(); });
    // Whether the desktop has a browser and a mail program, asked once the
    // window is drawn, so that the menu's actions find the answers ready.
    m_afterFirstFrame.run([this] { m_urlOpener.prefetch(); });
}

} // namespace corvella
