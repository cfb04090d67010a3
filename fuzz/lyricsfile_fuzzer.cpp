/*
 * Parses arbitrary bytes as a lyricsfile and traps on unsorted lines, wrong indices or negative
 * word positions. Each line is then framed around its own start.
 */
#include "LyricTimeline.h"
#include "LyricsParser.h"
#include "WordCurve.h"

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QString text = QString::fromUtf8(reinterpret_cast<const char*>(data), qsizetype(size));
    const LyricLines lines = LyricsParser::parseLyricsfile(text);
    for (qsizetype i = 0; i < lines.size(); ++i) {
        if (lines[i].index != i || (i > 0 && lines[i].start < lines[i - 1].start))
            __builtin_trap();
        for (const LyricWord& word : lines[i].words) {
            if (word.charStart < 0 || word.charCount < 0)
                __builtin_trap();
        }
        for (double t : {lines[i].start - 1, lines[i].start, lines[i].start + 0.5, lines[i].start + 10}) {
            const LyricFrame f = LyricTimeline::frame(lines, t, 0, LyricTimeline::standardLead);
            // Written as a negated range test so that NaN, which fails both comparisons, traps
            // too.
            if (!(f.progress >= 0 && f.progress <= 1))
                __builtin_trap();
        }
    }
    return 0;
}
