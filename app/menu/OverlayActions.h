#pragma once

#include "OverlaySettings.h"

#include <QAction>
#include <QActionGroup>
#include <QList>
#include <QObject>

#include <array>
#include <map>
#include <optional>

class LyricsCorrections;
class PlayerModel;

// Every command of the overlay's menus as a QAction, made once and shared by the tray's menu and
// the panel's right-click menu, so titles, check marks and enabled states cannot disagree. The
// settings' toggles and choices are made from the settings table and change the settings; the
// offsets' commands change the model's offsets; the others are the application's to carry out
// (trigger()ed signals of command()).
class OverlayActions final : public QObject {
    Q_OBJECT

public:
    // The commands besides the settings'. The names are the ones the diagnostics log records.
    enum class Command {
        track, // the playing song, "Song — Artist": no action
        toggleVisible,
        nudgeEarlier,
        nudgeLater,
        resetOffset,
        nudgeSongEarlier,
        nudgeSongLater,
        resetSongOffset,
        chooseLyrics,
        syncLyrics,
        saveLyrics,
        publishLyrics,
        reportLyrics,
        resetPosition,
        resetSize,
        preferences,
        openAutomationSettings, // where the platform has such settings (macOS)
        toggleLogin,
        version, // "Tunewisp VERSION": no action
        quit,
    };
    Q_ENUM(Command)

    static inline const QString quitKeys = QStringLiteral("Ctrl+Q");

    // The collaborators must outlive the actions.
    OverlayActions(OverlaySettings& settings, PlayerModel& model, const LyricsCorrections& corrections, QObject* parent = nullptr);

    QAction& command(Command command) { return *m_commands[std::size_t(command)]; }
    // A flag's check item.
    QAction& toggle(SettingKey key) { return *m_toggles.at(key); }
    // A choice's items, one per case in case order, checked as the setting is.
    QList<QAction*> choices(SettingKey key) const { return m_choices.at(key)->actions(); }
    // "Automatic", the players on the bus, "Any Player", as refresh() found them.
    QList<QAction*> players() const { return m_players.actions(); }

    // Whether the panel shows now: the show/hide item's title, with the hot key of the settings.
    void setShown(bool shown);
    // Before a menu opens: what may have changed without a signal (the players on the bus, the
    // lyrics that can be chosen or saved).
    void refresh();

signals:
    // Every item chosen, by its name and value as the diagnostics log records them
    // ("pickTextSize" "small"; an empty value for the items that carry none), before it is
    // carried out.
    void chosen(const QString& name, const QString& value);

private:
    QAction* make(Command command, const QString& title);
    void makeSettings();
    void updateShowHide();
    void updateTrack();
    void updateOffsets();
    void updateLyricsItems();
    // Whether this platform has settings for letting a program control another (macOS).
    static bool hasAutomationSettings();

    OverlaySettings& m_settings;
    PlayerModel& m_model;
    const LyricsCorrections& m_corrections;
    std::array<QAction*, std::size_t(Command::quit) + 1> m_commands{};
    bool m_shown = true;
    std::map<SettingKey, QAction*> m_toggles;
    std::map<SettingKey, QActionGroup*> m_choices;
    QActionGroup m_players{this};
};
