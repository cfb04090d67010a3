#pragma once

#include <QString>
#include <QStringView>

// The marks a transliteration writes between letters, as a reader of song lyrics types them.
// BGN/PCGN writes the Cyrillic soft and hard signs as primes (Пусть "Pustʹ", подъезд "podʺyezd"),
// which song romanizations leave out: the signs are not sounds, and a prime is a letter no
// keyboard has. The marks that stand for a sound (Arabic hamza and ayn, Hebrew alef and ayin),
// the apostrophe typed as a modifier letter and Greek's elision mark become an ASCII apostrophe.
// Letters with diacritics (ā, ǒ, ṅ) carry meaning and stay as they are.
namespace TypedMarks {

QString of(QStringView text);

} // namespace TypedMarks
