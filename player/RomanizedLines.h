#pragma once

#include "LyricLine.h"

#include <QObject>
#include <QStringList>

// The playing song's lines in Latin letters. They are made once per song on a worker thread
// and kept in memory while the song's lines stay; a result for lines that have since changed is
// dropped, so a song never shows another's romanization.
class RomanizedLines : public QObject {
    Q_OBJECT

public:
    using QObject::QObject;

    // Starts romanizing `lines` unless they are the lines it holds or is making. Until the result
    // arrives it holds nothing.
    void romanize(const LyricLines& lines);
    // Forgets the lines it holds, and the result on its way.
    void clear();

    // One entry per line of the lines last asked for: its romanization, or an empty string for a
    // line that needs none (already Latin, or empty). Empty while the result is on its way.
    const QStringList& lines() const { return m_lines; }
    // The romanization of line `index`; empty when it has none (yet).
    QString line(int index) const { return m_lines.value(index); }

signals:
    void changed();

private:
    void take(quint64 generation, QStringList romanized);

    LyricLines m_source;
    QStringList m_lines;
    quint64 m_generation = 0;
};
