#pragma once

#include "LyricLine.h"

// Word timing in the user's own LRC text, as enhanced LRC writes it:
// "[00:12.00]<00:12.00>Hello <00:12.40>world<00:13.10>". The lyrics service's LRC is not read this
// way: there the tags stay text.
namespace WordTags {

// lines (as LyricsParser::parseLRC gives them, tags still in the text) with their word tags
// read. A tag starts a word that runs to the next tag; text before the first tag is a word that
// starts with its line; a last tag with nothing after it ends the line. Tags take the file's
// offset as its lines do (max(0, time − offset)). The tags are taken out of every line's text;
// a line whose tags are out of order keeps no words: tags must not go back in time, and the first
// must lie between a second before its line's start and the next line's start (a line given
// several times, "[00:10.00][00:30.00]<00:10.00>…", keeps its words only where they fit). A
// translation loses its tags the same way but keeps no words: it is not swept.
LyricLines read(LyricLines lines, double offset);

} // namespace WordTags
