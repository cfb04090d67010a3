/*
 * Gives each lyrics kind and source a fixed name. lyricsStateSummary builds on kindName, so a
 * changed name changes the summaries too.
 */
#include "LyricsState.h"

QString kindName(LyricsState::Kind kind)
{
    using Kind = LyricsState::Kind;
    switch (kind) {
    case Kind::idle: return QStringLiteral("idle");
    case Kind::loading: return QStringLiteral("loading");
    case Kind::synced: return QStringLiteral("synced");
    case Kind::plain: return QStringLiteral("plain");
    case Kind::instrumental: return QStringLiteral("instrumental");
    case Kind::notFound: return QStringLiteral("notFound");
    case Kind::failed: return QStringLiteral("failed");
    }
    // Reached only by a value outside the enumeration. With no default label in the switch, a
    // compiler can warn about an enumerator that has no name yet.
    return {};
}

QString sourceName(LyricsState::Source source)
{
    using Source = LyricsState::Source;
    switch (source) {
    case Source::none: return {};
    case Source::file: return QStringLiteral("file");
    case Source::folder: return QStringLiteral("folder");
    case Source::tags: return QStringLiteral("tags");
    case Source::cache: return QStringLiteral("cache");
    case Source::service: return QStringLiteral("service");
    }
    return {};
}
