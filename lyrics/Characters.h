#pragma once

#include <QStringView>

// Number of user-perceived characters (extended grapheme clusters) in text;
// a CR LF pair counts as one.
int characterCount(QStringView text);

// Whether a character (grapheme cluster) boundary lies before position pos (in code units).
bool isCharacterBoundary(QStringView text, qsizetype pos);

// text starts with prefix, and the prefix ends on a character boundary.
bool startsWithCharacters(QStringView text, QStringView prefix);
// text ends with suffix, and the suffix begins on a character boundary.
bool endsWithCharacters(QStringView text, QStringView suffix);
