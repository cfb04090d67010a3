#pragma once

#include <QStringList>

// Lyric lines in Latin letters, for listeners who cannot read the script they are written in.
//
// Japanese is read with MeCab and the IPA dictionary into Hepburn (long vowels with macrons:
// "tōkyō"; particles as spoken: "kimi no na wa"), Korean in the Revised Romanization with its
// sound changes ("gachi"), Chinese in pinyin with tone marks, one syllable a word, and Cyrillic,
// Greek, Arabic, Hebrew, Thai, Devanagari and other scripts through ICU's transliterations.
// Latin words, digits and punctuation stay as written; CJK punctuation becomes ASCII.
namespace Romanization {

// One entry per line: its romanization, or an empty string when the line needs none. Safe to
// call from any thread. A song of 300 lines costs milliseconds (tens in Chinese, and the first
// call loads the Japanese dictionary): call it once per song, off the main thread.
QStringList song(const QStringList& lines);

} // namespace Romanization
