#pragma once

#include "TrackInfo.h"

#include <QList>
#include <QPair>
#include <QString>
#include <QUrl>

// The requests sent to the lyrics web service for a track.
namespace LyricsQuery {

using Items = QList<QPair<QString, QString>>;

// The title without a spaced-dash suffix ("Song - Remastered 2011") and without a bracketed
// featuring credit ("Song (feat. Someone)").
QString cleanTitle(const QString& title);

// The first name of an artist credit split at commas and ampersands.
QString primaryArtist(const QString& artist);

// The duration in whole seconds, halves away from zero; empty when it is not a finite number.
QString wholeSeconds(double seconds);

// track_name, artist_name, album_name and duration of the exact lookup, without empty values.
Items exactItems(const TrackInfo& track);

// The fuzzy search's query variants in the order they are tried: track_name with
// artist_name (only with an artist), then q.
QList<Items> searchVariants(const TrackInfo& track);

// base joined with path, with the items as its query. Every value is percent-encoded
// except the unreserved characters, so that "+" and "&" arrive intact.
QUrl url(const QUrl& base, const QString& path, const Items& items);

} // namespace LyricsQuery
