/*
 * Writes one lyric line as a JSON object; its words are collected first as objects of their own,
 * so a line without word timing gets an empty array, while a missing end or translation becomes
 * null.
 */
#include "LyricJson.h"

#include "JsonWriter.h"

QByteArray lineJson(const LyricLine& line)
{
    QList<QByteArray> words;
    for (const LyricWord& word : line.words)
        words.append(Json::ObjectWriter().field("start", word.start).field("charStart", word.charStart).field("charCount", word.charCount).finish());
    return Json::ObjectWriter()
        .field("index", line.index)
        .field("start", line.start)
        .field("end", Json::optionalNumber(line.end))
        .field("text", line.text)
        .field("translation", Json::optionalString(line.translation.isEmpty() ? std::nullopt : std::optional(line.translation)))
        .field("words", Json::array(words))
        .finish();
}
