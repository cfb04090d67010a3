/*
 * Swaps a song's lyric text for its romanization. shownLines copies the lines with the new text,
 * and shownFrame takes that copy to bring one frame's texts in step.
 */
#include "RomanizedLyrics.h"

#include <algorithm>

LyricLines shownLines(const LyricLines& lines, const QStringList& romanized, RomanizationMode mode)
{
    if (mode != RomanizationMode::instead || romanized.isEmpty())
        return lines;
    LyricLines shown = lines;
    for (qsizetype i = 0; i < shown.size(); ++i) {
        // value() gives an empty string past the list's end, so a line without an entry keeps its
        // text.
        const QString& latin = romanized.value(i);
        if (!latin.isEmpty())
            shown[i].text = latin;
    }
    return shown;
}

LyricFrame shownFrame(LyricFrame frame, const LyricLines& shown)
{
    if (!frame.isGap && frame.lineIndex >= 0 && frame.lineIndex < shown.size())
        frame.text = shown[frame.lineIndex].text;
    if (frame.next) {
        // Lines without text are passed over; when none follows, `next` keeps what it held.
        for (qsizetype j = std::max(frame.lineIndex + 1, 0); j < shown.size(); ++j) {
            if (!shown[j].text.isEmpty()) {
                frame.next = shown[j].text;
                break;
            }
        }
    }
    return frame;
}
