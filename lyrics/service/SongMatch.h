#pragma once

#include <QString>
#include <QStringList>

// Text rules that decide whether a record of the lyrics service is the song being played.
// The first argument of titleScore and sameArtist is the record's value, the second the track's.
namespace SongMatch {

// Case-, diacritic- and width-folded lower-case words separated by single spaces;
// "&" reads as "and" and apostrophes vanish: "Beyoncé & JAY-Z" gives "beyonce and jay z".
QString normalize(const QString& text);

// The title without a spaced-dash suffix and without bracketed parts; the title itself
// when nothing would be left.
QString baseTitle(const QString& title);

// Two normalised texts can be compared: neither is empty, and both are pure ASCII or
// neither is (a romanised title says nothing about one in its original script).
bool comparable(const QString& a, const QString& b);

// 2 the same title, 1 probably the same or undecidable, 0 a different song.
int titleScore(const QString& candidate, const QString& wanted);

// The normalised single names of an artist credit: "A feat. B & C" gives a, b and c.
QStringList artists(const QString& credit);

bool sameArtist(const QString& candidate, const QString& wanted);

} // namespace SongMatch
