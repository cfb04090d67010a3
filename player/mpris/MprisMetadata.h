#pragma once

#include "PlayerCommand.h"
#include "PlayerSample.h"
#include "TrackRevisions.h"

#include <QDBusObjectPath>
#include <QVariantMap>

#include <optional>

// How an MPRIS player's answers become snapshots. Properties and metadata arrive as plain
// QVariant values: nested dictionaries already read into QVariantMap, object paths as
// QDBusObjectPath, string arrays as QStringList.
namespace Mpris {

inline constexpr QStringView noTrackPath = u"/org/mpris/MediaPlayer2/TrackList/NoTrack";

// The usable id in mpris:trackid. Spotify's object paths /com/spotify/KIND/ID become
// spotify:KIND:ID, so ads and episodes keep their kind; other ids are taken as text.
// Absent when missing, empty or NoTrack.
std::optional<QString> trackID(const QVariant& trackid);

// A time in microseconds as seconds. Players differ in the integer type they send, and some
// send a double; anything else is absent.
std::optional<double> secondsFromMicroseconds(const QVariant& microseconds);

// Spotify still sends art URLs on open.spotify.com/image, a host that no longer serves them;
// the same image lives on i.scdn.co.
QString artworkURL(const QString& url);

// The file behind xesam:url when it is a local file URL, percent-decoded to the bytes the
// file system uses (names need not be UTF-8), or a bare absolute path, which some players send
// instead and which is taken as it stands. Absent for other schemes, for another host than
// localhost, for a relative or empty path and for a path with a NUL byte. The rest of the URL
// is all path: players send file names with a raw "#" or "?", never a query or fragment.
std::optional<QByteArray> localPath(const QVariant& url);

// "Playing" → playing, "Stopped" or no status → stopped, any other word → paused.
PlaybackState playbackState(const QVariant& status);

TrackInfo track(const QVariantMap& metadata, const QString& id);

// The Rate property as the clock runs it: a finite rate of 0 or more, else (missing, not a
// number, negative) 1.
double rate(const QVariant& rate);

// The CanSeek property: a player that does not say counts as one that seeks.
bool canSeek(const QVariant& canSeek);

// The track id SetPosition names, as mpris:trackid has it: an object path (a string that is one
// counts too); absent for NoTrack and anything else, which leaves a relative Seek.
std::optional<QDBusObjectPath> seekTrack(const QVariant& trackid);

// One GetAll answer of org.mpris.MediaPlayer2.Player as a snapshot. Track details are
// attached only when the id differs from knownID. With revisions, the track id gets a revision
// when the player changed the details under the same id. A playing or paused player without a
// usable mpris:trackid plays the track noTrackPath names, with whatever details it sends.
PlayerSample snapshot(const QVariantMap& properties, const std::optional<QString>& knownID, Instant sampledAt,
                         TrackRevisions* revisions = nullptr);

// The Player method behind a command (playPause → PlayPause).
QString methodForCommand(PlayerCommand::Command command);

} // namespace Mpris
