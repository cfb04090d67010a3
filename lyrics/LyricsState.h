#pragma once

#include "Instant.h"
#include "LyricLine.h"

#include <QString>

#include <optional>

// The lyrics status of the current track.
struct LyricsState {
    enum class Kind { idle, loading, synced, plain, instrumental, notFound, failed };
    // Where found lyrics came from: a .lrc beside the audio file, a lyrics folder, the file's
    // tags, the disk cache or the lyrics service. none for every state without lyrics.
    enum class Source { none, file, folder, tags, cache, service };

    Kind kind = Kind::idle;
    LyricLines lines;        // only for synced
    bool wordSynced = false; // only for synced: at least one line has words
    QString plainText;       // only for plain: the untimed lyrics as written
    QString reason;          // only for failed: why, as the log and the user read it
    // Only for failed: the lyrics service is busy and takes requests again at this time, when the
    // lookup is tried again; absent for every other failure.
    std::optional<Instant> retryAt;
    Source source = Source::none;
    // The lyrics service's record the lyrics came from (from the service or its cache), which a
    // report of wrong lyrics names; absent for every other state and source.
    std::optional<qint64> recordId;

    static LyricsState idle() { return {}; }
    static LyricsState loading() { return {Kind::loading, {}, false}; }
    static LyricsState plain(QString text = {}) { return {Kind::plain, {}, false, std::move(text)}; }
    static LyricsState instrumental() { return {Kind::instrumental, {}, false}; }
    static LyricsState notFound() { return {Kind::notFound, {}, false}; }
    static LyricsState failed(QString reason = {}, std::optional<Instant> retryAt = std::nullopt)
    {
        return {Kind::failed, {}, false, {}, std::move(reason), retryAt};
    }
    static LyricsState synced(LyricLines lines, bool wordSynced) { return {Kind::synced, std::move(lines), wordSynced}; }

    bool isSynced() const { return kind == Kind::synced; }
    // A failure because the service asked to wait (retryAt says until when).
    bool isBusy() const { return kind == Kind::failed && retryAt.has_value(); }

    // This state with its source; a state without lyrics (not synced, plain or instrumental)
    // keeps none.
    LyricsState from(Source where) const
    {
        LyricsState copy = *this;
        const bool found = kind == Kind::synced || kind == Kind::plain || kind == Kind::instrumental;
        copy.source = found ? where : Source::none;
        return copy;
    }

    // The source and the record are left out: the same lyrics from elsewhere show the same.
    bool operator==(const LyricsState& other) const
    {
        return kind == other.kind && wordSynced == other.wordSynced && plainText == other.plainText && reason == other.reason
            && retryAt == other.retryAt
            && std::equal(lines.begin(), lines.end(), other.lines.begin(), other.lines.end());
    }
};

// "idle", "loading", "synced", ... as used in logs and the command line.
QString kindName(LyricsState::Kind kind);

// "file", "folder", "tags", "cache", "service"; empty for none.
QString sourceName(LyricsState::Source source);
