#include "LyricTimeline.h"
#include "LyricsParser.h"

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QString text = QString::fromUtf8(reinterpret_cast<const char*>(data), qsizetype(size));
    const LyricLines lines = LyricsParser::parseLRC(text);
    for (qsizetype i = 0; i < lines.size(); ++i) {
        if ((i > 0 && lines[i].start < lines[i - 1].start) || lines[i].index != i || lines[i].start < 0)
            __builtin_trap();
        // A translation belongs to a line with text of its own, and is not that text again.
        if (!lines[i].translation.isEmpty() && (lines[i].text.isEmpty() || lines[i].translation == lines[i].text))
            __builtin_trap();
    }
    for (double t : {-1.0, 0.0, 12.5, 600.0})
        (void)LyricTimeline::frame(lines, t, 300, LyricTimeline::standardLead);
    return 0;
}
