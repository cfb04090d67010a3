/*
 * Keeps the chosen lyrics as JSON values in a SongTable under the track's TrackKey. stored() and
 * read() are the two directions of one format and must change together; a value that read() does
 * not recognise comes back as no choice rather than as an error. For a track without a key nothing
 * is looked up, stored or removed.
 */
#include "LyricsChoices.h"

#include "UserDataFolder.h"

#include <QJsonObject>

namespace {

// In choices.json: {"record": 123}, {"file": "/music/song.lrc"} or "none". File names are
// percent-encoded where they are not plain ASCII, so names that are not UTF-8 survive.
const QString recordMember = QStringLiteral("record");
const QString fileMember = QStringLiteral("file");
const QString noneValue = QStringLiteral("none");
// The percent sign is not in this list, so one in a file name is written as %25 and decoding gives
// the same bytes back; an é in UTF-8 becomes %C3%A9.
const QByteArray keptInPaths = "/ !$&'()*+,;=:@[]";

QJsonValue stored(const LyricsChoice& choice)
{
    switch (choice.kind) {
    case LyricsChoice::Kind::record: return QJsonObject{{recordMember, double(choice.recordId)}};
    case LyricsChoice::Kind::file: return QJsonObject{{fileMember, QString::fromLatin1(choice.path.toPercentEncoding(keptInPaths))}};
    case LyricsChoice::Kind::none: return noneValue;
    }
    return {};
}

std::optional<LyricsChoice> read(const QJsonValue& value)
{
    if (value == QJsonValue(noneValue))
        return LyricsChoice::noLyrics();
    const QJsonObject object = value.toObject();
    const QJsonValue id = object.value(recordMember);
    // Takes whole numbers only: for 12.5 toInteger() gives its default 0, which differs from 12.5,
    // so the value is not read as a record.
    if (id.isDouble() && id.toDouble() == double(id.toInteger()))
        return LyricsChoice::record(id.toInteger());
    const QJsonValue file = object.value(fileMember);
    if (file.isString() && !file.toString().isEmpty())
        return LyricsChoice::file(QByteArray::fromPercentEncoding(file.toString().toLatin1()));
    return std::nullopt;
}

} // namespace

QString LyricsChoices::defaultPath()
{
    return userDataFile(QStringLiteral("choices.json"));
}

LyricsChoices::LyricsChoices(const QString& path)
    : m_table(path, QStringLiteral("lyrics"))
{
}

std::optional<LyricsChoice> LyricsChoices::choice(const TrackInfo& track)
{
    const std::optional<TrackKey> key = trackKey(track);
    const std::optional<QJsonValue> value = key ? m_table.value(*key) : std::nullopt;
    return value ? read(*value) : std::nullopt;
}

void LyricsChoices::choose(const TrackInfo& track, const LyricsChoice& choice)
{
    if (const std::optional<TrackKey> key = trackKey(track))
        m_table.setValue(*key, stored(choice));
}

void LyricsChoices::forget(const TrackInfo& track)
{
    if (const std::optional<TrackKey> key = trackKey(track))
        m_table.remove(*key);
}
