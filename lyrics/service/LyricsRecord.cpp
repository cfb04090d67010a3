/*
 * Converts lyrics records to and from JSON. Decoding passes each known key through readMember with
 * a reader for its type, and the byte array overloads parse the text before using the object
 * decoder. Encoding goes through recordObject, which leaves absent fields out, so they decode as
 * absent again.
 */
#include "LyricsRecord.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonValue>

#include <cmath>

namespace {

// Reads one member into field. Returns false when the member has the wrong type.
template<typename T, typename Read>
bool readMember(const QJsonObject& object, QLatin1StringView key, std::optional<T>& field, Read read)
{
    // An absent or null member leaves the field empty and still counts as success; only a present
    // value of the wrong type makes the result false.
    const QJsonValue value = object.value(key);
    if (value.isUndefined() || value.isNull())
        return true;
    // The reader reports a wrong type as an empty optional, so the field itself shows whether
    // reading worked.
    field = read(value);
    return field.has_value();
}

std::optional<QString> readText(const QJsonValue& value)
{
    if (!value.isString())
        return std::nullopt;
    return value.toString();
}

std::optional<bool> readBoolean(const QJsonValue& value)
{
    if (!value.isBool())
        return std::nullopt;
    return value.toBool();
}

std::optional<double> readNumber(const QJsonValue& value)
{
    if (!value.isDouble())
        return std::nullopt;
    return value.toDouble();
}

// A whole number in the signed 64-bit range; 12.5 or 1e30 does not fit.
std::optional<qint64> readInteger(const QJsonValue& value)
{
    if (!value.isDouble())
        return std::nullopt;
    // Qt hands back a number it holds as an integer as LongLong. Taking it from there keeps all
    // digits: as a double, 9007199254740993 would turn into 9007199254740992.
    const QVariant variant = value.toVariant();
    if (variant.typeId() == QMetaType::LongLong)
        return variant.toLongLong();
    const double number = value.toDouble();
    // The lower bound is included because -2^63 fits in qint64; 2^63 is one more than its maximum,
    // so the upper bound is excluded. The check must come before the cast, which is undefined for
    // values out of range.
    if (number != std::trunc(number) || number < -0x1p63 || number >= 0x1p63)
        return std::nullopt;
    return qint64(number);
}

} // namespace

std::optional<LyricsRecord> decodeRecord(const QJsonObject& object)
{
    LyricsRecord record;
    // The chain stops at the first member that fails, and the partly filled record is then
    // discarded.
    const bool ok = readMember(object, QLatin1StringView("id"), record.id, readInteger)
        && readMember(object, QLatin1StringView("trackName"), record.trackName, readText)
        && readMember(object, QLatin1StringView("artistName"), record.artistName, readText)
        && readMember(object, QLatin1StringView("albumName"), record.albumName, readText)
        && readMember(object, QLatin1StringView("duration"), record.duration, readNumber)
        && readMember(object, QLatin1StringView("instrumental"), record.instrumental, readBoolean)
        && readMember(object, QLatin1StringView("hasWordSync"), record.hasWordSync, readBoolean)
        && readMember(object, QLatin1StringView("plainLyrics"), record.plainLyrics, readText)
        && readMember(object, QLatin1StringView("syncedLyrics"), record.syncedLyrics, readText)
        && readMember(object, QLatin1StringView("lyricsfile"), record.lyricsfile, readText)
        && readMember(object, QLatin1StringView("checked"), record.checked, readInteger);
    if (!ok)
        return std::nullopt;
    return record;
}

std::optional<LyricsRecord> decodeRecord(const QByteArray& json)
{
    const QJsonDocument document = QJsonDocument::fromJson(json);
    // Malformed JSON gives a null document, which is not an object and so fails here as well.
    if (!document.isObject())
        return std::nullopt;
    return decodeRecord(document.object());
}

std::optional<QList<LyricsRecord>> decodeRecords(const QByteArray& json)
{
    const QJsonDocument document = QJsonDocument::fromJson(json);
    // An empty array passes and gives an empty list, which callers can tell from the nullopt of a
    // failed decode.
    if (!document.isArray())
        return std::nullopt;
    QList<LyricsRecord> records;
    for (const QJsonValue& element : document.array()) {
        if (!element.isObject())
            return std::nullopt;
        std::optional<LyricsRecord> record = decodeRecord(element.toObject());
        if (!record)
            return std::nullopt;
        records.append(std::move(*record));
    }
    return records;
}

QJsonObject recordObject(const LyricsRecord& r)
{
    QJsonObject object;
    // Generic over the field type, so that numbers, booleans and texts share the same test for
    // presence.
    const auto put = [&object](const char* key, const auto& field) {
        if (field)
            object.insert(QLatin1StringView(key), QJsonValue(*field));
    };
    put("id", r.id);
    put("trackName", r.trackName);
    put("artistName", r.artistName);
    put("albumName", r.albumName);
    put("duration", r.duration);
    put("instrumental", r.instrumental);
    put("hasWordSync", r.hasWordSync);
    put("plainLyrics", r.plainLyrics);
    put("syncedLyrics", r.syncedLyrics);
    put("lyricsfile", r.lyricsfile);
    put("checked", r.checked);
    return object;
}

QByteArray encodeRecord(const LyricsRecord& record)
{
    return QJsonDocument(recordObject(record)).toJson(QJsonDocument::Compact);
}
