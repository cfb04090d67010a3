#pragma once

#include "LyricsState.h"

#include <QList>

#include <functional>

// Which of several answers about a track's lyrics is shown.
namespace LyricsOrder {

// Reads one place where lyrics may be: synced, plain or notFound, with its source.
using Reader = std::function<LyricsState()>;

// The first synced answer of the readers in order, reading no further; else the first plain
// one; else notFound.
LyricsState firstSynced(const QList<Reader>& readers);

// The answer when the user's own lyrics (local) had no synced lines and the lyrics service
// answered remote: the service's synced lines, else the user's plain lyrics, else the
// service's answer.
LyricsState preferred(const LyricsState& local, const LyricsState& remote);

} // namespace LyricsOrder
