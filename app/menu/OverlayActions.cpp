/*
 * Creates the menu actions in the constructor and afterwards only updates their text, check marks,
 * enabled and visible states, except for the player items, which refresh() deletes and makes anew.
 * Clicks handled here go into the settings or the model's offsets; the signals of those two then
 * lead back to code that reads the current state and puts it on the actions. Logged items emit
 * chosen() before they change anything. command() dereferences a slot that make() fills, so an
 * action must be made before an update method touches it.
 */
#include "OverlayActions.h"

#include "DecimalText.h"
#include "LyricsCorrections.h"
#include "PlayerChoices.h"
#include "PlayerModel.h"
#include "PublishableLyrics.h"
#include "SettingsTable.h"
#include "VersionText.h"

#include <QMetaEnum>

namespace {

// "toggleKaraoke", "pickTextSize": the names the log has always given the settings' items.
QString logName(const char* verb, SettingKey key)
{
    // With the verb "pick", a key name "textSize" becomes "pickTextSize". The first character is
    // changed in place, so the key's name must not be empty.
    QString name = OverlaySettings::keyName(key);
    name[0] = name[0].toUpper();
    return QLatin1String(verb) + name;
}

QString commandName(OverlayActions::Command command)
{
    // The name is the enumerator's own spelling, found through Q_ENUM, so renaming a Command also
    // renames its item in the log.
    return QString::fromLatin1(QMetaEnum::fromType<OverlayActions::Command>().valueToKey(int(command)));
}

// A title as a QMenu shows it as written: it reads '&' as a mnemonic marker.
QString plain(QString title)
{
    // "Rock & Roll" becomes "Rock && Roll"; undoubled, the sign would vanish from the shown title.
    return title.replace(u'&', QStringLiteral("&&"));
}

// A step as the titles show it: always signed, as short as it is ("+0.25", "−0.1" with a true
// minus sign to match the plus).
QString signedStep(double step)
{
    // The sign is taken off before formatting and put back by hand: -0.1 gives "0.1", then the
    // true minus in front. Zero would get a plus.
    const QString digits = QString::number(std::abs(step));
    return (step < 0 ? QStringLiteral("−") : QStringLiteral("+")) + digits;
}

} // namespace

OverlayActions::OverlayActions(OverlaySettings& settings, PlayerModel& model, const LyricsCorrections& corrections, QObject* parent)
    : QObject(parent)
    , m_settings(settings)
    , m_model(model)
    , m_corrections(corrections)
{
    using enum Command;
    // Disabled because it is only a label; its text stays empty until updateTrack() runs below.
    make(track, {})->setEnabled(false);
    make(toggleVisible, {});
    updateShowHide();
    // The sign in each title is the sign of the step its handler passes on below, so a positive
    // offset means earlier lyrics.
    make(nudgeEarlier, tr("Show Lyrics Earlier (%1s)").arg(signedStep(LyricsOffsets::globalStep)));
    make(nudgeLater, tr("Show Lyrics Later (%1s)").arg(signedStep(-LyricsOffsets::globalStep)));
    make(resetOffset, {});
    make(nudgeSongEarlier, tr("This Song Earlier (%1s)").arg(signedStep(LyricsOffsets::songStep)));
    make(nudgeSongLater, tr("This Song Later (%1s)").arg(signedStep(-LyricsOffsets::songStep)));
    make(resetSongOffset, {});
    make(chooseLyrics, tr("Choose Lyrics…"));
    make(syncLyrics, tr("Sync Lyrics…"));
    make(saveLyrics, tr("Save Lyrics as .lrc…"));
    make(publishLyrics, tr("Publish These Lyrics…"));
    make(reportLyrics, tr("Report Wrong Lyrics"));
    make(resetPosition, tr("Move to Bottom Center"));
    make(resetSize, tr("Reset Size"));
    make(preferences, tr("Preferences…"));
    make(openAutomationSettings, tr("Open Automation Settings…"));
    make(toggleLogin, tr("Open at Login"))->setCheckable(true);
    make(version, QStringLiteral("Tunewisp ") + versionText())->setEnabled(false);
    // QMenu shows the text after a tab in its shortcut column. The tab registers no shortcut.
    make(quit, tr("Quit Tunewisp") + u'\t' + quitKeys);
    makeSettings();
    // Automatic is checked beside the player it follows.
    m_players.setExclusionPolicy(QActionGroup::ExclusionPolicy::None);

    LyricsOffsets& offsets = m_model.offsets();
    // Qt calls slots in the order they were connected, and make() has already connected the
    // logging, so chosen() goes out before the offset moves.
    connect(&command(nudgeEarlier), &QAction::triggered, &offsets, [&offsets] { offsets.nudgeGlobal(LyricsOffsets::globalStep); });
    connect(&command(nudgeLater), &QAction::triggered, &offsets, [&offsets] { offsets.nudgeGlobal(-LyricsOffsets::globalStep); });
    connect(&command(resetOffset), &QAction::triggered, &offsets, [&offsets] { offsets.setGlobal(0); });
    connect(&command(nudgeSongEarlier), &QAction::triggered, &offsets, [&offsets] { offsets.nudgeSong(LyricsOffsets::songStep); });
    connect(&command(nudgeSongLater), &QAction::triggered, &offsets, [&offsets] { offsets.nudgeSong(-LyricsOffsets::songStep); });
    connect(&command(resetSongOffset), &QAction::triggered, &offsets, &LyricsOffsets::resetSong);

    // A new track can bring its own offset and other lyrics, so all three groups of items are read
    // again.
    connect(&m_model, &PlayerModel::trackChanged, this, [this] {
        updateTrack();
        updateOffsets();
        updateLyricsItems();
    });
    connect(&m_model, &PlayerModel::lyricsChanged, this, &OverlayActions::updateLyricsItems);
    connect(&m_model, &PlayerModel::songOffsetChanged, this, &OverlayActions::updateOffsets);
    connect(&m_settings, &OverlaySettings::syncOffsetChanged, this, &OverlayActions::updateOffsets);
    connect(&m_settings, &OverlaySettings::hotKeyChanged, this, &OverlayActions::updateShowHide);
    // Shown only while the model needs permission and the platform has such settings; elsewhere
    // than macOS the item stays hidden.
    connect(&m_model, &PlayerModel::needsPermissionChanged, this,
            [this] { command(openAutomationSettings).setVisible(m_model.needsPermission() && hasAutomationSettings()); });
    command(openAutomationSettings).setVisible(false);
    updateTrack();
    updateOffsets();
    updateLyricsItems();
}

bool OverlayActions::hasAutomationSettings()
{
#ifdef Q_OS_MACOS
    return true;
#else
    return false;
#endif
}

// The action is owned by this object and stored at its enum value. The array's size comes from
// `quit`, so that must stay the last Command. The object name is set here because the logging
// below sends it as the item's name.
QAction* OverlayActions::make(Command which, const QString& title)
{
    auto* action = new QAction(title, this);
    action->setObjectName(commandName(which));
    m_commands[std::size_t(which)] = action;
    // Showing and hiding log themselves, as the hot key does the same; quitting ends the log.
    using enum Command;
    if (which != toggleVisible && which != openAutomationSettings && which != quit)
        connect(action, &QAction::triggered, this, [this, action] { emit chosen(action->objectName(), {}); });
    return action;
}

// Makes one check item per flag and one group per choice for the table's menu settings. Each
// handler captures its own copy of the key, since it runs long after the loop has ended.
void OverlayActions::makeSettings()
{
    for (const SettingsTable::Setting& setting : SettingsTable::all()) {
        if (!setting.inMenu)
            continue;
        const SettingKey key = setting.key;
        if (!SettingsTable::isChoice(key)) {
            auto* action = new QAction(plain(SettingsTable::title(key)), this);
            action->setObjectName(logName("toggle", key));
            action->setCheckable(true);
            action->setChecked(m_settings.value(key).toBool());
            connect(action, &QAction::triggered, this, [this, action, key] {
                emit chosen(action->objectName(), {});
                // Flips the stored value instead of copying the action's check mark, which Qt has
                // already flipped by now. The settings stay the authority, and the handler below
                // sets the mark from them.
                m_settings.setValue(key, !m_settings.value(key).toBool());
            });
            connect(&m_settings, &OverlaySettings::changed, action, [this, action, key](SettingKey changed) {
                if (changed == key)
                    action->setChecked(m_settings.value(key).toBool());
            });
            m_toggles[key] = action;
            continue;
        }
        // An action group is exclusive by default, so one case at most is checked. An action
        // created with the group as its parent joins it, in the order choices() later returns.
        auto* group = new QActionGroup(this);
        const QMetaEnum cases = SettingsTable::cases(key);
        for (int i = 0; i < cases.keyCount(); ++i) {
            const int value = cases.value(i);
            auto* action = new QAction(plain(SettingsTable::caseTitle(key, value)), group);
            action->setObjectName(logName("pick", key));
            // The case's name serves twice: as the value in the log, and for check() to find the
            // case's number again.
            action->setData(QString::fromLatin1(cases.key(i)));
            action->setCheckable(true);
            connect(action, &QAction::triggered, this, [this, action, key, value] {
                emit chosen(action->objectName(), action->data().toString());
                m_settings.setValue(key, value);
            });
        }
        // Compares by number: each item's name is turned back into its enum value and matched with
        // the setting. If no case matches, no item is checked.
        const auto check = [this, group, key] {
            const int current = m_settings.value(key).toInt();
            for (QAction* action : group->actions())
                action->setChecked(SettingsTable::cases(key).keyToValue(action->data().toString().toLatin1().constData()) == current);
        };
        // Needed once now, as the signal below reports only later changes.
        check();
        connect(&m_settings, &OverlaySettings::changed, group, [check, key](SettingKey changed) {
            if (changed == key)
                check();
        });
        m_choices[key] = group;
    }
}

void OverlayActions::setShown(bool shown)
{
    m_shown = shown;
    updateShowHide();
}

void OverlayActions::updateShowHide()
{
    // The title names what a click would do, the opposite of the present state: a shown panel
    // gives "Hide Lyrics". The hot key follows after a tab, for display only.
    command(Command::toggleVisible).setText((m_shown ? tr("Hide Lyrics") : tr("Show Lyrics")) + u'\t' + m_settings.hotKey());
}

void OverlayActions::refresh()
{
    updateLyricsItems();
    // actions() returns a copy of the list, so deleting an action, which also takes it out of the
    // group and its menus, does not disturb the loop. Pointers obtained earlier from players() are
    // invalid after this.
    for (QAction* action : m_players.actions())
        delete action;
    for (const PlayerChoices::Item& item : PlayerChoices::of(m_model.players(), m_settings.player())) {
        auto* action = new QAction(plain(item.title), &m_players);
        action->setObjectName(QStringLiteral("pickPlayer"));
        action->setData(item.choice);
        action->setCheckable(true);
        action->setChecked(item.checked);
        // The choice is copied into the handler because `item` ends with the loop. Check marks are
        // set anew from the setting at the next refresh().
        connect(action, &QAction::triggered, this, [this, choice = item.choice] {
            emit chosen(QStringLiteral("pickPlayer"), choice);
            m_settings.setPlayer(choice);
        });
    }
}

void OverlayActions::updateTrack()
{
    const std::optional<TrackInfo>& track = m_model.track();
    QAction& item = command(Command::track);
    // Without a track the item is hidden and its text cleared, so no old title stays behind.
    item.setVisible(track.has_value());
    item.setText(track ? plain(track->name + QStringLiteral(" — ") + track->artist) : QString());
}

void OverlayActions::updateOffsets()
{
    const LyricsOffsets& offsets = m_model.offsets();
    command(Command::resetOffset).setText(tr("Reset (now %1s)").arg(decimalText(offsets.global(), 2, true)));
    command(Command::resetSongOffset).setText(tr("Reset This Song (now %1s)").arg(decimalText(offsets.song(), 2, true)));
    // Only the song's own commands depend on a song that can keep an offset; the global ones stay
    // enabled.
    for (const Command song : {Command::nudgeSongEarlier, Command::nudgeSongLater, Command::resetSongOffset})
        command(song).setEnabled(offsets.songAvailable());
}

// Runs on track and lyrics signals and again from refresh(), which catches changes that no signal
// reports.
void OverlayActions::updateLyricsItems()
{
    command(Command::chooseLyrics).setEnabled(m_corrections.canChoose());
    command(Command::syncLyrics).setEnabled(m_corrections.canSync());
    command(Command::saveLyrics).setEnabled(m_corrections.canSave());
    // The user's own synced .lrc lines may be published, the service's lyrics reported.
    const bool playing = m_model.track().has_value();
    // `playing` is tested first, so with no track both items are disabled without looking at the
    // lyrics.
    command(Command::publishLyrics).setEnabled(playing && PublishableLyrics::canPublish(m_model.lyrics()));
    command(Command::reportLyrics).setEnabled(playing && PublishableLyrics::reportableRecord(m_model.lyrics()).has_value());
}
