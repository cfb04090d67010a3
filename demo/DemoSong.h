#pragma once

#include <LyricsLoader.h>

#include <QString>

#include <optional>

// The demo song: title, artist and album from a lyricsfile text's metadata, its timed lines, and
// an optional cover that replaces the track's artwork. As the model's lyrics loader it answers
// every track with its own lines.
class DemoSong final : public LyricsLoader {
public:
    DemoSong(const QString& source, std::optional<QString> artPath);

    // The song of TUNEWISP_DEMO_SONG (read as UTF-8), or absent when the file cannot be read.
    static std::optional<DemoSong> load(const QString& path, std::optional<QString> artPath);

    // The value of an indented "key: value" line: the first line that begins with two spaces and
    // whose trimmed text begins with key + ":" decides; quotes around the value are dropped, and
    // an empty value is no value.
    static std::optional<QString> meta(const QString& text, const QString& key);

    // The track with the song's own title, artist, album and cover laid over it.
    TrackInfo applied(const TrackInfo& track) const;
    // The song's lyrics.
    LyricsState state() const;

    void load(const TrackInfo& track, CancelToken cancelled, Completion completion) override;

    const std::optional<QString>& title() const { return m_title; }
    const std::optional<QString>& artist() const { return m_artist; }
    const std::optional<QString>& album() const { return m_album; }
    const LyricLines& lines() const { return m_lines; }

private:
    std::optional<QString> m_title;
    std::optional<QString> m_artist;
    std::optional<QString> m_album;
    std::optional<QString> m_artPath;
    LyricLines m_lines;
};
