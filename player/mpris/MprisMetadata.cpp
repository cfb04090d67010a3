/*
 * Reads the loosely typed properties of an MPRIS player into a PlayerSample. snapshot leads: it
 * takes the playback state, settles the track id, and calls track for the details only when the
 * caller does not know that id yet. The small readers below it check the type of each value and
 * fall back to a default or to nothing, so a missing or odd property does not spoil the rest.
 * Apart from the TrackRevisions passed in, no state is kept between calls.
 */
#include "MprisMetadata.h"

#include <QDBusObjectPath>
#include <QRegularExpression>

#include <cmath>

namespace Mpris {

namespace {

// /com/spotify/track/ID → spotify:track:ID; any other text unchanged.
QString spotifyURI(const QString& text)
{
    static constexpr QStringView prefix = u"/com/spotify/";
    if (!text.startsWith(prefix))
        return text;
    const QStringList parts = text.mid(prefix.size()).split(u'/');
    if (parts.size() != 2 || parts[0].isEmpty() || parts[1].isEmpty())
        return text;
    return QStringLiteral("spotify:%1:%2").arg(parts[0], parts[1]);
}

// A value of another type gives an empty string and is not converted, so a number sent as a title
// does not show as text.
QString text(const QVariant& value)
{
    return value.typeId() == QMetaType::QString ? value.toString() : QString();
}

QString artistText(const QVariant& value)
{
    if (value.typeId() == QMetaType::QStringList)
        return value.toStringList().join(QStringLiteral(", "));
    return text(value); // some players send one string instead of a list
}

} // namespace

std::optional<QString> trackID(const QVariant& trackid)
{
    QString id;
    if (trackid.metaType() == QMetaType::fromType<QDBusObjectPath>())
        id = trackid.value<QDBusObjectPath>().path();
    else
        id = text(trackid);
    if (id.isEmpty() || id == noTrackPath)
        return std::nullopt;
    return spotifyURI(id);
}

std::optional<double> secondsFromMicroseconds(const QVariant& microseconds)
{
    // Signed and unsigned types are read apart, since a large unsigned value would not fit a
    // signed one. 2500000 of either gives 2.5. A string is refused even when it holds digits.
    switch (microseconds.typeId()) {
    case QMetaType::Short:
    case QMetaType::Int:
    case QMetaType::LongLong:
        return static_cast<double>(microseconds.toLongLong()) / 1e6;
    case QMetaType::UChar:
    case QMetaType::UShort:
    case QMetaType::UInt:
    case QMetaType::ULongLong:
        return static_cast<double>(microseconds.toULongLong()) / 1e6;
    case QMetaType::Double:
        return microseconds.toDouble() / 1e6;
    default:
        return std::nullopt;
    }
}

bool canSeek(const QVariant& canSeek)
{
    return canSeek.typeId() == QMetaType::Bool ? canSeek.toBool() : true;
}

// The path stays as the player sent it, without the rewriting trackID does, because the player has
// to recognise it. An id such as spotify:track:ID does not start with a slash and fails the
// pattern, as does an empty one.
std::optional<QDBusObjectPath> seekTrack(const QVariant& trackid)
{
    QString path;
    if (trackid.metaType() == QMetaType::fromType<QDBusObjectPath>())
        path = trackid.value<QDBusObjectPath>().path();
    else if (trackid.typeId() == QMetaType::QString)
        path = trackid.toString();
    // D-Bus's own rule for object paths; QDBusObjectPath would warn of any other.
    static const QRegularExpression objectPath(QStringLiteral("^/([A-Za-z0-9_]+(/[A-Za-z0-9_]+)*)?$"));
    if (path == noTrackPath || !objectPath.match(path).hasMatch())
        return std::nullopt;
    return QDBusObjectPath(path);
}

QString artworkURL(const QString& url)
{
    static constexpr QStringView deadHost = u"https://open.spotify.com/image/";
    if (url.startsWith(deadHost))
        return QStringLiteral("https://i.scdn.co/image/") + url.mid(deadHost.size());
    return url;
}

std::optional<QByteArray> localPath(const QVariant& url)
{
    const QString value = text(url);
    // Some players send the path itself, not a URL: taken as it stands, "%" and all.
    if (value.startsWith(u'/')) {
        const QByteArray path = value.toUtf8();
        return path.contains('\0') ? std::nullopt : std::optional(path);
    }
    static constexpr QStringView scheme = u"file:";
    if (!value.startsWith(scheme, Qt::CaseInsensitive))
        return std::nullopt;
    QStringView rest = QStringView(value).sliced(scheme.size());
    if (rest.startsWith(u"//")) {
        rest = rest.sliced(2);
        // The part before the first slash is the host. For localhost/m/a%20b the slash is at 9,
        // which leaves /m/a%20b, decoded below to "/m/a b". An empty host puts the slash at 0.
        const qsizetype pathStart = rest.indexOf(u'/');
        if (pathStart < 0)
            return std::nullopt;
        const QStringView host = rest.first(pathStart);
        if (!host.isEmpty() && host.compare(u"localhost", Qt::CaseInsensitive) != 0)
            return std::nullopt;
        rest = rest.sliced(pathStart);
    }
    const QByteArray path = QByteArray::fromPercentEncoding(rest.toUtf8());
    // Checked after decoding, since %00 becomes a NUL byte only then.
    if (!path.startsWith('/') || path.contains('\0'))
        return std::nullopt;
    return path;
}

// A status that is missing or no string ends as stopped, while an empty string is a word like any
// other and gives paused.
PlaybackState playbackState(const QVariant& status)
{
    if (status.typeId() != QMetaType::QString)
        return PlaybackState::stopped;
    const QString word = status.toString();
    if (word == u"Playing")
        return PlaybackState::playing;
    if (word == u"Stopped")
        return PlaybackState::stopped;
    return PlaybackState::paused;
}

// The id comes from the caller and not from the metadata, since it may carry a revision. A missing
// length gives a duration from 0.
TrackInfo track(const QVariantMap& metadata, const QString& id)
{
    return TrackInfo{
        .id = id,
        .name = text(metadata.value(QStringLiteral("xesam:title"))),
        .artist = artistText(metadata.value(QStringLiteral("xesam:artist"))),
        .album = text(metadata.value(QStringLiteral("xesam:album"))),
        .duration = sanitizedPosition(secondsFromMicroseconds(metadata.value(QStringLiteral("mpris:length"))).value_or(0)),
        .artworkURL = artworkURL(text(metadata.value(QStringLiteral("mpris:artUrl")))),
        .localPath = localPath(metadata.value(QStringLiteral("xesam:url"))),
    };
}

// A rate of 0 is kept, while -1, infinity and text that is no number give 1.
double rate(const QVariant& rate)
{
    bool ok = false;
    const double value = rate.toDouble(&ok);
    return ok && std::isfinite(value) && value >= 0 ? value : 1;
}

PlayerSample snapshot(const QVariantMap& properties, const std::optional<QString>& knownID, Instant sampledAt,
                         TrackRevisions* revisions)
{
    const PlaybackState state = playbackState(properties.value(QStringLiteral("PlaybackStatus")));
    if (state == PlaybackState::stopped)
        return PlayerSample::stopped(sampledAt);
    const QVariantMap metadata = properties.value(QStringLiteral("Metadata")).toMap();
    // A player may play before it names what (Spotify at start-up, or playing on another
    // device): the status is still its own, and the track is the unnamed one.
    QString id = trackID(metadata.value(QStringLiteral("mpris:trackid"))).value_or(noTrackPath.toString());
    // Must come before the comparison with knownID: when details change under the same id, the
    // revised id differs from the known one and the new details are attached. knownID therefore
    // has to be the id from an earlier snapshot, revision included. A stopped player returns above
    // and leaves the revisions untouched.
    if (revisions)
        id = revisions->idFor(id, metadata);
    const double position = secondsFromMicroseconds(properties.value(QStringLiteral("Position"))).value_or(0);
    std::optional<TrackInfo> details;
    // An absent knownID differs from every id, so a first poll gets the details.
    if (id != knownID)
        details = track(metadata, id);
    PlayerSample snapshot = PlayerSample::active(state, position, id, std::move(details), sampledAt);
    snapshot.rate = rate(properties.value(QStringLiteral("Rate"), 1.0));
    snapshot.canSeek = canSeek(properties.value(QStringLiteral("CanSeek")));
    return snapshot;
}

QString methodForCommand(PlayerCommand::Command command)
{
    // There is no default case, so compilers that check switches over enums can point out a
    // command added without a method. The empty string below is for values outside the enum.
    switch (command) {
    case PlayerCommand::Command::playPause: return QStringLiteral("PlayPause");
    case PlayerCommand::Command::next: return QStringLiteral("Next");
    case PlayerCommand::Command::previous: return QStringLiteral("Previous");
    }
    return {};
}

} // namespace Mpris
