/*
 * Reads a lyricsfile into a song that can stand in for a track's details and lyrics. The static
 * `load` decodes the text, and the constructor takes the names from it through `meta` and the
 * timed lines from LyricsParser. `applied` and `state` work from these stored values without
 * changing them, and the `load` override delivers `state` through the event loop.
 */
#include "DemoSong.h"

#include "DemoLog.h"

#include <LyricsParser.h>

#include <QFile>
#include <QFileInfo>
#include <QStringDecoder>
#include <QTimer>
#include <QUrl>

#include <algorithm>

DemoSong::DemoSong(const QString& source, std::optional<QString> artPath)
    : m_title(meta(source, QStringLiteral("title")))
    , m_artist(meta(source, QStringLiteral("artist")))
    , m_album(meta(source, QStringLiteral("album")))
    , m_artPath(std::move(artPath))
    , m_lines(LyricsParser::parseLyricsfile(source))
{
}

std::optional<DemoSong> DemoSong::load(const QString& path, std::optional<QString> artPath)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        qCWarning(demoLog).noquote() << "no demo song: cannot read" << path << "-" << file.errorString();
        return std::nullopt;
    }
    QStringDecoder utf8(QStringDecoder::Utf8);
    // The decoder does its work when its result is converted to the QString, so hasError tells
    // something only after this line.
    const QString text = utf8.decode(file.readAll());
    if (utf8.hasError()) {
        qCWarning(demoLog).noquote() << "no demo song:" << path << "is not UTF-8 text";
        return std::nullopt;
    }
    return DemoSong(text, std::move(artPath));
}

std::optional<QString> DemoSong::meta(const QString& text, const QString& key)
{
    const QString prefix = key + u':';
    for (const QString& line : text.split(u'\n')) {
        if (!line.startsWith(QLatin1String("  ")))
            continue;
        const QString trimmed = line.trimmed();
        if (!trimmed.startsWith(prefix))
            continue;
        QString value = trimmed.mid(prefix.size()).trimmed();
        const auto isQuote = [](QChar c) { return c == u'"' || c == u'\''; };
        qsizetype first = 0;
        qsizetype last = value.size();
        // Strips every quote at either end, paired or not, and keeps those inside. The bounds stop
        // the two indexes from crossing, so a value made only of quotes ends up empty and counts
        // as absent.
        while (first < last && isQuote(value[first]))
            ++first;
        while (last > first && isQuote(value[last - 1]))
            --last;
        value = value.mid(first, last - first);
        return value.isEmpty() ? std::nullopt : std::optional(value);
    }
    return std::nullopt;
}

TrackInfo DemoSong::applied(const TrackInfo& track) const
{
    TrackInfo result = track;
    if (m_title)
        result.name = *m_title;
    if (m_artist)
        result.artist = *m_artist;
    if (m_album)
        result.album = *m_album;
    // A relative path is resolved against the working directory first, because a file URL needs
    // the full path. Encoding turns a space into %20.
    if (m_artPath)
        result.artworkURL = QUrl::fromLocalFile(QFileInfo(*m_artPath).absoluteFilePath()).toString(QUrl::FullyEncoded);
    return result;
}

LyricsState DemoSong::state() const
{
    // One line with word timings is enough to mark the whole song as word synced; a song without
    // lines is not.
    const bool wordSynced = std::any_of(m_lines.begin(), m_lines.end(), [](const LyricLine& line) { return !line.words.isEmpty(); });
    return LyricsState::synced(m_lines, wordSynced);
}

void DemoSong::load(const TrackInfo&, CancelToken cancelled, Completion completion)
{
    // The zero timer answers after the caller has returned, never inside the call. The lambda
    // holds the lyrics itself and does not use the song, and it checks the token at delivery, so a
    // cancellation made in between still suppresses the completion.
    QTimer::singleShot(0, [state = state(), cancelled, completion = std::move(completion)] {
        if (!cancelled.isCancelled())
            completion(state);
    });
}
