/*
 * Runs a session that times a song's lines while the song plays. start() takes the track and its
 * sheet; stamps, gaps, nudges and take-backs then change the sheet, and edited() carries each
 * change to the line list, the panel and the changed signal. follow() reacts to the player, so the
 * session outlasts a different song and resumes on its own. saveTo() writes the timed lines and
 * then rebases the sheet on the file.
 */
#include "LyricsSync.h"

#include "LyricsCorrections.h"
#include "PlayerModel.h"
#include "SongIdentity.h"
#include "SyncRules.h"

#include <QFileInfo>

#include <algorithm>
#include <cmath>

LyricsSync::LyricsSync(PlayerModel& model, LyricsCorrections& corrections, OverlaySettings& settings, QObject* parent)
    : QObject(parent)
    , m_model(model)
    , m_corrections(corrections)
    , m_settings(settings)
{
    for (const auto changed : {&PlayerModel::trackChanged, &PlayerModel::stateChanged, &PlayerModel::songOffsetChanged, &PlayerModel::canSeekChanged})
        connect(&m_model, changed, this, &LyricsSync::follow);
    connect(&m_settings, &OverlaySettings::reactionTimeChanged, this, &LyricsSync::reactionTimeChanged);
}

LyricsSync::~LyricsSync()
{
    stop();
}

bool LyricsSync::start()
{
    std::optional<TapSync> sheet = m_corrections.syncSheet();
    if (!sheet)
        return false;
    m_open = true;
    m_track = *m_model.track();
    m_sheet = std::move(*sheet);
    m_sheet.select(m_sheet.lineAfter(m_model.lyricsPosition(wallClockNow())));
    m_unsaved = false;
    m_savedAs.clear();
    m_songOffset = m_model.offsets().song();
    m_onItsSong = onItsSong();
    m_lines.update(m_sheet);
    showInPanel();
    emit changed();
    return true;
}

void LyricsSync::stop()
{
    // The flag drops before the panel is cleared, so a second stop, such as the destructor's, does
    // nothing, and a follow() set off by the next call returns at once.
    if (!std::exchange(m_open, false))
        return;
    m_model.showSyncing(std::nullopt);
}

bool LyricsSync::onItsSong() const
{
    const PlaybackState state = m_model.state();
    return m_open && m_model.track() && SongIdentity::sameSong(*m_model.track(), m_track)
        && (state == PlaybackState::playing || state == PlaybackState::paused);
}

void LyricsSync::follow()
{
    if (!m_open)
        return;
    // Must be worked out before m_onItsSong is overwritten: only the step from false to true puts
    // the lines back.
    const bool back = onItsSong() && !m_onItsSong;
    m_onItsSong = onItsSong();
    // While another song is on, the model's offset is not this song's, so the last known one is
    // kept for saveTo().
    if (m_onItsSong)
        m_songOffset = m_model.offsets().song();
    // Another song took the lines off the panel.
    if (back)
        showInPanel();
    emit changed();
}

bool LyricsSync::canPlayFrom() const
{
    return onItsSong() && m_model.canSeek();
}

QString LyricsSync::heading() const
{
    const QString artist = m_track.artist.trimmed();
    return artist.isEmpty() ? m_track.name : m_track.name + QStringLiteral(" — ") + artist;
}

QString LyricsSync::status() const
{
    // A track that is still set on a stopped or closed player does not count as another song
    // playing.
    const bool playsAnother = m_model.track() && !onItsSong() && m_model.state() != PlaybackState::stopped
        && m_model.state() != PlaybackState::notRunning;
    return SyncRules::statusText({.song = m_track.name,
                                  .onItsSong = onItsSong(),
                                  .playing = playsAnother ? m_model.track()->name : QString(),
                                  .timed = m_sheet.timedCount(),
                                  .lines = int(m_sheet.size()),
                                  .finished = m_sheet.finished(),
                                  .savedAs = m_unsaved ? QString() : m_savedAs});
}

QString LyricsSync::seekNote() const
{
    return onItsSong() ? SyncRules::seekNote(m_model.canSeek()) : QString();
}

double LyricsSync::reactionTime() const
{
    return m_settings.reactionTime();
}

QString LyricsSync::reactionText() const
{
    return SyncRules::reactionText(reactionTime());
}

void LyricsSync::adjustReactionTime(int direction)
{
    // Rounding to whole steps brings a value between steps back onto the grid: 2.3 steps plus 1
    // becomes 3 steps, not 3.3.
    m_settings.setReactionTime(std::round(reactionTime() / reactionStep + direction) * reactionStep);
}

void LyricsSync::stamp()
{
    if (!canStamp())
        return;
    m_sheet.stamp(m_model.lyricsPosition(wallClockNow()), reactionTime());
    edited();
}

void LyricsSync::markGap()
{
    if (!canMarkGap())
        return;
    m_sheet.markGap(m_model.lyricsPosition(wallClockNow()), reactionTime());
    edited();
}

void LyricsSync::takeBack()
{
    const std::optional<double> taken = m_sheet.takeBack();
    if (!taken)
        return;
    edited();
    // Sheet times include the offset and the player's do not, so it is subtracted before seeking.
    if (canPlayFrom())
        m_model.seek(std::max(*taken - rewind - m_model.offsets().effective(), 0.0));
}

void LyricsSync::nudge(int direction)
{
    if (m_sheet.nudge(direction * nudgeStep))
        edited();
}

void LyricsSync::select(int index)
{
    // Choosing the selected line again stops here and emits nothing.
    if (index < 0 || index >= m_sheet.size() || index == m_sheet.selected())
        return;
    m_sheet.select(index);
    emit changed();
}

void LyricsSync::move(int step)
{
    // A finished sheet counts as standing one past its last line, so with 10 lines a step of -1
    // selects index 9. The empty check keeps the upper bound of the clamp from falling below 0.
    if (!m_sheet.isEmpty())
        select(std::clamp((m_sheet.finished() ? int(m_sheet.size()) : m_sheet.selected()) + step, 0, int(m_sheet.size()) - 1));
}

void LyricsSync::playFromHere()
{
    // If playFrom gives 1 s and the offset is 1.5 s, the result of -0.5 s is raised to the song's
    // start.
    if (canPlayFrom())
        m_model.seek(std::max(m_sheet.playFrom(rewind) - m_model.offsets().effective(), 0.0));
}

void LyricsSync::save()
{
    if (canSave())
        emit saveRequested();
}

std::optional<QByteArray> LyricsSync::defaultSavePath() const
{
    return m_corrections.defaultSavePath(m_track);
}

LrcSave::Outcome LyricsSync::saveTo(const QByteArray& path, bool replace)
{
    // Copied first because a follow() during the save would rewrite m_songOffset, and the shift
    // below must use the same value that was given to the save.
    const double songOffset = m_songOffset;
    const LrcSave::Outcome outcome = m_corrections.saveSynced(m_track, m_sheet.timedLines(), songOffset, path, replace);
    if (outcome.kind == LrcSave::Outcome::Kind::saved) {
        // Any other outcome leaves the sheet, its offset and the unsaved mark as they were, so the
        // save can be tried again.
        m_unsaved = false;
        m_savedAs = QFileInfo(QFile::decodeName(path)).fileName();
        // The song's own offset is in the file now and 0 from here on: the lines stay where the
        // file has them, and so do the stamps to come. The panel shows the file's lines.
        m_sheet.shift(-songOffset);
        m_songOffset = 0;
        m_lines.update(m_sheet);
        emit changed();
    }
    return outcome;
}

void LyricsSync::edited()
{
    m_unsaved = true;
    m_lines.update(m_sheet);
    showInPanel();
    emit changed();
}

void LyricsSync::showInPanel()
{
    // Edits made while another song plays stay in the sheet; follow() shows them once this song is
    // back.
    if (!onItsSong())
        return;
    const LyricLines timed = m_sheet.timedLines();
    // With no line timed yet the panel gets nullopt, as it does from stop(), rather than an empty
    // list.
    m_model.showSyncing(timed.isEmpty() ? std::nullopt : std::optional(timed));
}
