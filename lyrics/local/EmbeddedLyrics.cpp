/*
 * Reads lyrics from an audio file's tags, timed frames first and text fields after them. id3v2Tag
 * finds the tag that can hold such frames and syltLines turns the first usable one into lines; the
 * text fields are searched when that gives nothing. There the first text with timed lines ends the
 * search, while plain text waits until the other fields were tried. TagLib owns the tag and its
 * frames, so their pointers hold only while the FileRef lives.
 */
#include "EmbeddedLyrics.h"

#include "LyricsLog.h"
#include "LyricsText.h"

#include <QFile>

#include <aifffile.h>
#include <fileref.h>
#include <flacfile.h>
#include <id3v2tag.h>
#include <mpegfile.h>
#include <synchronizedlyricsframe.h>
#include <tpropertymap.h>
#include <wavfile.h>

namespace {

// The argument true asks TagLib for UTF-8, which fromUtf8 needs; the default is Latin-1.
QString qString(const TagLib::String& text)
{
    return QString::fromUtf8(text.toCString(true));
}

// The ID3v2 tag of the formats that carry one; null for the others or when the file has none.
TagLib::ID3v2::Tag* id3v2Tag(TagLib::File* file)
{
    // TagLib can hand out a tag object even when the file on disk has no such tag, so
    // hasID3v2Tag() decides.
    if (auto* mpeg = dynamic_cast<TagLib::MPEG::File*>(file))
        return mpeg->hasID3v2Tag() ? mpeg->ID3v2Tag() : nullptr;
    if (auto* flac = dynamic_cast<TagLib::FLAC::File*>(file))
        return flac->hasID3v2Tag() ? flac->ID3v2Tag() : nullptr;
    if (auto* wav = dynamic_cast<TagLib::RIFF::WAV::File*>(file))
        return wav->hasID3v2Tag() ? wav->ID3v2Tag() : nullptr;
    if (auto* aiff = dynamic_cast<TagLib::RIFF::AIFF::File*>(file))
        return aiff->hasID3v2Tag() ? aiff->tag() : nullptr;
    return nullptr;
}

LyricLines syltLines(TagLib::ID3v2::Tag* tag, const QByteArray& path)
{
    for (TagLib::ID3v2::Frame* frame : tag->frameList("SYLT")) {
        // TagLib may represent a frame with this id by another class, which makes the cast null.
        const auto* sylt = dynamic_cast<TagLib::ID3v2::SynchronizedLyricsFrame*>(frame);
        if (!sylt)
            continue;
        if (sylt->timestampFormat() != TagLib::ID3v2::SynchronizedLyricsFrame::AbsoluteMilliseconds) {
            qCWarning(lyricsLog).noquote() << "skipped a SYLT frame of" << QFile::decodeName(path) << "because it counts MPEG frames, not milliseconds";
            continue;
        }
        QList<LyricsText::TimedText> entries;
        // Dividing by 1000.0 keeps the fraction: 1500 ms becomes 1.5 s.
        for (const auto& entry : sylt->synchedText())
            entries.append({entry.time / 1000.0, qString(entry.text)});
        // A frame that gives no lines does not end the search; the next one is tried.
        if (LyricLines lines = LyricsText::linesFromTimedText(entries); !lines.isEmpty())
            return lines;
    }
    return {};
}

} // namespace

LyricsState embeddedLyrics(const QByteArray& path)
{
    // The argument false skips reading the audio properties such as length, as just the tags are
    // needed.
    const TagLib::FileRef file(path.constData(), false);
    if (file.isNull())
        return LyricsState::notFound();

    if (TagLib::ID3v2::Tag* tag = id3v2Tag(file.file())) {
        if (LyricLines lines = syltLines(tag, path); !lines.isEmpty())
            return LyricsState::synced(std::move(lines), false);
    }

    // ID3v2 USLT frames appear as "LYRICS" or "LYRICS:<description>".
    QString plain;
    const TagLib::PropertyMap properties = file.file()->properties();
    for (const auto& [key, values] : properties) {
        if (key != "LYRICS" && !key.startsWith("LYRICS:"))
            continue;
        for (const TagLib::String& value : values) {
            // Checked before the conversion and parsing, so an oversized value costs neither;
            // later values are still tried.
            if (value.size() > LyricsText::maxBytes) {
                qCWarning(lyricsLog).noquote() << "skipped the lyrics in the tags of" << QFile::decodeName(path) << "because they are larger than 1 MiB";
                continue;
            }
            const QString text = qString(value);
            if (LyricLines lines = LyricsText::syncedLines(text); !lines.isEmpty()) {
                const bool wordSynced = LyricsText::hasWordTiming(lines);
                return LyricsState::synced(std::move(lines), wordSynced);
            }
            // The first text that is not blank is kept, untrimmed, as the fallback.
            if (plain.isEmpty() && !text.trimmed().isEmpty())
                plain = text;
        }
    }
    return !plain.isEmpty() ? LyricsState::plain(plain) : LyricsState::notFound();
}
