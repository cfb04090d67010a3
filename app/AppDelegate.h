#pragma once

#include "DefaultServices.h"
#include "DemoBackdrop.h"
#include "DemoServices.h"
#include "DemoSettings.h"
#include "DiagnosticsLog.h"
#include "DisplayPath.h"
#include "FloaterPanel.h"
#include "LyricsChooserWindow.h"
#include "LyricsCorrections.h"
#include "MenuEntry.h"
#include "PanelRequests.h"
#include "PortalHotKey.h"
#include "PulseBeatCapture.h"
#include "RemoteControl.h"
#include "TrayItem.h"
#include "X11HotKey.h"

#include <QProcessEnvironment>
#include <QTimer>

#include <memory>

class QMenu;

// The application: owns the model and its services (in demo mode the demo's), the panel, the tray
// item, the hot key, the diagnostics and self-test timers and the demo's backdrop; runs the launch
// and the termination; carries out every menu action.
class AppDelegate final : public QObject {
    Q_OBJECT

public:
    // display: which way the panel reaches the screen (main chose it before the platform started).
    AppDelegate(const QProcessEnvironment& environment, DisplayPath::Choice display, QObject* parent = nullptr);
    ~AppDelegate() override;

    // After the event loop exists and before it runs. remote must outlive the delegate. False
    // when the panel's views could not be made: the errors are on standard error and in the log.
    bool launch(RemoteControl& remote);
    // When the event loop has ended, before the application object goes.
    void terminate();

    void show();
    void hide();
    void toggleVisible();
    void act(MenuAction action, const std::optional<QString>& value);

    bool isShown() const { return m_shown; }
    bool clickThrough() const { return m_clickThrough; }
    void setClickThrough(bool on);
    // `tunewisp --click-through WORD`: "on", "off" or "toggle"; other words change nothing.
    void requestClickThrough(const QString& word);
    PlayerModel& model() { return m_model; }
    FloaterPanel* panel() { return m_panel.get(); }

private:
    PlayerModel::Services modelServices();
    bool buildPanel();
    void registerX11Key();
    void buildDemoBackdrop();
    QMenu& contextMenu();
    void startSelfTest();
    void runMenuProbe();
    void fillMenu(QMenu& menu);
    void appendAction(MenuAction action, const std::optional<QString>& value = std::nullopt);
    void storeFrame();
    void animateFrame(const QRect& target, int milliseconds);
    void moveToBottomCenter();
    void resetSize();
    void toggleLogin();
    void tellHowToLeaveClickThrough();
    void chooseLyrics();
    void saveLyrics();
    void writeDiagnostics();
    QList<QRect> screenAreas() const;
    QString screenLayout() const;
    void watchScreens();
    void placeForScreens();

    QProcessEnvironment m_environment;
    DisplayPath::Choice m_display;
    QSettingsStore m_settings;
    DefaultServices m_services;
    PulseBeatCapture m_capture;
    DemoSettings m_demoSettings;
    std::unique_ptr<DemoServices> m_demo; // absent outside demo mode
    PlayerModel m_model;
    LyricsCorrections m_corrections;
    std::unique_ptr<LyricsChooserWindow> m_chooser; // made when first asked for
    DiagnosticsLog m_log;
    // Before the panel, whose views call it until they go.
    PanelRequests m_panelRequests;
    std::unique_ptr<FloaterPanel> m_panel;
    std::unique_ptr<TrayItem> m_tray;
    QMenu* m_contextMenu = nullptr;
    X11HotKey m_hotKey;
    std::unique_ptr<PortalHotKey> m_portalKey;
    QTimer m_diagnosticsTimer;
    QTimer m_selfTestTimer;
    int m_selfTestStep = 0;
    std::unique_ptr<DemoBackdrop> m_demoBackdrop;
    QTimer m_storeFrameSoon;
    // Screens report a change as several signals: the panel is placed once they have all come.
    QTimer m_screensChanged;
    Instant m_lastDiagnostics = distantPast;
    bool m_shown = false;
    qint64 m_visibilityGeneration = 0;
    bool m_clickThrough = false;
    bool m_terminated = false;
};
