/*
 * Keeps a list of songs with one JSON value each in memory, answers lookups from it and writes the
 * whole list back after a change. The list is used without a lock, so lookups and changes belong
 * on one thread. Just the disk write runs elsewhere, on the pool's thread, which gets its own copy
 * of the bytes and shares m_failing with the caller. m_saves is settled during construction; once
 * it is false, save() stops before any write and changes live in memory.
 */
#include "SongTable.h"

#include "LyricsLog.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSaveFile>

#include <algorithm>
#include <cmath>

namespace {

const QString songsMember = QStringLiteral("songs");
const QString titleMember = QStringLiteral("title");
const QString artistMember = QStringLiteral("artist");
const QString secondsMember = QStringLiteral("seconds");
const QString usedMember = QStringLiteral("used");

// JSON numbers are doubles, so a length counts only without a fraction and from 0 to 2^53, up to
// which a double holds whole numbers exactly: 215 passes, while 215.5, -1 and the string "215" do
// not.
std::optional<qint64> wholeNumber(const QJsonValue& value)
{
    if (!value.isDouble())
        return std::nullopt;
    const double number = value.toDouble();
    if (number != std::trunc(number) || number < 0 || number > 0x1p53)
        return std::nullopt;
    return qint64(number);
}

QString name(const QString& path) { return QFileInfo(path).fileName(); }

} // namespace

SongTable::SongTable(QString path, QString valueName, qsizetype capacity)
    : m_path(std::move(path))
    , m_valueName(std::move(valueName))
    , m_capacity(capacity)
{
    // A single thread runs the queued writes in order; with more, an older list could be committed
    // after a newer one and replace it.
    m_writer.setMaxThreadCount(1);
    if (m_path.isEmpty())
        m_saves = false;
    else
        load();
}

SongTable::~SongTable()
{
    // Queued writes still use m_failing and emit writeFailed through this, so they have to end
    // before the object goes.
    m_writer.waitForDone();
}

void SongTable::load()
{
    QFile file(m_path);
    // A missing file leaves m_saves true, so the first change creates it.
    if (!file.exists())
        return;
    if (!file.open(QIODevice::ReadOnly)) {
        // The file may still hold songs, and a later save could replace it although it was never
        // read, so saving is switched off.
        m_saves = false;
        qCWarning(lyricsLog).noquote() << "cannot read" << m_path << "(" + file.errorString() + "); changes to it are not saved in this run";
        return;
    }
    QString why;
    std::optional<std::vector<Entry>> entries = parse(file.readAll(), &why);
    // Closed before setAside() renames it, as some systems refuse to rename an open file.
    file.close();
    if (!entries)
        return setAside(why);
    m_entries = std::move(*entries);
    // The file may hold more songs than this table's capacity. The trimmed list reaches the disk
    // with the next change.
    while (size() > m_capacity)
        dropLeastRecentlyUsed();
}

std::optional<std::vector<SongTable::Entry>> SongTable::parse(const QByteArray& bytes, QString* why) const
{
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(bytes, &error);
    if (error.error != QJsonParseError::NoError) {
        *why = QStringLiteral("%1 at byte %2").arg(error.errorString()).arg(error.offset);
        return std::nullopt;
    }
    const QJsonValue songs = document.object().value(songsMember);
    if (!document.isObject() || !songs.isArray()) {
        *why = QStringLiteral("it is no object with a \"songs\" list");
        return std::nullopt;
    }
    std::vector<Entry> entries;
    const QJsonArray list = songs.toArray();
    // One unreadable song rejects the whole file: if it were skipped, the next save() would write
    // the list without it and lose it.
    for (qsizetype i = 0; i < list.size(); ++i) {
        const QJsonObject song = list[i].toObject();
        const QJsonValue title = song.value(titleMember);
        const QJsonValue artist = song.value(artistMember);
        const std::optional<qint64> seconds = wholeNumber(song.value(secondsMember));
        const QDateTime used = QDateTime::fromString(song.value(usedMember).toString(), Qt::ISODateWithMs);
        const QJsonValue value = song.value(m_valueName);
        // Just a missing value member is refused; null or a value of an unexpected type passes and
        // is left to the caller to judge.
        if (!list[i].isObject() || !title.isString() || !artist.isString() || !seconds || !used.isValid() || value.isUndefined()) {
            *why = QStringLiteral("song %1 lacks the title, artist, seconds, used or %2 it needs").arg(i + 1).arg(m_valueName);
            return std::nullopt;
        }
        entries.push_back({{title.toString(), artist.toString(), *seconds}, used.toUTC(), value});
    }
    return entries;
}

void SongTable::setAside(const QString& why)
{
    QString aside = m_path + QStringLiteral(".broken");
    // QFile::rename does not overwrite, so a free name is needed first; files set aside earlier
    // are kept.
    for (int n = 2; QFile::exists(aside); ++n)
        aside = m_path + QStringLiteral(".broken.%1").arg(n);
    if (!QFile::rename(m_path, aside)) {
        m_saves = false;
        qCWarning(lyricsLog).noquote() << m_path << "could not be read (" + why + ") nor moved aside; it is left as it is and changes are not saved in this run";
        return;
    }
    qCWarning(lyricsLog).noquote() << m_path << "could not be read (" + why + "); it is kept as" << name(aside) << "and a new one is started";
}

std::vector<SongTable::Entry>::iterator SongTable::find(const TrackKey& key)
{
    const auto with = [this, &key](qint64 seconds) {
        return std::find_if(m_entries.begin(), m_entries.end(), [&key, seconds](const Entry& entry) {
            return entry.key.seconds == seconds && entry.key.title == key.title && entry.key.artist == key.artist;
        });
    };
    // The exact length is tried first, then one second shorter, then one longer. With songs of 214
    // and 216 seconds stored, a key of 215 finds the one of 214.
    for (const qint64 seconds : {key.seconds, key.seconds - 1, key.seconds + 1}) {
        if (const auto found = with(seconds); found != m_entries.end())
            return found;
    }
    return m_entries.end();
}

std::optional<QJsonValue> SongTable::value(const TrackKey& key, const QDateTime& now)
{
    const auto entry = find(key);
    if (entry == m_entries.end())
        return std::nullopt;
    // If now lies before the stored stamp, say after the clock was set back, the stamp stays, so a
    // lookup cannot make a song look older.
    entry->used = std::max(entry->used, now.toUTC());
    return entry->value;
}

void SongTable::setValue(const TrackKey& key, const QJsonValue& value, const QDateTime& now)
{
    // The entry found keeps its own key even when its length is a second off: setting a value for
    // 216 seconds updates a song stored with 215 instead of adding a second one.
    if (const auto entry = find(key); entry != m_entries.end()) {
        entry->value = value;
        entry->used = now.toUTC();
    } else {
        m_entries.push_back({key, now.toUTC(), value});
        while (size() > m_capacity)
            dropLeastRecentlyUsed();
    }
    save();
}

void SongTable::remove(const TrackKey& key)
{
    const auto entry = find(key);
    if (entry == m_entries.end())
        return;
    m_entries.erase(entry);
    save();
}

void SongTable::dropLeastRecentlyUsed()
{
    // The earliest stored among equally old songs.
    const auto oldest = std::min_element(m_entries.begin(), m_entries.end(), [](const Entry& a, const Entry& b) { return a.used < b.used; });
    if (oldest != m_entries.end())
        m_entries.erase(oldest);
}

void SongTable::save()
{
    // Without saving no write runs to reset m_failing, so the exchange lets only the first lost
    // change emit the signal.
    if (!m_saves) {
        // Kept in memory on purpose without a path; otherwise the file was in the way.
        if (!m_path.isEmpty() && !m_failing.exchange(true))
            emit writeFailed(QStringLiteral("%1 could neither be read nor moved aside").arg(name(m_path)));
        return;
    }
    QJsonArray songs;
    // The list is turned into bytes here, on the caller's thread, so the worker does not read
    // m_entries while a later change alters it.
    for (const Entry& entry : m_entries) {
        songs.append(QJsonObject{{titleMember, entry.key.title},
                                 {artistMember, entry.key.artist},
                                 {secondsMember, double(entry.key.seconds)},
                                 {usedMember, entry.used.toString(Qt::ISODateWithMs)},
                                 {m_valueName, entry.value}});
    }
    const QByteArray bytes = QJsonDocument(QJsonObject{{songsMember, songs}}).toJson(QJsonDocument::Indented);
    m_writer.start([this, path = m_path, bytes] {
        // QSaveFile does not create folders, so a missing one is made first.
        QDir().mkpath(QFileInfo(path).absolutePath());
        QSaveFile file(path);
        // A short write counts as a failure too. Without a successful commit() the old file stays
        // as it was.
        if (file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size() && file.commit()) {
            m_failing = false;
            return;
        }
        qCWarning(lyricsLog).noquote() << "cannot write" << path << "(" + file.errorString() + ")";
        if (!m_failing.exchange(true))
            emit writeFailed(file.errorString());
    });
}

void SongTable::waitForWrites()
{
    m_writer.waitForDone();
}
