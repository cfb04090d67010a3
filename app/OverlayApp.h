#pragma once

#include "DefaultServices.h"
#include "DemoBackdrop.h"
#include "DemoServices.h"
#include "DemoSettings.h"
#include "DiagnosticsRecorder.h"
#include "DisplayPath.h"
#include "FloaterPanel.h"
#include "GlobalShortcut.h"
#include "LyricsCorrections.h"
#include "LyricsDialogs.h"
#include "OverlayActions.h"
#include "OverlaySettings.h"
#include "PanelController.h"
#include "PanelGeometry.h"
#include "PanelRequests.h"
#include "PreferencesWindow.h"
#include "PulseBeatCapture.h"
#include "RemoteControl.h"
#include "TrayItem.h"

#include <QMenu>
#include <QProcessEnvironment>

#include <memory>

// The overlay application's wiring: it makes the services (in demo mode the demo's), the model,
// the panel and its controller and geometry, the shared actions and the two menus built from them,
// the hot key, the lyrics dialogs and the diagnostics, connects them, and runs the launch and the
// end in their order. The jobs themselves are theirs.
class OverlayApp final : public QObject {
    Q_OBJECT

public:
    // display: which way the panel reaches the screen (main chose it before the platform started).
    OverlayApp(const QProcessEnvironment& environment, DisplayPath::Choice display, QObject* parent = nullptr);
    ~OverlayApp() override;

    // After the event loop exists and before it runs. remote must outlive the application. False
    // when the panel's views could not be made: the errors are on standard error and in the log.
    bool launch(RemoteControl& remote);
    // When the event loop has ended, before the application object goes.
    void terminate();

    // `tunewisp --click-through WORD`: "on", "off" or "toggle"; other words change nothing.
    void requestClickThrough(const QString& word);
    void hide() { m_controller->hide(); }
    // `tunewisp --preferences`, the menu's Preferences…: opens the window, or raises it.
    void openPreferences();

private:
    PlayerModel::Services modelServices();
    // The lyrics service the user's corrections and submissions go to: the demo's in demo mode.
    LyricsService& lyricsService();
    bool buildPanel();
    void buildDemoBackdrop();
    void connectActions();
    void toggleVisible();
    void toggleLogin();
    void openAutomationSettings();

    QProcessEnvironment m_environment;
    DisplayPath::Choice m_display;
    OverlaySettings& m_settings;
    DefaultServices m_services;
    PulseBeatCapture m_capture;
    DemoSettings m_demoSettings;
    std::unique_ptr<DemoServices> m_demo; // absent outside demo mode
    PlayerModel m_model;
    LyricsCorrections m_corrections;
    LyricsDialogs m_dialogs;
    DiagnosticsRecorder m_recorder;
    OverlayActions m_actions;
    // Before the panel, whose views call it until they go.
    PanelRequests m_panelRequests;
    std::unique_ptr<FloaterPanel> m_panel;
    std::unique_ptr<PanelController> m_controller;
    std::unique_ptr<PanelGeometry> m_geometry;
    std::unique_ptr<TrayItem> m_tray;
    QMenu m_contextMenu;
    GlobalShortcut m_shortcut;
    std::unique_ptr<DemoBackdrop> m_demoBackdrop;
    std::unique_ptr<PreferencesWindow> m_preferences; // while it is open
    bool m_terminated = false;
};
