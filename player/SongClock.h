#pragma once

#include "Instant.h"
#include "LyricLine.h"

#include <QObject>

// What a lyric line on screen is timed by, and nothing more: the song's lines as timed, its
// length, and where its lyrics are at an instant. changed() says that any of them moved: a seek,
// a new anchor of the clock, an offset, other lyrics or another song.
class SongClock : public QObject {
    Q_OBJECT

public:
    using QObject::QObject;

    // The lines by their times as written; a romanized text only takes their text's place.
    virtual const LyricLines& lines() const = 0;
    // The song's length in seconds; 0 when it is not known.
    virtual double duration() const = 0;
    virtual double positionAt(Instant at) const = 0;

signals:
    void changed();
};
