/*
 * Romanizes a song's lines on a pool thread and publishes them through changed(). A generation
 * counter ties each run to the lines it started from.
 */
#include "RomanizedLines.h"

#include "Romanization.h"

#include <QFutureWatcher>
#include <QtConcurrent/QtConcurrentRun>

void RomanizedLines::romanize(const LyricLines& lines)
{
    if (lines == m_source)
        return;
    clear();
    // Set after clear(), which empties it; a repeated call with the same lines then returns early.
    m_source = lines;
    if (lines.isEmpty())
        return;
    QStringList texts;
    texts.reserve(lines.size());
    for (const LyricLine& line : lines)
        texts.append(line.text);
    // The watcher is a child: when this object goes, so do the watcher and its completion.
    auto* watcher = new QFutureWatcher<QStringList>(this);
    connect(watcher, &QFutureWatcherBase::finished, this, [this, watcher, generation = m_generation] {
        watcher->deleteLater();
        take(generation, watcher->result());
    });
    watcher->setFuture(QtConcurrent::run([texts = std::move(texts)] { return Romanization::song(texts); }));
}

void RomanizedLines::clear()
{
    ++m_generation;
    m_source.clear();
    if (m_lines.isEmpty())
        return;
    m_lines.clear();
    emit changed();
}

void RomanizedLines::take(quint64 generation, QStringList romanized)
{
    // A run started as generation 1 is dropped here once newer lines or clear() have moved the
    // counter to 2.
    if (generation != m_generation)
        return;
    m_lines = std::move(romanized);
    emit changed();
}
