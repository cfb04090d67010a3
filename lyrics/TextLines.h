#pragma once

#include <QChar>
#include <QStringView>

// Spaces and tabs only: lyric formats treat other blanks as text.
inline bool isSpaceOrTab(QChar c) { return c == u' ' || c == u'\t'; }

inline QStringView trimSpacesAndTabs(QStringView text)
{
    qsizetype begin = 0;
    qsizetype end = text.size();
    while (begin < end && isSpaceOrTab(text[begin]))
        ++begin;
    while (end > begin && isSpaceOrTab(text[end - 1]))
        --end;
    return text.sliced(begin, end - begin);
}
