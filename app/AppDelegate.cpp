/*
 * Ties the lyrics panel to the model, the menus, the hot keys, the command line's requests and the
 * settings. launch builds the panel first, since the later connections, show and the timers all
 * use it, and starts the model once its signals are connected. Both menus are filled by fillMenu
 * from a snapshot of the current state, and what the user picks comes back through act. User
 * moves, finished animations and screen changes end in storeFrame, which saves the geometry.
 * terminate flushes a pending save and stops the timers and the capture while the application
 * object still exists.
 */
#include "AppDelegate.h"

#include "AppLog.h"
#include "Autostart.h"
#include "DesktopNotification.h"
#include "DiagnosticsLines.h"
#include "FloaterView.h"
#include "GeometryText.h"
#include "LaunchSwitches.h"
#include "LyricsService.h"
#include "MenuRendering.h"
#include "ModelFields.h"
#include "PanelPlacement.h"
#include "PanelSettings.h"
#include "PlayerBridgeFactory.h"
#include "RecordCadence.h"
#include "ScreenLayouts.h"
#include "SelfTest.h"
#include "StateRecord.h"
#include "StatusMenu.h"
#include "VersionText.h"
#include "X11Desktop.h"

#include <QApplication>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QMenu>
#include <QMessageBox>
#include <QVariantAnimation>
#include <QEventLoop>
#include <QScreen>

namespace {

// show and hide write this flag, and launch reads it to decide whether the panel appears at start.
const QString visibleKey = QStringLiteral("visible");

// The menu-open probe: when it begins after launch, how long it holds a menu open, and how long
// each of its slices lasts.
constexpr int menuProbeDelayMs = 3000;
// With slices of 1000 ms, six seconds give about six age lines in the log.
constexpr double menuProbeSeconds = 6;
constexpr int menuProbeSliceMs = 1000;

// Long enough to read how to leave click-through, and to copy the command.
constexpr std::chrono::milliseconds clickThroughNoticeLifetime{10000};

} // namespace

// Members are initialised in the order the header declares them, whatever the order here.
// modelServices reads m_services, m_capture and m_demo, so those must stay declared before
// m_model, and m_corrections after it.
AppDelegate::AppDelegate(const QProcessEnvironment& environment, QObject* parent)
    : QObject(parent)
    , m_environment(environment)
    , m_capture(AudioBeat::shared(), followedPlayer(m_settings).toStdString())
    , m_demoSettings(DemoSettings::read(environment))
    , m_demo(DemoServices::create(m_demoSettings, AudioBeat::shared()))
    , m_model(modelServices())
    , m_corrections(m_model, LyricsService::shared(), m_services.lyricsChoices(), m_services.songOffsets(), m_services.lyricsFolders())
    , m_clickThrough(PlayerSettings::readFlag(m_settings.value(PanelSettings::clickThroughKey), false))
{
}

AppDelegate::~AppDelegate()
{
    // Covers the paths on which nobody called terminate before; after an earlier call this one
    // returns at once.
    terminate();
}

PlayerModel::Services AppDelegate::modelServices()
{
    PlayerModel::Services services = m_services.services(&m_capture);
    services.beat = &AudioBeat::shared();
    // The demo is handed the complete ordinary set and returns the set the model will use. Without
    // demo mode m_demo is null and the ordinary services go through unchanged.
    return m_demo ? m_demo->services(services) : services;
}

bool AppDelegate::launch(RemoteControl& remote)
{
    // The log starts before the panel is built because buildPanel already appends a line to it for
    // each view error.
    m_log.start(wallClockNow());
    // Nothing on Linux keeps a background process from being scheduled: no activity to begin. The
    // panel sets its own cursors (FloaterPanel), whether or not it is focused.
    if (!buildPanel())
        return false;
    buildDemoBackdrop();
    m_tray = std::make_unique<TrayItem>([this](QMenu& menu) { fillMenu(menu); });
    if (!QSystemTrayIcon::isSystemTrayAvailable())
        qCInfo(appLog) << "no system tray on this desktop: the panel's right-click menu and Alt+Super+L reach every setting; "
                          "tunewisp --click-through off takes clicks again";
    // A key another program holds stays with it; the menus still toggle the panel. On Wayland
    // the portal's shortcut comes first: an X11 grab there only hears keys while we have the focus.
    connect(&m_hotKey, &X11HotKey::pressed, this, &AppDelegate::toggleVisible);
    if (LaunchSwitches::waylandSession(m_environment)) {
        m_portalKey = std::make_unique<PortalHotKey>(QDBusConnection::sessionBus());
        connect(m_portalKey.get(), &PortalHotKey::pressed, this, &AppDelegate::toggleVisible);
        // The portal's answer comes as a signal, so the X11 key is tried only after a refusal.
        // Both keys lead to toggleVisible: holding both at once could toggle twice on one press.
        connect(m_portalKey.get(), &PortalHotKey::registered, this, [this](bool bound, const QString& reason) {
            if (bound)
                return;
            qCInfo(appLog).noquote() << "the desktop portal gave no global shortcut:" << reason;
            registerX11Key();
        });
        // Registered only after both connections stand, so that neither the answer nor a first
        // press can go unheard.
        m_portalKey->registerKey();
    } else {
        registerX11Key();
    }
    // The close button.
    connect(&m_model, &PlayerModel::closeRequested, this, [this] {
        m_log.append(QStringLiteral("ACTION close (floater button)\n"));
        hide();
    });
    // The bridge may move to another player (automatic, "any", a choice in the menu); the beat
    // bars follow whichever it follows.
    PlayerBridge& bridge = m_services.services().bridge;
    // An empty name means the bridge follows no player at the moment; the capture then keeps the
    // player it had instead of being sent to a nameless one.
    const auto followBridge = [this, &bridge] {
        if (const QString name = bridge.followedName(); !name.isEmpty())
            m_capture.follow(name.toStdString());
    };
    // These three model signals serve as the occasions to ask the bridge again whom it follows.
    // They are connected before m_model.start(), so changes made while starting count too.
    for (const auto changed : {&PlayerModel::stateChanged, &PlayerModel::trackChanged, &PlayerModel::playerNameChanged})
        connect(&m_model, changed, this, followBridge);
    m_model.start();
    if (LaunchSwitches::forceHover(m_environment))
        m_model.setHovering(true);
    if (LaunchSwitches::showAtLaunch(m_settings.value(visibleKey)))
        show();
    m_diagnosticsTimer.setInterval(Diagnostics::recordTick);
    connect(&m_diagnosticsTimer, &QTimer::timeout, this, &AppDelegate::writeDiagnostics);
    m_diagnosticsTimer.start();
    // The self-test, when asked for.
    if (LaunchSwitches::selfTest(m_environment))
        startSelfTest();
    else if (LaunchSwitches::menuProbe(m_environment))
        QTimer::singleShot(menuProbeDelayMs, this, &AppDelegate::runMenuProbe);

    // Connected last, when the panel exists: show, hide and setClickThrough use m_panel without
    // checking it, and it is null until buildPanel has run.
    connect(&remote, &RemoteControl::showRequested, this, &AppDelegate::show);
    connect(&remote, &RemoteControl::hideRequested, this, &AppDelegate::hide);
    connect(&remote, &RemoteControl::toggleRequested, this, &AppDelegate::toggleVisible);
    connect(&remote, &RemoteControl::quitRequested, qApp, &QCoreApplication::quit);
    connect(&remote, &RemoteControl::clickThroughRequested, this, &AppDelegate::requestClickThrough);
    remote.answerFollowedPlayer([&bridge] { return bridge.followedName(); });
    return true;
}

void AppDelegate::registerX11Key()
{
    if (!m_hotKey.registerKey())
        qCInfo(appLog) << "Alt+Super+L is not available as a global hot key here; tunewisp --toggle does the same";
}

void AppDelegate::terminate()
{
    // std::exchange sets the flag and returns its old value, so the first call passes and each
    // later one, such as the destructor's, returns here.
    if (std::exchange(m_terminated, true))
        return;
    // A running timer means the panel moved less than 300 ms ago and its place is not written yet.
    // The save is done now, as the timer will not fire once the event loop has ended.
    if (m_storeFrameSoon.isActive()) {
        m_storeFrameSoon.stop();
        storeFrame();
    }
    m_diagnosticsTimer.stop();
    m_selfTestTimer.stop();
    m_capture.stopNow();
    // The sound server's stream goes before the application object does.
    if (m_demo)
        m_demo->player().shutdown();
    m_hotKey.unregisterKey();
    // A window goes before the application object does.
    m_chooser.reset();
}

// The key under which a panel position is remembered. It is made from the name and full geometry
// of each screen, while screenAreas gives the available geometry, which leaves out desktop bars,
// for placing the panel.
QString AppDelegate::screenLayout() const
{
    QList<ScreenLayouts::Screen> screens;
    for (const QScreen* screen : QGuiApplication::screens())
        screens.append({screen->name(), screen->geometry()});
    return ScreenLayouts::layoutKey(screens);
}

// The primary screen comes first, so the order matters to whoever places the panel by this list.
// The loop skips it to keep it from appearing twice. Without any screen the list is empty.
QList<QRect> AppDelegate::screenAreas() const
{
    QList<QRect> areas;
    if (QScreen* primary = QGuiApplication::primaryScreen())
        areas.append(primary->availableGeometry());
    for (QScreen* screen : QGuiApplication::screens()) {
        if (screen != QGuiApplication::primaryScreen())
            areas.append(screen->availableGeometry());
    }
    return areas;
}

// Makes the panel, gives it its saved mode, size and place, then loads the views into it. On a
// view error it returns false before the hover, menu and save connections are made, and launch
// gives up.
bool AppDelegate::buildPanel()
{
    m_panel = std::make_unique<FloaterPanel>(LaunchSwitches::demo(m_environment));
    m_panel->setPanelResizeMode(ResizeModes::readResizeMode(m_settings.value(PanelSettings::resizeModeKey)));
    m_panel->setClickThrough(m_clickThrough);
    // A missing or unreadable saved size gives the default. The size is settled before the origin,
    // because the placement needs it to judge where the panel fits.
    const QSize size = PanelSettings::savedSize(m_settings.value(PanelSettings::sizeKey)).value_or(PanelSettings::defaultSize);
    const QStringList layouts = m_settings.value(ScreenLayouts::originsKey).value_or(QVariant()).toStringList();
    const std::optional<QPoint> layoutOrigin = ScreenLayouts::originFor(layouts, screenLayout());
    // The place is looked for in three steps: the one remembered for this screen layout, then the
    // last one saved on whatever layout, then none. initialOrigin receives the result with the
    // size and the screen areas and always yields a point to start at.
    const QPoint origin =
        PanelPlacement::initialOrigin(layoutOrigin ? layoutOrigin : PanelSettings::savedOrigin(m_settings.value(PanelSettings::originKey)), size, screenAreas());
    m_panel->setGeometry(QRect(origin, size));
    // A layout met for the first time keeps the place the panel starts at on it.
    if (!layoutOrigin)
        m_settings.setValue(ScreenLayouts::originsKey, ScreenLayouts::remembered(layouts, screenLayout(), origin));
    watchScreens();

    // The views talk to the panel only through m_panelRequests. These connections come before the
    // load, so a request made while the views are being created already reaches the panel.
    connect(&m_panelRequests, &PanelRequests::moveRequested, m_panel.get(), &FloaterPanel::startMove);
    connect(&m_panelRequests, &PanelRequests::hoverReported, m_panel.get(), &FloaterPanel::reportHover);
    connect(&m_panelRequests, &PanelRequests::hintRequested, m_panel.get(), &FloaterPanel::showHint);
    const QList<QQmlError> errors = FloaterView::load(*m_panel, {m_model, m_panelRequests});
    for (const QQmlError& error : errors) {
        qCCritical(appLog).noquote() << "the panel's views could not be made:" << error.toString();
        m_log.append(Diagnostics::viewsErrorLine(error.toString()));
    }
    if (!errors.isEmpty())
        return false;

    // The signal tells only of later changes, so the same function is also called once by hand for
    // the style the model starts with.
    const auto blurForStyle = [this] { m_panel->setBlurBehind(m_model.style() == FloaterStyle::glass); };
    connect(&m_model, &PlayerModel::styleChanged, this, blurForStyle);
    blurForStyle();

    // The frame probe draws every frame and notes when each was drawn, so the self-test can tell
    // whether frames keep coming while a menu is open.
    if (LaunchSwitches::frameProbe(m_environment)) {
        // Each swapped frame asks for the next one with update(), which keeps the panel drawing
        // without pause. The noted time is what runMenuProbe later compares with the clock.
        connect(m_panel.get(), &QQuickWindow::frameSwapped, this, [this] {
            m_model.setLastProbe(wallClockNow());
            m_panel->update();
        });
    }

    // Hover reports are dropped during click-through. setClickThrough clears the hover state
    // itself when it turns on, as no later report would get through to do it.
    connect(m_panel.get(), &FloaterPanel::hoverChanged, this, [this](bool inside) {
        if (!m_clickThrough)
            m_model.setHovering(inside);
    });
    connect(m_panel.get(), &FloaterPanel::contextMenuRequested, this, [this](const QPoint& at) { contextMenu().popup(at); });
    // A move by the window system comes as a stream of move events: write the file once it settles.
    m_storeFrameSoon.setSingleShot(true);
    // Every user move restarts this single-shot timer. With moves at 0, 100 and 200 ms the
    // settings are written once, at about 500 ms.
    m_storeFrameSoon.setInterval(300);
    connect(&m_storeFrameSoon, &QTimer::timeout, this, &AppDelegate::storeFrame);
    connect(m_panel.get(), &FloaterPanel::frameChangedByUser, &m_storeFrameSoon, qOverload<>(&QTimer::start));
    return true;
}

// One menu, made at the first request and kept; its entries are filled anew each time it is about
// to show. This object is no widget and cannot be the menu's parent, so the destroyed signal
// arranges the deletion instead.
QMenu& AppDelegate::contextMenu()
{
    if (!m_contextMenu) {
        m_contextMenu = new QMenu();
        connect(m_contextMenu, &QMenu::aboutToShow, this, [this] { fillMenu(*m_contextMenu); });
        connect(this, &QObject::destroyed, m_contextMenu, &QObject::deleteLater);
    }
    return *m_contextMenu;
}

void AppDelegate::buildDemoBackdrop()
{
    if (!m_demoSettings.backdrop)
        return;
    // A panel that has no screen yet falls back to the primary one; with neither, no backdrop is
    // made and the rest of the launch goes on.
    QScreen* screen = m_panel->screen() ? m_panel->screen() : QGuiApplication::primaryScreen();
    if (!screen)
        return;
    m_demoBackdrop = std::make_unique<DemoBackdrop>(*m_demoSettings.backdrop, screen, DemoBackdrop::loadPicture(m_demoSettings.backdropImage));
    m_demoBackdrop->show();
    m_demoBackdrop->raise();
    // The panel stays above the backdrop; it comes to the front when it is shown.
    m_panel->setFlag(Qt::WindowStaysOnTopHint, true);
}

void AppDelegate::startSelfTest()
{
    m_selfTestTimer.setInterval(SelfTest::stepIntervalMs);
    // Each tick performs one step and logs its text. The counter goes up after use, so the steps
    // begin at 0, and the timer runs until terminate stops it.
    connect(&m_selfTestTimer, &QTimer::timeout, this, [this] { m_log.append(SelfTest::step(m_model, m_selfTestStep++)); });
    m_selfTestTimer.start();
}

void AppDelegate::runMenuProbe()
{
    // A menu open is a nested event loop: the real menu stays open while the probe runs slices of
    // such a loop and notes after each how long ago the panel last drew a frame.
    m_log.append(SelfTest::probeStartLine());
    QMenu& menu = contextMenu();
    // popup returns at once, unlike exec, which would block here until the menu closed and leave
    // no room for the measuring loop below.
    menu.popup(m_panel->geometry().center());
    const Instant deadline = wallClockNow() + Seconds{menuProbeSeconds};
    while (wallClockNow() < deadline) {
        QEventLoop slice;
        QTimer::singleShot(menuProbeSliceMs, &slice, &QEventLoop::quit);
        slice.exec();
        // Logs the age of the last frame at the end of the slice. The age stays small while frames
        // keep coming and grows by about a second per slice if drawing stalls. The times come from
        // the frame probe in buildPanel, so the figures mean something only with that switch on.
        m_log.append(SelfTest::probeAgeLine((wallClockNow() - m_model.lastProbe()).count()));
    }
    menu.hide();
    m_log.append(SelfTest::probeEndLine());
}

// Saves the place twice: as the general origin, which buildPanel falls back on for an unknown
// layout, and under the key of the present screen layout. Call it only when the panel exists and
// has come to rest.
void AppDelegate::storeFrame()
{
    const QRect frame = m_panel->geometry();
    m_settings.setValue(PanelSettings::sizeKey, GeometryText::fromSize(frame.size()));
    m_settings.setValue(PanelSettings::originKey, GeometryText::fromPoint(frame.topLeft()));
    const QStringList layouts = m_settings.value(ScreenLayouts::originsKey).value_or(QVariant()).toStringList();
    m_settings.setValue(ScreenLayouts::originsKey, ScreenLayouts::remembered(layouts, screenLayout(), frame.topLeft()));
}

void AppDelegate::watchScreens()
{
    m_screensChanged.setSingleShot(true);
    // With an interval of zero the timer fires once the event loop has dealt with the events
    // already waiting. Each further signal restarts it, so a burst of changes ends in one
    // placeForScreens.
    m_screensChanged.setInterval(0);
    connect(&m_screensChanged, &QTimer::timeout, this, &AppDelegate::placeForScreens);
    const auto watch = [this](QScreen* screen) {
        connect(screen, &QScreen::geometryChanged, &m_screensChanged, qOverload<>(&QTimer::start));
        connect(screen, &QScreen::availableGeometryChanged, &m_screensChanged, qOverload<>(&QTimer::start));
    };
    for (QScreen* screen : QGuiApplication::screens())
        watch(screen);
    // A screen plugged in later was not in the loop above, so it gets its own geometry connections
    // here before the placement is scheduled.
    connect(qApp, &QGuiApplication::screenAdded, this, [this, watch](QScreen* screen) {
        watch(screen);
        m_screensChanged.start();
    });
    connect(qApp, &QGuiApplication::screenRemoved, &m_screensChanged, qOverload<>(&QTimer::start));
    connect(qApp, &QGuiApplication::primaryScreenChanged, &m_screensChanged, qOverload<>(&QTimer::start));
}

// A layout seen before puts the panel back where the user left it on that layout; otherwise it
// stays where it is as far as the screens allow.
void AppDelegate::placeForScreens()
{
    const QRect frame = m_panel->geometry();
    const QList<QRect> areas = screenAreas();
    const std::optional<QPoint> saved =
        ScreenLayouts::originFor(m_settings.value(ScreenLayouts::originsKey).value_or(QVariant()).toStringList(), screenLayout());
    // Both branches take the panel's present size and the new screen areas: a remembered place may
    // no longer fit, and an unremembered one may lie on a screen that is gone.
    const QPoint origin = saved ? PanelPlacement::initialOrigin(saved, frame.size(), areas) : PanelPlacement::keptInView(frame, areas);
    // Without a move nothing is written either, so a layout not yet remembered stays so until the
    // next storeFrame.
    if (origin == frame.topLeft())
        return;
    qCInfo(appLog).noquote() << "the screens changed: the panel moves from" << GeometryText::fromPoint(frame.topLeft()) << "to"
                             << GeometryText::fromPoint(origin);
    m_panel->setPosition(origin);
    storeFrame();
}

void AppDelegate::show()
{
    // Raising the number makes a hide still fading out stale: its end callback finds another
    // generation and leaves the window alone.
    ++m_visibilityGeneration;
    m_shown = true;
    m_model.setVisible(true);
    // A panel still fading out is visible, so its opacity is not set back to 0, which would make
    // it flicker when shown again in the middle of the fade.
    if (!m_panel->isVisible()) {
        m_panel->setOpacity(0);
        m_panel->show();
    }
    m_panel->raise();
    m_panel->fadeTo(true);
    m_settings.setValue(visibleKey, true);
}

void AppDelegate::hide()
{
    // Suppose this hide gets number 5. A show during the fade makes the counter 6, and when the
    // fade callback runs, 5 no longer equals 6 and the window stays. m_shown and the model change
    // at once, before the fade is over.
    const qint64 generation = ++m_visibilityGeneration;
    m_shown = false;
    m_model.setVisible(false);
    m_model.setHovering(false);
    // A show during the fade wins: only the fade of the latest hide takes the panel away.
    m_panel->fadeTo(false, [this, generation] {
        if (generation == m_visibilityGeneration)
            m_panel->hide();
    });
    m_settings.setValue(visibleKey, false);
}

void AppDelegate::toggleVisible()
{
    // Logged here and not in act, so that the hot keys and the command line leave the same line as
    // the menu. The choice below goes by m_shown, because during a fade-out the window itself
    // still counts as visible.
    appendAction(MenuAction::toggleVisible);
    m_shown ? hide() : show();
}

void AppDelegate::setClickThrough(bool on)
{
    // Worked out before m_clickThrough is overwritten. Turning on what is already on therefore
    // gives no second explanation, while the other steps are simply repeated.
    const bool turnedOn = on && !m_clickThrough;
    m_clickThrough = on;
    m_settings.setValue(PanelSettings::clickThroughKey, on);
    m_panel->setClickThrough(on);
    if (on)
        m_model.setHovering(false);
    if (turnedOn && !QSystemTrayIcon::isSystemTrayAvailable())
        tellHowToLeaveClickThrough();
}

void AppDelegate::requestClickThrough(const QString& word)
{
    // clickThroughAfter gets the current state so that "toggle" can be turned into on or off. A
    // word it does not know gives no value, and then nothing is logged or changed.
    if (const std::optional<bool> on = LaunchSwitches::clickThroughAfter(word, m_clickThrough)) {
        m_log.append(Diagnostics::actionLine(QStringLiteral("clickThrough"), word));
        setClickThrough(*on);
    }
}

// Without a tray the right-click menu is the only menu, and click-through takes it away.
void AppDelegate::tellHowToLeaveClickThrough()
{
    const QString way = tr("To click the panel again, run: %1").arg(QStringLiteral("tunewisp --click-through off"));
    // The desktop's notification is tried first; only when show returns false do the log and a
    // ten-second notice in the panel carry the same text.
    if (DesktopNotification::show(QDBusConnection::sessionBus(), tr("Clicks now go through the lyrics"), way))
        return;
    qCInfo(appLog).noquote() << "click-through is on." << way;
    // The panel still shows, though it takes no clicks: it says so itself.
    m_model.showNotice(way, clickThroughNoticeLifetime);
}

void AppDelegate::chooseLyrics()
{
    // Checked again although the menu was built with the same question: the song may have changed
    // while the menu was open.
    if (!m_corrections.canChoose())
        return;
    // The window is made once and reused. terminate destroys it early, while the application
    // object that widgets and windows depend on is still there.
    if (!m_chooser)
        m_chooser = std::make_unique<LyricsChooserWindow>(m_model, m_corrections, m_settings);
    if (!m_chooser->open())
        QMessageBox::warning(nullptr, QStringLiteral("Tunewisp"), tr("The lyrics chooser could not be opened. The reason is in the log."));
}

// Never replaces a file unasked: the dialog leaves that question to us, so it is asked the same
// way whatever dialog the desktop provides.
void AppDelegate::saveLyrics()
{
    if (!m_corrections.canSave())
        return;
    // Kept for comparison after the dialog, whose exec runs an event loop in which the model can
    // move on to another song. The line reads the track without checking it, so canSave must be
    // true only while there is one.
    const QString trackId = m_model.track()->id;
    QFileDialog dialog(nullptr, tr("Save Lyrics as .lrc"));
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setOption(QFileDialog::DontConfirmOverwrite);
    dialog.setNameFilter(tr("LRC lyrics (*.lrc)"));
    dialog.setDefaultSuffix(QStringLiteral("lrc"));
    // The dialog takes a name in a folder that does not exist yet for one relative to ours: the
    // lyrics folder is made first, as saving would make it anyway.
    if (const std::optional<QByteArray> place = m_corrections.defaultSavePath()) {
        const QFileInfo suggested(QFile::decodeName(*place));
        if (QDir().mkpath(suggested.absolutePath()))
            dialog.setDirectory(suggested.absolutePath());
        // The suggested name is set even when the folder could not be made; the dialog then opens
        // in its own default folder.
        dialog.selectFile(suggested.fileName());
    }
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return;
    const QString chosen = dialog.selectedFiles().constFirst();
    // The dialog waits for the user while the music plays on.
    if (!m_model.track() || m_model.track()->id != trackId) {
        QMessageBox::warning(nullptr, QStringLiteral("Tunewisp"), tr("The song changed while the dialog was open, so nothing was saved."));
        return;
    }
    const QByteArray path = QFile::encodeName(chosen);
    // The first attempt passes false, so a file already there comes back as the outcome "exists"
    // and not as a replaced file. Only a Yes leads to the second attempt with true; No is the
    // default button, so a hasty Enter keeps the old file.
    LrcSave::Outcome outcome = m_corrections.save(path, false);
    if (outcome.kind == LrcSave::Outcome::Kind::exists) {
        const auto answer = QMessageBox::question(nullptr, QStringLiteral("Tunewisp"),
                                                  tr("“%1” already exists. Replace it?").arg(QFileInfo(chosen).fileName()),
                                                  QMessageBox::Yes | QMessageBox::No, QMessageBox::No);
        if (answer != QMessageBox::Yes)
            return;
        outcome = m_corrections.save(path, true);
    }
    switch (outcome.kind) {
    case LrcSave::Outcome::Kind::saved: m_model.showNotice(tr("Lyrics saved as %1").arg(QFileInfo(chosen).fileName())); break;
    // Reached with "exists" only if the second attempt reports it again, since a first one either
    // asks or returns; it is then treated as a failure.
    case LrcSave::Outcome::Kind::exists:
    case LrcSave::Outcome::Kind::failed:
        qCWarning(appLog).noquote() << "the lyrics could not be saved as" << chosen << ":" << outcome.reason;
        QMessageBox::warning(nullptr, QStringLiteral("Tunewisp"), tr("The lyrics could not be saved as %1: %2").arg(chosen, outcome.reason));
        break;
    }
}

void AppDelegate::appendAction(MenuAction action, const std::optional<QString>& value)
{
    m_log.append(Diagnostics::actionLine(actionName(action), value));
}

// Used by the tray's menu and the context menu alike. It copies the current state into a plain
// structure, from which the entries are made, so a menu shows the values of the moment it was
// filled. The leading :: on the last call picks the free function; without it the name would find
// this method.
void AppDelegate::fillMenu(QMenu& menu)
{
    StatusMenu::State state;
    state.track = m_model.track();
    state.player = m_model.player();
    state.players = m_model.players();
    state.shown = m_shown;
    state.clickThrough = m_clickThrough;
    state.karaoke = m_model.karaoke();
    state.beats = m_model.beats();
    state.textSize = m_model.textSize();
    state.resizeMode = ResizeModes::name(m_panel->panelResizeMode());
    state.style = m_model.style();
    state.romanization = m_model.romanization();
    state.offset = m_model.offset();
    // No value means that this song cannot have an offset of its own, which differs from an offset
    // of 0.
    state.songOffset = m_model.songOffsetAvailable() ? std::optional(m_model.songOffset()) : std::nullopt;
    state.canChooseLyrics = m_corrections.canChoose();
    state.canSaveLyrics = m_corrections.canSave();
    state.needsPermission = m_model.needsPermission();
    state.openAtLogin = Autostart::isEnabled();
    state.versionText = versionText();
    ::fillMenu(menu, StatusMenu::entries(state), [this](MenuAction action, const std::optional<QString>& value) { act(action, value); });
}

// Carries out one menu entry. value holds the picked option's text for the pick actions and is
// empty for those that need none. The log line is written before the change, so a picked value
// that proves unreadable is still logged although nothing changes.
void AppDelegate::act(MenuAction action, const std::optional<QString>& value)
{
    // Every change of a setting goes into the log; showing and hiding log themselves.
    const auto logged = [&] { appendAction(action, value); };
    switch (action) {
    case MenuAction::none: break;
    case MenuAction::toggleVisible: toggleVisible(); break;
    case MenuAction::openAutomationSettings:
        QMessageBox::information(nullptr, QStringLiteral("Tunewisp"),
                                 tr("The music player refused to answer Tunewisp over the session bus.\n\n"
                                    "When Tunewisp runs in a sandbox such as Flatpak, allow it to talk to the player, "
                                    "for example with:\n\n%1")
                                     .arg(QStringLiteral("flatpak override --user --talk-name=org.mpris.MediaPlayer2.* <Tunewisp's app id>")));
        break;
    case MenuAction::quit: QCoreApplication::quit(); break;
    case MenuAction::toggleClickThrough: logged(); setClickThrough(!m_clickThrough); break;
    case MenuAction::toggleKaraoke: logged(); m_model.setKaraoke(!m_model.karaoke()); break;
    case MenuAction::toggleBeats: logged(); m_model.setBeats(!m_model.beats()); break;
    case MenuAction::pickTextSize:
        logged();
        if (const std::optional<TextSize> size = StatusMenu::pickedTextSize(value))
            m_model.setTextSize(*size);
        break;
    case MenuAction::pickResizeMode:
        logged();
        // The panel, not the model, holds the resize mode, so it is saved here, by the same name
        // that buildPanel reads back. A name that is missing or unknown is neither applied nor
        // saved.
        if (const std::optional<ResizeMode> mode = value ? ResizeModes::resizeModeNamed(*value) : std::nullopt) {
            m_panel->setPanelResizeMode(*mode);
            m_settings.setValue(PanelSettings::resizeModeKey, *value);
        }
        break;
    case MenuAction::pickStyle:
        logged();
        if (const std::optional<FloaterStyle> style = StatusMenu::pickedStyle(value))
            m_model.setStyle(*style);
        break;
    case MenuAction::pickRomanization:
        logged();
        if (const std::optional<RomanizationMode> romanization = StatusMenu::pickedRomanization(value))
            m_model.setRomanization(*romanization);
        break;
    case MenuAction::pickPlayer:
        logged();
        if (value)
            m_model.setPlayer(*value);
        break;
    // A larger offset makes the lyrics come earlier, so "earlier" adds the step and "later"
    // subtracts it. The song's own offset below follows the same signs.
    case MenuAction::nudgeEarlier: logged(); m_model.setOffset(m_model.offset() + StatusMenu::nudgeStep); break;
    case MenuAction::nudgeLater: logged(); m_model.setOffset(m_model.offset() - StatusMenu::nudgeStep); break;
    case MenuAction::resetOffset: logged(); m_model.setOffset(0); break;
    case MenuAction::nudgeSongEarlier: logged(); m_model.nudgeSongOffset(StatusMenu::songNudgeStep); break;
    case MenuAction::nudgeSongLater: logged(); m_model.nudgeSongOffset(-StatusMenu::songNudgeStep); break;
    case MenuAction::resetSongOffset: logged(); m_model.resetSongOffset(); break;
    case MenuAction::chooseLyrics: logged(); chooseLyrics(); break;
    case MenuAction::saveLyrics: logged(); saveLyrics(); break;
    case MenuAction::resetPosition: logged(); moveToBottomCenter(); break;
    case MenuAction::resetSize: logged(); resetSize(); break;
    case MenuAction::toggleLogin: logged(); toggleLogin(); break;
    }
}

void AppDelegate::animateFrame(const QRect& target, int milliseconds)
{
    // QWindow's geometry is no animatable property: the animation sets it on every step.
    auto* animation = new QVariantAnimation(m_panel.get());
    animation->setDuration(milliseconds);
    animation->setEasingCurve(QEasingCurve::InOutQuad);
    animation->setStartValue(m_panel->geometry());
    animation->setEndValue(target);
    connect(animation, &QVariantAnimation::valueChanged, m_panel.get(), [this](const QVariant& frame) { m_panel->setGeometry(frame.toRect()); });
    // Saved once at the end, not on each step, so the settings hold the final frame.
    connect(animation, &QVariantAnimation::finished, this, &AppDelegate::storeFrame);
    animation->start(QAbstractAnimation::DeleteWhenStopped);
}

void AppDelegate::moveToBottomCenter()
{
    animateFrame(QRect(PanelPlacement::bottomCenter(m_panel->size(), screenAreas()), m_panel->size()), 300);
}

void AppDelegate::resetSize()
{
    // The horizontal centre and the bottom edge stay; the size becomes the default.
    const QRect frame = m_panel->geometry();
    const QSize size = PanelSettings::defaultSize;
    // QRect's center and bottom fall one pixel short of the geometric edge, hence the + 1. A frame
    // at x 100, y 500, 400 wide and 200 high has center x 299 and bottom 699, giving 300 and 700.
    // For a default of, say, 300 by 100 the new corner would be 150, 600.
    animateFrame(QRect(frame.center().x() + 1 - size.width() / 2, frame.bottom() + 1 - size.height(), size.width(), size.height()), 250);
}

void AppDelegate::toggleLogin()
{
    // Asks for the opposite of what the autostart entry says now, not of what the menu showed. A
    // failure goes only to the log, and the menu shows the true state when it is next filled.
    if (const std::optional<QString> error = Autostart::setEnabled(!Autostart::isEnabled(), QCoreApplication::applicationFilePath()))
        m_log.append(Diagnostics::loginItemErrorLine(*error));
}

void AppDelegate::writeDiagnostics()
{
    const Instant now = wallClockNow();
    // The timer ticks more often than records are wanted: most of the decision lies in recordDue,
    // which weighs the time since the last record, whether the panel is shown and the player's
    // state. A skipped tick leaves m_lastDiagnostics alone.
    if (!Diagnostics::recordDue(now, m_lastDiagnostics, m_shown, m_model.state()))
        return;
    m_lastDiagnostics = now;
    Diagnostics::StateFields fields = Diagnostics::modelFields(m_model, now);
    const X11Desktop::DeskState desk = X11Desktop::deskState(X11Desktop::Window(m_panel->winId()));
    fields.front = desk.focusedClass;
    // visible asks whether something can be seen: the window is exposed and not fully transparent.
    // onscreen asks only whether the window is mapped, so a panel at opacity 0 is onscreen but not
    // visible.
    fields.visible = m_panel->isExposed() && m_panel->opacity() > 0;
    fields.onscreen = m_panel->isVisible();
    // Without a window manager that keeps desktops there is only the one desktop.
    fields.activeSpace = fields.onscreen && desk.onCurrentDesktop.value_or(true);
    fields.tap = m_capture.isRunning();
    const AudioBeat::Levels levels = AudioBeat::shared().levels();
    fields.audio = levels.level;
    fields.beat = levels.beat;
    fields.signal = Diagnostics::signalHeard(now, levels.updated, levels.lastLoud);
    fields.resize = ResizeModes::name(m_panel->panelResizeMode());
    fields.clickThrough = m_clickThrough;
    fields.size = m_panel->size();
    fields.sweepErr = FloaterView::sweepError(*m_panel);
    m_log.appendRecord(Diagnostics::stateRecord(fields));
    // Reset only after a record is written, so each record gives the largest jump since the one
    // before, including the ticks skipped between them.
    m_model.resetMaxClockJump();
}
