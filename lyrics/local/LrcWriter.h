#pragma once

#include "LrcTags.h"
#include "LyricLine.h"

#include <QString>

// Lyrics written as LRC text, as other lyrics programs and Tunewisp's own lookup read it.
namespace LrcWriter {

// The [ti:], [ar:], [al:] and [length:mm:ss] tags that tags has, an [offset:±ms] tag when
// offset (seconds, positive: the lines are shown earlier) is not 0, then each line as
// [mm:ss.xx]text with its own time, unchanged by the offset. A line with word timing also gets
// enhanced word tags ("[00:12.00]<00:12.00>Hello <00:12.40>world<00:13.10>", the last one its end),
// which WordTags reads back, and which other programs show or skip; a line whose words are not in
// the order of its text is written without them. A line's translation follows it as a line of
// its own with the same time tag (bilingual LRC). Times are rounded to hundredths; a line that
// would get the time of the line before it is written a hundredth later, so that it reads back
// as a line and not as that line's translation. Lines end in "\n", and tag values are kept on
// one line.
QString text(const LyricLines& lines, const LrcTags& tags, double offset);

// "mm:ss.xx", minutes growing past 99 as needed; negative times write as 0.
QString time(double seconds);

} // namespace LrcWriter
