/*
 * Turns parsed osascript answers into a sample and track details, reading items by position and
 * taking a missing or wrongly typed one as empty or 0.
 */
#include "AppleScriptSnapshot.h"

namespace AppleScript {

namespace {

QString textAt(const AppleScriptList& list, qsizetype index)
{
    return index < list.size() ? list[index].text.value_or(QString()) : QString();
}

double numberAt(const AppleScriptList& list, qsizetype index)
{
    return index < list.size() ? list[index].number.value_or(0) : 0;
}

} // namespace

PlayerSample snapshot(const AppleScriptList& quick, Instant sampledAt)
{
    const QString word = !quick.isEmpty() && quick[0].text ? *quick[0].text : QStringLiteral("stopped");
    const QString id = textAt(quick, 2);
    if (word == u"stopped" || quick.size() <= 2 || id.isEmpty())
        return PlayerSample::stopped(sampledAt);
    // A state word other than "playing" or "stopped" counts as paused.
    const PlaybackState state = word == u"playing" ? PlaybackState::playing : PlaybackState::paused;
    // Carries the id without details; OsascriptBridge::takeSnapshot() adds them when the id is
    // new.
    return PlayerSample::active(state, numberAt(quick, 1), id, std::nullopt, sampledAt);
}

std::optional<TrackInfo> track(const AppleScriptList& list)
{
    // All six items must be there, but only the id needs a value.
    if (list.size() < 6 || textAt(list, 0).isEmpty())
        return std::nullopt;
    return TrackInfo{
        .id = textAt(list, 0),
        .name = textAt(list, 1),
        .artist = textAt(list, 2),
        .album = textAt(list, 3),
        .duration = durationFromMilliseconds(numberAt(list, 4)),
        .artworkURL = textAt(list, 5),
    };
}

} // namespace AppleScript
