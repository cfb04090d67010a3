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
    return {};
}
