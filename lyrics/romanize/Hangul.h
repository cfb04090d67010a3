#pragma once

#include <QString>
#include <QStringView>

// The Revised Romanization of Korean, written as the words are sung: a final consonant moves
// into a following vowel (한국어 "hangugeo"), finals before ㄴ/ㅁ/ㄹ are nasalised (국물
// "gungmul", 독립 "dongnip"), ㄴ and ㄹ meet as "ll" (신라 "silla", 설날 "seollal"), ㄹ after ㅁ/ㅇ
// reads n (종로 "jongno"), ㄷ/ㅌ before 이 become j/ch (굳이 "guji", 같이 "gachi"), and ㅎ next to
// ㄱ/ㄷ/ㅂ/ㅈ aspirates them (좋다 "jota", 축하 "chuka"). Tensing is not written, as the
// romanization does not write it. Anything that is not a Hangul syllable is kept as it is and
// ends the word: sound changes apply only between syllables that touch.
namespace Hangul {

QString romanize(QStringView text);

} // namespace Hangul
