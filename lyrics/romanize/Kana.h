#pragma once

#include <QString>
#include <QStringView>

// Hepburn romanization of kana, one word at a time.
//
// Long vowels are written with macrons (ā ī ū ē ō) where the word marks them with ー; a reader
// that knows the pronunciation turns long おう/おお/うう into ー first, so 東京 arrives as
// トーキョー and reads "tōkyō", while 思う (オモウ) keeps its "ou". A small tsu doubles the next
// consonant (っち as "tch"), ん before a vowel or y is "n'", and を is "o". Anything that is not
// kana is kept as it is.
namespace Kana {

QString hepburn(QStringView kana);

// Hiragana as katakana; everything else unchanged.
QString toKatakana(QStringView text);

bool isKana(char32_t c);

} // namespace Kana
