#pragma once

// Audio files with lyrics in their tags, made on disk for the local lyrics tests: FLAC by sox,
// MP3 as a few silent MPEG frames, the tags written with TagLib.
#include "LyricsText.h"

#include <QByteArray>
#include <QFile>
#include <QProcess>
#include <QString>

#include <flacfile.h>
#include <id3v2tag.h>
#include <mpegfile.h>
#include <synchronizedlyricsframe.h>
#include <unsynchronizedlyricsframe.h>
#include <xiphcomment.h>

namespace TestAudio {

inline TagLib::String tagText(const QString& text)
{
    return TagLib::String(text.toStdString(), TagLib::String::UTF8);
}

inline bool writeFile(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

// One second of a quiet tone.
inline bool makeFlac(const QString& path)
{
    QProcess sox;
    sox.start("sox", {"-n", "-r", "8000", "-c", "1", path, "synth", "1", "sine", "440", "vol", "0.1"});
    return sox.waitForFinished(30000) && sox.exitStatus() == QProcess::NormalExit && sox.exitCode() == 0;
}

// Ten MPEG-1 Layer III frames (128 kbit/s, 44.1 kHz) of zeros.
inline bool makeMp3(const QString& path)
{
    QByteArray frame(417, '\0');
    frame[0] = char(0xff);
    frame[1] = char(0xfb);
    frame[2] = char(0x90);
    return writeFile(path, frame.repeated(10));
}

inline bool addFlacLyrics(const QString& path, const QString& text)
{
    TagLib::FLAC::File file(QFile::encodeName(path).constData());
    file.xiphComment(true)->addField("LYRICS", tagText(text));
    return file.save();
}

inline bool addMp3SyncedLyrics(const QString& path, const QList<LyricsText::TimedText>& entries)
{
    TagLib::MPEG::File file(QFile::encodeName(path).constData());
    auto* frame = new TagLib::ID3v2::SynchronizedLyricsFrame(TagLib::String::UTF8);
    frame->setTimestampFormat(TagLib::ID3v2::SynchronizedLyricsFrame::AbsoluteMilliseconds);
    frame->setType(TagLib::ID3v2::SynchronizedLyricsFrame::Lyrics);
    TagLib::ID3v2::SynchronizedLyricsFrame::SynchedTextList list;
    for (const LyricsText::TimedText& entry : entries)
        list.append({unsigned(entry.start * 1000), tagText(entry.text)});
    frame->setSynchedText(list);
    file.ID3v2Tag(true)->addFrame(frame);
    return file.save();
}

inline bool addMp3UnsyncedLyrics(const QString& path, const QString& text)
{
    TagLib::MPEG::File file(QFile::encodeName(path).constData());
    auto* frame = new TagLib::ID3v2::UnsynchronizedLyricsFrame(TagLib::String::UTF8);
    frame->setText(tagText(text));
    file.ID3v2Tag(true)->addFrame(frame);
    return file.save();
}

} // namespace TestAudio
