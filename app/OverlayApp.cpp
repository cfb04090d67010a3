#include "OverlayApp.h"

#include "AppLog.h"
#include "Autostart.h"
#include "CloseHint.h"
#include "DiagnosticsLines.h"
#include "FloaterView.h"
#include "LaunchSwitches.h"
#include "LyricsService.h"
#include "OverlayFont.h"
#include "OverlayMenu.h"

#include <QApplication>
#include <QFontDatabase>
#include <QMessageBox>
#include <QScreen>

#ifdef __GLIBC__
#include <malloc.h>
#endif

namespace {

// When the menu-open probe begins after launch.
constexpr int menuProbeDelayMs = 3000;

// The demo's panel is an ordinary window on X11, so that a screen recorder sees it. A layer
// surface stays one: an ordinary window on a tiling compositor would take half the screen, and a
// recording of the output has the layer surfaces in it.
FloaterPanel::Surface panelSurface(bool demo, DisplayPath::Path path)
{
    if (path == DisplayPath::Path::layerShell)
        return FloaterPanel::Surface::layer;
    return demo ? FloaterPanel::Surface::ordinary : FloaterPanel::Surface::floating;
}

void giveBackFreedMemory()
{
#ifdef __GLIBC__
    malloc_trim(0);
#endif
}

} // namespace

OverlayApp::OverlayApp(const QProcessEnvironment& environment, DisplayPath::Choice display, QObject* parent)
    : QObject(parent)
    , m_environment(environment)
    , m_display(std::move(display))
    , m_settings(OverlaySettings::user())
    , m_services(m_settings)
    , m_capture(AudioBeat::shared(), m_settings.player().toStdString())
    , m_demoSettings(DemoSettings::read(environment))
    , m_demo(DemoServices::create(m_demoSettings, AudioBeat::shared()))
    , m_model(modelServices())
    , m_corrections(m_model, lyricsService(), m_demo ? m_demo->lyricsChoices() : m_services.lyricsChoices(),
                    m_demo ? LyricsFolders::Source(m_demo->lyricsFolders()) : m_services.lyricsFolders())
    , m_dialogs(m_model, m_corrections, lyricsService(), m_settings)
    , m_recorder(m_model, m_settings, m_capture)
    , m_actions(m_settings, m_model, m_corrections)
    , m_shortcut(m_settings)
{
}

OverlayApp::~OverlayApp()
{
    terminate();
}

PlayerModel::Services OverlayApp::modelServices()
{
    PlayerModel::Services services = m_services.overlayServices(m_capture);
    services.beat = &AudioBeat::shared();
    return m_demo ? m_demo->services(services) : services;
}

LyricsService& OverlayApp::lyricsService()
{
    return m_demo ? m_demo->lyricsService() : LyricsService::shared();
}

bool OverlayApp::launch(RemoteControl& remote)
{
    m_recorder.begin();
    m_recorder.append(Diagnostics::displayLine(DisplayPath::describe(m_display)));
    // Nothing on Linux keeps a background process from being scheduled: no activity to begin. The
    // panel sets its own cursors (FloaterPanel), whether or not it is focused.
    if (!buildPanel())
        return false;
    buildDemoBackdrop();
    connectActions();
    buildOverlayMenu(m_contextMenu, m_actions);
    m_tray = std::make_unique<TrayItem>([this](QMenu& menu) { buildOverlayMenu(menu, m_actions); });
    for (QMenu* menu : {&m_contextMenu, &m_tray->menu()})
        connect(menu, &QMenu::aboutToShow, this, [this] { m_actions.command(OverlayActions::Command::toggleLogin).setChecked(Autostart::isEnabled()); });
    if (!QSystemTrayIcon::isSystemTrayAvailable())
        qCInfo(appLog) << "no system tray on this desktop: the panel's right-click menu and Alt+Super+L reach every setting; "
                          "tunewisp --click-through off takes clicks again";
    connect(&m_shortcut, &GlobalShortcut::pressed, this, &OverlayApp::toggleVisible);
    m_shortcut.bind(LaunchSwitches::waylandSession(m_environment));
    // The close button.
    connect(&m_model, &PlayerModel::closeRequested, this, [this] {
        m_recorder.append(QStringLiteral("ACTION close (floater button)\n"));
        m_controller->hide();
    });
    // The bridge may move to another player (automatic, "any", a choice in the menu); the beat
    // bars follow whichever it follows.
    const auto followBridge = [this] {
        if (const QString name = m_model.followedName(); !name.isEmpty())
            m_capture.follow(name.toStdString());
    };
    for (const auto changed : {&PlayerModel::stateChanged, &PlayerModel::trackChanged, &PlayerModel::playerNameChanged})
        connect(&m_model, changed, this, followBridge);
    m_model.start();
    if (LaunchSwitches::forceHover(m_environment))
        m_model.setHovering(true);
    if (m_settings.visible())
        m_controller->show();
    m_recorder.watch(*m_panel, *m_controller);
    // The self-test, when asked for.
    if (LaunchSwitches::selfTest(m_environment))
        m_recorder.startSelfTest();
    else if (LaunchSwitches::menuProbe(m_environment))
        QTimer::singleShot(menuProbeDelayMs, this, [this] { m_recorder.runMenuProbe(m_contextMenu, m_panel->geometry().center()); });

    connect(&remote, &RemoteControl::showRequested, m_controller.get(), &PanelController::show);
    connect(&remote, &RemoteControl::hideRequested, m_controller.get(), &PanelController::hide);
    connect(&remote, &RemoteControl::toggleRequested, this, &OverlayApp::toggleVisible);
    connect(&remote, &RemoteControl::quitRequested, qApp, &QCoreApplication::quit);
    connect(&remote, &RemoteControl::clickThroughRequested, this, &OverlayApp::requestClickThrough);
    // After the call's answer: the caller waits for it.
    connect(&remote, &RemoteControl::preferencesRequested, this, &OverlayApp::openPreferences, Qt::QueuedConnection);
    remote.answerFollowedPlayer([this] { return m_model.followedName(); });
    return true;
}

void OverlayApp::terminate()
{
    if (std::exchange(m_terminated, true))
        return;
    if (m_geometry)
        m_geometry->flush();
    m_recorder.stop();
    m_capture.stopNow();
    // The sound server's stream goes before the application object does.
    if (m_demo)
        m_demo->player().shutdown();
    m_shortcut.release();
    m_dialogs.close();
    m_preferences.reset();
}

bool OverlayApp::buildPanel()
{
    m_panel = std::make_unique<FloaterPanel>(panelSurface(LaunchSwitches::demo(m_environment), m_display.path));
    m_controller = std::make_unique<PanelController>(*m_panel, m_model, m_settings);
    m_geometry = std::make_unique<PanelGeometry>(*m_panel, m_settings);
    m_geometry->place();
    connect(m_controller.get(), &PanelController::shownChanged, &m_actions, &OverlayActions::setShown);

    connect(&m_panelRequests, &PanelRequests::moveRequested, m_panel.get(), &FloaterPanel::startMove);
    connect(&m_panelRequests, &PanelRequests::hoverReported, m_panel.get(), &FloaterPanel::reportHover);
    connect(&m_panelRequests, &PanelRequests::closeHintRequested, m_panel.get(), [this](bool shown) {
        m_panel->showHint(shown ? closeHint(m_shortcut.kind(), m_settings.hotKey()) : QString());
    });
    const QList<QQmlError> errors = FloaterView::load(*m_panel, {m_model, m_panelRequests, m_settings});
    for (const QQmlError& error : errors) {
        qCCritical(appLog).noquote() << "the panel's views could not be made:" << error.toString();
        m_recorder.append(Diagnostics::viewsErrorLine(error.toString()));
    }
    if (!errors.isEmpty())
        return false;

    // The frame probe draws every frame and notes when each was drawn, so the self-test can tell
    // whether frames keep coming while a menu is open.
    if (LaunchSwitches::frameProbe(m_environment)) {
        connect(m_panel.get(), &QQuickWindow::frameSwapped, this, [this] {
            m_model.setLastProbe(wallClockNow());
            m_panel->update();
        });
    }
    connect(m_panel.get(), &FloaterPanel::contextMenuRequested, this, [this](const QPoint& at) { m_panel->openMenu(m_contextMenu, at); });
    return true;
}

void OverlayApp::buildDemoBackdrop()
{
    if (!m_demoSettings.backdrop)
        return;
    QScreen* screen = m_panel->screen() ? m_panel->screen() : QGuiApplication::primaryScreen();
    if (!screen)
        return;
    m_demoBackdrop = std::make_unique<DemoBackdrop>(*m_demoSettings.backdrop, screen, DemoBackdrop::loadPicture(m_demoSettings.backdropImage));
    m_demoBackdrop->show();
    m_demoBackdrop->raise();
    // The panel stays above the backdrop; it comes to the front when it is shown.
    m_panel->setFlag(Qt::WindowStaysOnTopHint, true);
}

void OverlayApp::connectActions()
{
    using Command = OverlayActions::Command;
    connect(&m_actions, &OverlayActions::chosen, &m_recorder, [this](const QString& name, const QString& value) {
        m_recorder.action(name, value.isEmpty() ? std::nullopt : std::optional(value));
    });
    const auto on = [this](Command command, auto slot) { connect(&m_actions.command(command), &QAction::triggered, this, slot); };
    on(Command::toggleVisible, [this] { toggleVisible(); });
    on(Command::chooseLyrics, [this] { m_dialogs.chooseLyrics(); });
    on(Command::syncLyrics, [this] { m_dialogs.syncLyrics(); });
    on(Command::saveLyrics, [this] { m_dialogs.saveLyrics(); });
    on(Command::publishLyrics, [this] { m_dialogs.publishLyrics(); });
    on(Command::reportLyrics, [this] { m_dialogs.reportLyrics(); });
    on(Command::resetPosition, [this] { m_geometry->moveToBottomCenter(); });
    on(Command::resetSize, [this] { m_geometry->resetSize(); });
    on(Command::preferences, [this] { openPreferences(); });
    on(Command::openAutomationSettings, [this] { openAutomationSettings(); });
    on(Command::toggleLogin, [this] { toggleLogin(); });
    // Stamps not saved are asked about first.
    on(Command::quit, [this] {
        if (m_dialogs.mayQuit())
            QCoreApplication::quit();
    });
}

void OverlayApp::toggleVisible()
{
    m_recorder.action(QStringLiteral("toggleVisible"));
    m_controller->toggle();
}

void OverlayApp::requestClickThrough(const QString& word)
{
    if (const std::optional<bool> on = LaunchSwitches::clickThroughAfter(word, m_settings.clickThrough())) {
        m_recorder.action(QStringLiteral("clickThrough"), word);
        m_settings.setClickThrough(*on);
    }
}

void OverlayApp::toggleLogin()
{
    if (const std::optional<QString> error = Autostart::setEnabled(!Autostart::isEnabled(), QCoreApplication::applicationFilePath()))
        m_recorder.append(Diagnostics::loginItemErrorLine(*error));
    // The item shows what the file says, also when it could not be changed.
    m_actions.command(OverlayActions::Command::toggleLogin).setChecked(Autostart::isEnabled());
}

void OverlayApp::openPreferences()
{
    if (!m_preferences) {
        QAction& login = m_actions.command(OverlayActions::Command::toggleLogin);
        login.setChecked(Autostart::isEnabled());
        QStringList families;
        for (const QString& family : QFontDatabase::families()) {
            if (!QFontDatabase::isPrivateFamily(family))
                families.append(family);
        }
        m_preferences = std::make_unique<PreferencesWindow>(Preferences::Services{
            .settings = m_settings,
            .model = m_model,
            .openAtLogin = login,
            .hotKey = m_shortcut,
            .lyrics = lyricsService(),
            .fontFamilies = families,
            .ownFontFamily = OverlayFont::family(),
        });
        // Closed, it goes, and so does the heap its views took (glibc keeps freed memory for the
        // process unless asked; about 3 MiB here), so the overlay is hardly larger than before it
        // opened (bench/preferences-memory; kept, the window would hold 6 MiB more).
        connect(m_preferences.get(), &PreferencesWindow::closed, this, [this] {
            connect(m_preferences.get(), &QObject::destroyed, this, [] { QTimer::singleShot(0, &giveBackFreedMemory); });
            m_preferences.release()->deleteLater();
        });
    }
    if (!m_preferences->open()) {
        m_preferences.reset();
        QMessageBox::warning(nullptr, QStringLiteral("Tunewisp"), tr("The Preferences could not be opened. The reason is in the log."));
    }
}

// Where the player refused to be controlled: the platform's settings for allowing it.
void OverlayApp::openAutomationSettings()
{
    QMessageBox::information(nullptr, QStringLiteral("Tunewisp"),
                             tr("Tunewisp may not control the music player. Allow it in System Settings › Privacy & Security › Automation."));
}
