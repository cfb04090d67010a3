/*
 * Turns the state of the player model into one line of text that a view can bind to. Every
 * connected model signal leads to update(), which reads the whole model afresh, so it does not
 * matter which signal came or in what order. Listeners hear of a new text only when it differs
 * from the last.
 */
#include "CurrentLine.h"

#include "LyricTimeline.h"
#include "PlayerModel.h"

CurrentLine::CurrentLine(PlayerModel& model, QObject* parent)
    : QObject(parent)
    , m_model(model)
{
    for (const auto changed : {&PlayerModel::stateChanged, &PlayerModel::trackChanged, &PlayerModel::lyricsChanged,
                               &PlayerModel::lyricStepChanged, &PlayerModel::clockChanged, &PlayerModel::offsetChanged})
        connect(&m_model, changed, this, &CurrentLine::update);
    // No signal has come yet, so the first text is worked out here.
    update();
}

void CurrentLine::update()
{
    QString text;
    const LyricsState& lyrics = m_model.lyrics();
    // The order of these checks matters: the synced branch reads the track's duration, so a
    // missing track must be ruled out first.
    if (m_model.state() == PlaybackState::notRunning) {
        text = QStringLiteral("The player is not running");
    } else if (!m_model.track()) {
        text = QString();
    } else if (lyrics.isSynced()) {
        const double position = m_model.rawPosition(wallClockNow()) + m_model.offset();
        const LyricFrame frame = LyricTimeline::frame(lyrics.lines, position, m_model.track()->duration, LyricTimeline::standardLead);
        text = frame.isGap ? QStringLiteral("♪") : frame.text;
    } else {
        switch (lyrics.kind) {
        case LyricsState::Kind::idle:
        case LyricsState::Kind::loading: text = QStringLiteral("Looking for lyrics…"); break;
        case LyricsState::Kind::plain: text = QStringLiteral("Only unsynced lyrics for this song"); break;
        case LyricsState::Kind::instrumental: text = QStringLiteral("Instrumental"); break;
        case LyricsState::Kind::notFound: text = QStringLiteral("No lyrics for this song"); break;
        case LyricsState::Kind::failed: text = QStringLiteral("Lyrics could not be loaded"); break;
        case LyricsState::Kind::synced: break;
        }
    }
    // Clock and step signals often leave the line as it was; this keeps them from waking the
    // bindings.
    if (text != m_text) {
        m_text = text;
        emit textChanged();
    }
}
