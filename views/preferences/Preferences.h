#pragma once

#include "CachedLyrics.h"
#include "FontFamiliesModel.h"
#include "HotKeyBinding.h"
#include "LyricsService.h"
#include "SettingControls.h"
#include "SettingsTable.h"

#include <QFutureWatcher>
#include <QObject>
#include <QPointer>
#include <QStringList>
#include <QtQmlIntegration>

class PlayerModel;
class QAction;

// What the Preferences window shows and changes, section by section. Every change goes to its one
// door at once (the settings, the model's offsets, the menu's Open at Login, the hot key) and is
// kept; what changes elsewhere (the menu, the players on the bus) shows here. The window binds to
// it and asks its owner, through signals, for what only the platform has: a folder picker and a
// colour dialog.
class Preferences : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The application makes the Preferences.")

    // Appearance
    Q_PROPERTY(PreferenceChoice* style READ style CONSTANT)
    Q_PROPERTY(PreferenceColor* solidColor READ solidColor CONSTANT)
    Q_PROPERTY(PreferenceNumber* solidOpacity READ solidOpacity CONSTANT)
    Q_PROPERTY(PreferenceChoice* textSize READ textSize CONSTANT)
    Q_PROPERTY(FontFamiliesModel* fonts READ fonts CONSTANT)
    Q_PROPERTY(PreferenceChoice* fontWeight READ fontWeight CONSTANT)
    Q_PROPERTY(int fontWeightValue READ fontWeightValue NOTIFY fontWeightChanged)
    Q_PROPERTY(PreferenceColor* sungColor READ sungColor CONSTANT)
    Q_PROPERTY(PreferenceColor* unsungColor READ unsungColor CONSTANT)
    Q_PROPERTY(PreferenceColor* nextLineColor READ nextLineColor CONSTANT)
    Q_PROPERTY(PreferenceNumber* outlineWidth READ outlineWidth CONSTANT)
    Q_PROPERTY(PreferenceColor* outlineColor READ outlineColor CONSTANT)
    Q_PROPERTY(PreferenceToggle* shadow READ shadow CONSTANT)
    Q_PROPERTY(PreferenceToggle* karaoke READ karaoke CONSTANT)
    Q_PROPERTY(PreferenceToggle* beats READ beats CONSTANT)
    Q_PROPERTY(bool solidStyle READ solidStyle NOTIFY styleChanged)
    // Lyrics
    Q_PROPERTY(QString foldersTitle READ foldersTitle CONSTANT)
    Q_PROPERTY(QStringList folders READ folders NOTIFY foldersChanged)
    Q_PROPERTY(int currentFolder READ currentFolder WRITE setCurrentFolder NOTIFY foldersChanged)
    Q_PROPERTY(bool canMoveFolderUp READ canMoveFolderUp NOTIFY foldersChanged)
    Q_PROPERTY(bool canMoveFolderDown READ canMoveFolderDown NOTIFY foldersChanged)
    Q_PROPERTY(QString serviceTitle READ serviceTitle CONSTANT)
    Q_PROPERTY(QString serviceAddress READ serviceAddress NOTIFY serviceChanged)
    Q_PROPERTY(QString defaultServiceAddress READ defaultServiceAddress CONSTANT)
    Q_PROPERTY(QString serviceProblem READ serviceProblem NOTIFY serviceProblemChanged)
    Q_PROPERTY(QString serviceOverride READ serviceOverride CONSTANT)
    Q_PROPERTY(QString offsetTitle READ offsetTitle CONSTANT)
    Q_PROPERTY(int offsetSteps READ offsetSteps WRITE setOffsetSteps NOTIFY offsetChanged)
    Q_PROPERTY(int offsetLimit READ offsetLimit CONSTANT)
    Q_PROPERTY(PreferenceChoice* romanization READ romanization CONSTANT)
    Q_PROPERTY(PreferenceChoice* secondLine READ secondLine CONSTANT)
    Q_PROPERTY(bool clearingCache READ clearingCache NOTIFY cacheChanged)
    Q_PROPERTY(QString cacheStatus READ cacheStatus NOTIFY cacheChanged)
    // Player
    Q_PROPERTY(QString playerTitle READ playerTitle CONSTANT)
    Q_PROPERTY(QStringList players READ players NOTIFY playersChanged)
    Q_PROPERTY(int player READ player WRITE setPlayer NOTIFY playersChanged)
    // General
    Q_PROPERTY(QString openAtLoginTitle READ openAtLoginTitle CONSTANT)
    Q_PROPERTY(bool openAtLogin READ openAtLogin NOTIFY openAtLoginChanged)
    Q_PROPERTY(bool canRecordHotKey READ canRecordHotKey NOTIFY hotKeyChanged)
    Q_PROPERTY(QString hotKeyTitle READ hotKeyTitle CONSTANT)
    Q_PROPERTY(QString hotKeyText READ hotKeyText NOTIFY hotKeyChanged)
    Q_PROPERTY(QString hotKeyNote READ hotKeyNote NOTIFY hotKeyChanged)
    Q_PROPERTY(bool recording READ recording NOTIFY hotKeyChanged)

public:
    // The offset's steps: hundredths of a second.
    static constexpr int offsetStepsPerSecond = 100;

    struct Services {
        OverlaySettings& settings;
        PlayerModel& model;     // the players, the offsets
        QAction& openAtLogin;   // the menu's item, checkable
        HotKeyBinding& hotKey;
        LyricsService& lyrics;  // the service whose disk cache Clear Cached Lyrics empties
        QStringList fontFamilies; // those installed
        QString ownFontFamily;  // OverlayFont::family()
    };
    // The services must outlive it.
    explicit Preferences(Services services, QObject* parent = nullptr);
    ~Preferences() override;

    PreferenceChoice* style() { return &m_style; }
    PreferenceColor* solidColor() { return &m_solidColor; }
    PreferenceNumber* solidOpacity() { return &m_solidOpacity; }
    PreferenceChoice* textSize() { return &m_textSize; }
    FontFamiliesModel* fonts() { return &m_fonts; }
    PreferenceChoice* fontWeight() { return &m_fontWeight; }
    // The weight as a font takes it (QFont::Weight: 300 light to 700 bold).
    int fontWeightValue() const;
    PreferenceColor* sungColor() { return &m_sungColor; }
    PreferenceColor* unsungColor() { return &m_unsungColor; }
    PreferenceColor* nextLineColor() { return &m_nextLineColor; }
    PreferenceNumber* outlineWidth() { return &m_outlineWidth; }
    PreferenceColor* outlineColor() { return &m_outlineColor; }
    PreferenceToggle* shadow() { return &m_shadow; }
    PreferenceToggle* karaoke() { return &m_karaoke; }
    PreferenceToggle* beats() { return &m_beats; }
    bool solidStyle() const;
    PreferenceChoice* romanization() { return &m_romanization; }
    PreferenceChoice* secondLine() { return &m_secondLine; }

    // The titles of the settings in the table.
    QString foldersTitle() const { return SettingsTable::title(SettingKey::lyricsFolders); }
    QString serviceTitle() const { return SettingsTable::title(SettingKey::lyricsServiceURL); }
    QString offsetTitle() const { return SettingsTable::title(SettingKey::syncOffset); }
    QString playerTitle() const { return SettingsTable::title(SettingKey::player); }

    // The lyrics folders as the setting writes them ("~/.lyrics").
    QStringList folders() const;
    // The folder selected in the list; -1 for none.
    int currentFolder() const { return m_currentFolder; }
    void setCurrentFolder(int index);
    // Selects the folder step places from the selected one (the first when none is), within the list.
    Q_INVOKABLE void selectFolder(int step);
    // Adds a folder the picker gave at the end (a folder in home written from "~") and selects
    // it; one already listed is selected, not added twice.
    Q_INVOKABLE void addFolder(const QString& path);
    // Removes the selected folder; the one after it (else before) is selected then.
    Q_INVOKABLE void removeFolder();
    // Moves the selected folder by step places (-1 up, 1 down), within the list.
    Q_INVOKABLE void moveFolder(int step);
    bool canMoveFolderUp() const { return m_currentFolder > 0; }
    bool canMoveFolderDown() const { return m_currentFolder >= 0 && m_currentFolder < m_settings.lyricsFolders().size() - 1; }
    Q_INVOKABLE void pickFolder() { emit folderPickRequested(); }

    // The service's address as set; empty for the default.
    QString serviceAddress() const;
    QString defaultServiceAddress() const;
    QString serviceProblem() const { return m_serviceProblem; }
    // Where TUNEWISP_LYRICS_URL overrides the setting, the sentence that says so; else empty.
    QString serviceOverride() const;
    // Sets the address when the service can be asked there (ServiceAddress); else the reason
    // shows, and the setting and the field's text stay. Empty text: the default service.
    Q_INVOKABLE void applyServiceAddress(const QString& text);

    // The offset for every song in hundredths of a second, within ±offsetLimit.
    int offsetSteps() const;
    void setOffsetSteps(int steps);
    int offsetLimit() const;
    // A count of steps as the offset field shows it ("+0.25 s"), and back (nothing: 0).
    Q_INVOKABLE QString offsetText(int steps) const;
    Q_INVOKABLE int offsetStepsOf(const QString& text) const;

    // Clears the lyrics disk cache off the main thread; cacheStatus then says how many files went.
    Q_INVOKABLE void clearCache();
    bool clearingCache() const { return m_clearing.isRunning(); }
    QString cacheStatus() const { return m_cacheStatus; }

    // The players to choose from (PlayerChoices), and the index of the one chosen.
    QStringList players() const;
    int player() const;
    void setPlayer(int index);
    // Lists the players on the bus again.
    Q_INVOKABLE void refreshPlayers();

    QString openAtLoginTitle() const;
    bool openAtLogin() const;
    Q_INVOKABLE void toggleOpenAtLogin();

    // Whether the user may record another key: the key is our own grab, not the desktop's.
    bool canRecordHotKey() const { return m_hotKey.kind() == HotKeyBinding::Kind::recordable; }
    QString hotKeyTitle() const;
    // The key as it is bound, or "Press the new keys…" while recording.
    QString hotKeyText() const;
    // A recorded key that could not be had, a key the desktop provides, or none here: why.
    QString hotKeyNote() const;
    bool recording() const { return m_recording; }
    Q_INVOKABLE void startRecording();
    Q_INVOKABLE void cancelRecording();
    // A key pressed while recording (the key press event's key and modifiers).
    Q_INVOKABLE void record(int key, int modifiers);

    Q_INVOKABLE void close() { emit closeRequested(); }

signals:
    void styleChanged();
    void fontWeightChanged();
    void foldersChanged();
    void serviceChanged();
    void serviceProblemChanged();
    void offsetChanged();
    void cacheChanged();
    void playersChanged();
    void openAtLoginChanged();
    void hotKeyChanged();
    void folderPickRequested();
    void colorPickRequested(PreferenceColor* color);
    void closeRequested();

private:
    void stopRecording(const QString& note);

    OverlaySettings& m_settings;
    PlayerModel& m_model;
    QAction& m_openAtLogin;
    HotKeyBinding& m_hotKey;
    LyricsService& m_lyrics;
    PreferenceChoice m_style;
    PreferenceColor m_solidColor;
    PreferenceNumber m_solidOpacity;
    PreferenceChoice m_textSize;
    FontFamiliesModel m_fonts;
    PreferenceChoice m_fontWeight;
    PreferenceColor m_sungColor;
    PreferenceColor m_unsungColor;
    PreferenceColor m_nextLineColor;
    PreferenceNumber m_outlineWidth;
    PreferenceColor m_outlineColor;
    PreferenceToggle m_shadow;
    PreferenceToggle m_karaoke;
    PreferenceToggle m_beats;
    PreferenceChoice m_romanization;
    PreferenceChoice m_secondLine;
    QString m_serviceProblem;
    QFutureWatcher<CachedLyrics::Cleared> m_clearing;
    QString m_cacheStatus;
    int m_currentFolder = -1;
    QStringList m_playerChoices; // the setting each row of players() makes
    QStringList m_playerTitles;
    int m_playerIndex = -1;
    bool m_recording = false;
    QString m_hotKeyNote; // why the last recorded key was not taken
};
