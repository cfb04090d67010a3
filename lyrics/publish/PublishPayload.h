#pragma once

#include "LyricLine.h"

#include <QByteArray>
#include <QString>

// What a publish sends the lyrics service: the song as the service files it and its lyrics,
// synced as line-timed LRC and plain as the lines' text.
struct PublishPayload {
    QString trackName;
    QString artistName;
    QString albumName;
    double duration = 0; // seconds
    QString plainLyrics;
    QString syncedLyrics;

    // The lines as the service takes them: "[mm:ss.xx]text" a line at each line's own time (word
    // timing left out: the service's LRC has none), and their words without the blank lines
    // around them as the plain lyrics.
    static PublishPayload fromLines(const QString& title, const QString& artist, const QString& album, double duration,
                                    const LyricLines& lines);

    // Why the service would file this under another song, or as no lyrics at all.
    enum class Fault {
        none,
        noTitle,
        noArtist,
        noLength,
        noWords,
        noTimedLines,
        lineAfterEnd, // a line starts after the song has ended: a wrong length
    };
    Fault fault() const;
    // The fault in words, with the times of a line after the end; empty when it may be sent.
    QString problem() const;

    // The body of POST /api/publish: an object with the six fields under their own names.
    QByteArray json() const;

    bool operator==(const PublishPayload&) const = default;
};
