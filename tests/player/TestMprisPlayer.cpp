// A small MPRIS player for tests. It owns org.mpris.MediaPlayer2.NAME on the session bus and
// answers exactly what the test set through its control object (/control, interface
// org.tunewisp.TestPlayer), with the D-Bus types the test chose, so it can act like Spotify
// (string or path trackids, int32 positions, dead-host art URLs, no Seeked) or like a
// well-behaved player. With --clock its position runs while it plays, and the quirk options
// make it answer the way some real players do.
//
//   tunewisp-test-mpris-player [--name NAME] [--identity TEXT] [--desktop-entry TEXT] [--no-seeked]
//                              [--clock] [--steps S] [--stale S] [--seek-lag MS] [--bare-path]
//                              [--no-url] [--empty-first-metadata MS] [--metadata-steps MS]
//                              [--placeholder-art URL] [--late-start MS] [--stale-after-change MS]
//                              [--no-set-position] [--cannot-seek]
//
//   --steps S        positions rounded down to multiples of S seconds (Rhythmbox: 1; VLC: ~0.4)
//   --stale S        the position read is refreshed only when the last refresh is S seconds old
//                    (mpDris2: 2)
//   --seek-lag MS    after a seek, Seeked says where it went but reads answer 0 for MS ms (Strawberry)
//   --bare-path      a file:// xesam:url is sent as a bare path (SMPlayer)
//   --no-url         no xesam:url at all (cmus)
//   --empty-first-metadata MS
//                    new metadata shows as its trackid alone for MS ms first (mpv-mpris, Celluloid, qmmp)
//   --metadata-steps MS
//                    new metadata comes in steps MS ms apart: the old details once more, the title
//                    and artist without cover or length, then the cover, then the length (Firefox)
//   --placeholder-art URL
//                    new metadata comes with this cover first and its own 60 ms later (Chromium)
//   --late-start MS  positions count whole seconds from each start of playing while the sound
//                    (the true clock) starts MS ms later; Seeked tells the true position on every
//                    pause and seek, and once the sound has begun after a play (Firefox)
//   --stale-after-change MS
//                    new metadata of another song starts it from 0, while reads of Position go on
//                    answering the last song's running position for MS ms (Spotify on Next and at
//                    a track's end)
//   --no-set-position
//                    SetPosition is an unknown method: only Seek moves it (players that lack it)
//   --cannot-seek    CanSeek is false, and SetPosition and Seek move nothing
//   (each of --steps, --stale, --seek-lag, --late-start and --stale-after-change implies --clock)
//
// The Player methods SetPosition(o, x) (on the current mpris:trackid, else ignored, as MPRIS has
// it) and Seek(x) (relative, never before 0) move the position as a user's seek does.
//
// Control methods: SetPlaybackStatus(s), SetMetadata(a{sv}), SetPosition(v) (a seek: emits
// Seeked unless --no-seeked), SetRate(d) (the clock runs at it), SetReplyDelay(i ms),
// SetReplyError(s name) ("" for none),
// CallLog() -> as (every Player method and property read received, in order), TruePosition()
// -> x (microseconds, where the running clock really is), Quit().
#include <QCommandLineParser>
#include <QCoreApplication>
#include <QDBusArgument>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusMetaType>
#include <QDBusObjectPath>
#include <QDBusVariant>
#include <QDBusVirtualObject>
#include <QElapsedTimer>
#include <QTimer>
#include <QUrl>

#include <cmath>
#include <cstdio>

namespace {

const QString mprisPath = QStringLiteral("/org/mpris/MediaPlayer2");
const QString rootInterface = QStringLiteral("org.mpris.MediaPlayer2");
const QString playerInterface = QStringLiteral("org.mpris.MediaPlayer2.Player");
const QString propertiesInterface = QStringLiteral("org.freedesktop.DBus.Properties");
const QString controlInterface = QStringLiteral("org.tunewisp.TestPlayer");

QVariant plain(const QVariant& value)
{
    if (value.metaType() == QMetaType::fromType<QDBusVariant>())
        return value.value<QDBusVariant>().variant();
    if (value.metaType() == QMetaType::fromType<QDBusArgument>()) {
        QVariantMap map = qdbus_cast<QVariantMap>(value.value<QDBusArgument>());
        for (QVariant& item : map)
            item = plain(item);
        return map;
    }
    return value;
}

// How the player behaves beyond answering what it was told.
struct Quirks {
    bool emitsSeeked = true;
    bool clock = false;       // the position runs while playing
    double steps = 0;         // seconds; 0: exact
    double stale = 0;         // seconds between refreshes of the read position; 0: always fresh
    int seekLagMs = 0;        // reads answer 0 this long after a seek
    bool barePath = false;
    bool noUrl = false;
    int emptyFirstMetadataMs = 0;
    int metadataStepsMs = 0;
    QString placeholderArt;
    int lateStartMs = 0;
    int staleAfterChangeMs = 0;
    bool setsPosition = true;
    bool seeks = true;
};

class TestPlayer : public QDBusVirtualObject {
public:
    TestPlayer(QString identity, QString desktopEntry, Quirks quirks)
        : m_identity(std::move(identity))
        , m_desktopEntry(std::move(desktopEntry))
        , m_quirks(quirks)
    {
        m_running.start();
    }

    QString introspect(const QString& path) const override
    {
        Q_UNUSED(path);
        return {};
    }

    bool handleMessage(const QDBusMessage& message, const QDBusConnection& connection) override
    {
        if (message.path() == u"/control")
            return control(message, connection);
        const QString member = message.member();
        if (message.interface() == propertiesInterface)
            return properties(message, connection);
        if (message.interface() == playerInterface || message.interface() == rootInterface) {
            m_log << member;
            if (member == u"PlayPause")
                setStatus(m_status == u"Playing" ? QStringLiteral("Paused") : QStringLiteral("Playing"), connection);
            if (member == u"SetPosition" && !m_quirks.setsPosition) {
                connection.send(message.createErrorReply(QStringLiteral("org.freedesktop.DBus.Error.UnknownMethod"), member));
                return true;
            }
            if (member == u"SetPosition" && m_quirks.seeks && isCurrentTrack(message.arguments().value(0)))
                seek(QVariant::fromValue(std::max<qlonglong>(0, message.arguments().value(1).toLongLong())), connection);
            if (member == u"Seek" && m_quirks.seeks)
                seek(QVariant::fromValue(std::max<qlonglong>(0, truePosition() + message.arguments().value(0).toLongLong())), connection);
            connection.send(message.createReply());
            return true;
        }
        return false;
    }

private:
    bool properties(const QDBusMessage& message, const QDBusConnection& connection)
    {
        const QString member = message.member();
        const QString interface = message.arguments().value(0).toString();
        m_log << member;
        QDBusMessage reply;
        if (!m_replyError.isEmpty() && member != u"Set") {
            reply = message.createErrorReply(m_replyError, QStringLiteral("refused by the test"));
        } else if (member == u"GetAll") {
            reply = message.createReply(QVariant::fromValue(all(interface)));
        } else if (member == u"Get") {
            const QVariantMap values = all(interface);
            const QString name = message.arguments().value(1).toString();
            if (!values.contains(name))
                reply = message.createErrorReply(QStringLiteral("org.freedesktop.DBus.Error.UnknownProperty"), name);
            else
                reply = message.createReply(QVariant::fromValue(QDBusVariant(values.value(name))));
        } else {
            reply = message.createErrorReply(QStringLiteral("org.freedesktop.DBus.Error.PropertyReadOnly"), member);
        }
        if (m_replyDelayMs > 0)
            QTimer::singleShot(m_replyDelayMs, [connection, reply] { QDBusConnection(connection).send(reply); });
        else
            connection.send(reply);
        return true;
    }

    QVariantMap all(const QString& interface) const
    {
        if (interface == rootInterface)
            return {{QStringLiteral("Identity"), m_identity},
                    {QStringLiteral("DesktopEntry"), m_desktopEntry},
                    {QStringLiteral("CanQuit"), false},
                    {QStringLiteral("CanRaise"), false},
                    {QStringLiteral("HasTrackList"), false},
                    {QStringLiteral("SupportedUriSchemes"), QStringList()},
                    {QStringLiteral("SupportedMimeTypes"), QStringList()}};
        if (interface != playerInterface)
            return {};
        QVariantMap values{{QStringLiteral("PlaybackStatus"), m_status},
                           {QStringLiteral("Metadata"), m_metadata},
                           {QStringLiteral("Rate"), m_rate},
                           {QStringLiteral("Volume"), 1.0},
                           {QStringLiteral("CanGoNext"), true},
                           {QStringLiteral("CanGoPrevious"), true},
                           {QStringLiteral("CanPlay"), true},
                           {QStringLiteral("CanPause"), true},
                           {QStringLiteral("CanSeek"), m_quirks.seeks},
                           {QStringLiteral("CanControl"), true}};
        if (m_quirks.clock)
            values.insert(QStringLiteral("Position"), reportedPosition());
        else if (m_position.isValid())
            values.insert(QStringLiteral("Position"), m_position);
        return values;
    }

    // Microseconds the running clock is at. With a late start the sound begins lateStartMs after
    // each start of playing.
    qlonglong truePosition() const
    {
        if (m_status != u"Playing")
            return m_clockBase;
        const qint64 elapsedMs = std::max<qint64>(0, m_running.elapsed() - (m_lateStart ? m_quirks.lateStartMs : 0));
        return m_clockBase + qlonglong(double(elapsedMs) * 1000 * m_rate);
    }

    // What a read of Position answers, quirks and all. Reads may refresh a stale value, which is
    // why the answers are computed when asked (as the real players do), not on a timer.
    qlonglong reportedPosition() const
    {
        if (m_seekLag.isValid() && !m_seekLag.hasExpired(m_quirks.seekLagMs))
            return 0;
        if (m_sinceChange.isValid() && !m_sinceChange.hasExpired(m_quirks.staleAfterChangeMs))
            return m_lastSongEnd + (m_status == u"Playing" ? qlonglong(double(m_sinceChange.elapsed()) * 1000 * m_rate) : 0);
        if (m_quirks.lateStartMs > 0) {
            // Whole seconds counted from the start of playing, the sound's delay not counted.
            const qint64 counted = m_status == u"Playing" ? qint64(double(m_running.elapsed()) * 1000 * m_rate) : 0;
            return qlonglong(std::floor(double(m_clockBase + counted) / 1e6) * 1e6);
        }
        qlonglong position = truePosition();
        if (m_quirks.steps > 0) {
            const double step = m_quirks.steps * 1e6;
            position = qlonglong(std::floor(double(position) / step) * step);
        }
        if (m_quirks.stale > 0) {
            if (!m_lastRefresh.isValid() || m_lastRefresh.hasExpired(qint64(m_quirks.stale * 1000))) {
                m_lastRefresh.start();
                m_held = position;
            }
            position = m_held;
        }
        return position;
    }

    // The metadata as this player sends it.
    QVariantMap sent(QVariantMap metadata) const
    {
        const QString urlKey = QStringLiteral("xesam:url");
        if (m_quirks.noUrl)
            metadata.remove(urlKey);
        else if (m_quirks.barePath && metadata.value(urlKey).toString().startsWith(u"file://"))
            metadata.insert(urlKey, QUrl(metadata.value(urlKey).toString()).toLocalFile());
        return metadata;
    }

    void setMetadata(const QVariantMap& metadata, const QDBusConnection& connection)
    {
        if (m_quirks.staleAfterChangeMs > 0 && !m_metadata.isEmpty() && !sameSong(metadata, m_metadata)) {
            // The last song's position lingers while the new one plays from its start.
            m_lastSongEnd = truePosition();
            m_sinceChange.start();
            m_clockBase = 0;
            m_running.restart();
            m_lateStart = false;
        }
        const QVariantMap full = sent(metadata);
        const QString trackid = QStringLiteral("mpris:trackid");
        const QString art = QStringLiteral("mpris:artUrl");
        const QString length = QStringLiteral("mpris:length");
        QList<QVariantMap> steps;
        if (m_quirks.emptyFirstMetadataMs > 0) {
            steps = {{{trackid, metadata.value(trackid)}}, full};
        } else if (m_quirks.metadataStepsMs > 0) {
            QVariantMap bare = full;
            bare.remove(art);
            bare.remove(length);
            QVariantMap withArt = bare;
            withArt.insert(art, full.value(art));
            steps = {m_metadata, bare, withArt, full};
        } else if (!m_quirks.placeholderArt.isEmpty()) {
            QVariantMap placeholder = full;
            placeholder.insert(art, m_quirks.placeholderArt);
            steps = {placeholder, full};
        } else {
            steps = {full};
        }
        const int gapMs = m_quirks.emptyFirstMetadataMs > 0 ? m_quirks.emptyFirstMetadataMs
            : m_quirks.metadataStepsMs > 0                  ? m_quirks.metadataStepsMs
                                                            : 60;
        const int generation = ++m_metadataGeneration;
        for (qsizetype i = 0; i < steps.size(); ++i) {
            QTimer::singleShot(int(i) * gapMs, [this, step = steps[i], connection, generation] {
                if (generation != m_metadataGeneration)
                    return;
                m_metadata = step;
                changed(QStringLiteral("Metadata"), m_metadata, connection);
            });
        }
        // The first step is there when the call returns.
        m_metadata = steps.first();
    }

    bool isCurrentTrack(const QVariant& trackid) const
    {
        const QVariant current = m_metadata.value(QStringLiteral("mpris:trackid"));
        const auto path = [](const QVariant& v) {
            return v.metaType() == QMetaType::fromType<QDBusObjectPath>() ? v.value<QDBusObjectPath>().path() : v.toString();
        };
        return path(trackid) == path(current);
    }

    static bool sameSong(const QVariantMap& a, const QVariantMap& b)
    {
        for (const char* key : {"mpris:trackid", "xesam:title"}) {
            if (a.value(QLatin1String(key)) != b.value(QLatin1String(key)))
                return false;
        }
        return true;
    }

    void seek(const QVariant& position, const QDBusConnection& connection)
    {
        m_sinceChange.invalidate();
        m_position = position;
        m_clockBase = position.toLongLong();
        m_running.restart();
        m_lateStart = false;
        m_lastRefresh.invalidate();
        if (m_quirks.seekLagMs > 0)
            m_seekLag.start();
        if (m_quirks.emitsSeeked)
            sendSeeked(position.toLongLong(), connection);
    }

    void sendSeeked(qlonglong microseconds, const QDBusConnection& connection)
    {
        QDBusMessage seeked = QDBusMessage::createSignal(mprisPath, playerInterface, QStringLiteral("Seeked"));
        seeked << microseconds;
        connection.send(seeked);
    }

    void setRate(double rate, const QDBusConnection& connection)
    {
        m_clockBase = truePosition();
        m_running.restart();
        m_lateStart = false;
        m_rate = rate;
        changed(QStringLiteral("Rate"), m_rate, connection);
    }

    bool control(const QDBusMessage& message, const QDBusConnection& connection)
    {
        const QString member = message.member();
        const QVariant argument = plain(message.arguments().value(0));
        QDBusMessage reply = message.createReply();
        if (member == u"SetPlaybackStatus") {
            setStatus(argument.toString(), connection);
        } else if (member == u"SetMetadata") {
            setMetadata(argument.toMap(), connection);
        } else if (member == u"SetPosition") {
            seek(argument, connection);
        } else if (member == u"SetRate") {
            setRate(argument.toDouble(), connection);
        } else if (member == u"TruePosition") {
            reply = message.createReply(truePosition());
        } else if (member == u"SetReplyDelay") {
            m_replyDelayMs = argument.toInt();
        } else if (member == u"SetReplyError") {
            m_replyError = argument.toString();
        } else if (member == u"CallLog") {
            reply = message.createReply(m_log);
        } else if (member == u"Quit") {
            QTimer::singleShot(0, qApp, &QCoreApplication::quit);
        } else {
            reply = message.createErrorReply(QStringLiteral("org.freedesktop.DBus.Error.UnknownMethod"), member);
        }
        connection.send(reply);
        return true;
    }

    void setStatus(const QString& status, const QDBusConnection& connection)
    {
        m_clockBase = truePosition(); // a pause stops the clock where it is
        m_running.restart();
        const bool starts = status == u"Playing" && m_status != u"Playing";
        m_lateStart = starts;
        m_status = status;
        changed(QStringLiteral("PlaybackStatus"), m_status, connection);
        if (m_quirks.lateStartMs <= 0 || !m_quirks.emitsSeeked)
            return;
        if (!starts) {
            sendSeeked(m_clockBase, connection);
            return;
        }
        // The true position is told once the sound has begun.
        QTimer::singleShot(m_quirks.lateStartMs, [this, connection, base = m_clockBase, run = ++m_runs] {
            if (run == m_runs && m_status == u"Playing")
                sendSeeked(base, connection);
        });
    }

    void changed(const QString& property, const QVariant& value, const QDBusConnection& connection)
    {
        QDBusMessage signal = QDBusMessage::createSignal(mprisPath, propertiesInterface, QStringLiteral("PropertiesChanged"));
        signal << playerInterface << QVariantMap{{property, value}} << QStringList();
        connection.send(signal);
    }

    QString m_identity;
    QString m_desktopEntry;
    Quirks m_quirks;
    QString m_status = QStringLiteral("Stopped");
    QVariantMap m_metadata;
    QVariant m_position = QVariant::fromValue(qlonglong(0));
    double m_rate = 1;
    bool m_lateStart = false;  // the sound has yet to catch up with this start of playing
    int m_metadataGeneration = 0;
    int m_runs = 0; // starts of playing, so a late Seeked of an earlier one is dropped
    qlonglong m_clockBase = 0; // microseconds at the last start, pause or seek
    QElapsedTimer m_running;   // since then
    QElapsedTimer m_seekLag;   // since the last seek, with --seek-lag
    QElapsedTimer m_sinceChange; // since the last change of song, with --stale-after-change
    qlonglong m_lastSongEnd = 0; // microseconds the last song was at when it changed
    mutable QElapsedTimer m_lastRefresh;
    mutable qlonglong m_held = 0;
    int m_replyDelayMs = 0;
    QString m_replyError;
    QStringList m_log;
};

} // namespace

int main(int argc, char* argv[])
{
    QCoreApplication app(argc, argv);
    QCommandLineParser parser;
    const QCommandLineOption nameOption(QStringLiteral("name"), QStringLiteral("Bus name suffix."), QStringLiteral("NAME"), QStringLiteral("spotify"));
    const QCommandLineOption identityOption(QStringLiteral("identity"), QStringLiteral("Identity (default: NAME)."), QStringLiteral("TEXT"));
    const QCommandLineOption desktopEntryOption(QStringLiteral("desktop-entry"), QStringLiteral("DesktopEntry."), QStringLiteral("TEXT"));
    const QCommandLineOption noSeekedOption(QStringLiteral("no-seeked"), QStringLiteral("Never emit Seeked (as Spotify)."));
    const QCommandLineOption clockOption(QStringLiteral("clock"), QStringLiteral("The position runs while playing."));
    const QCommandLineOption stepsOption(QStringLiteral("steps"), QStringLiteral("Positions in steps of S seconds."), QStringLiteral("S"));
    const QCommandLineOption staleOption(QStringLiteral("stale"), QStringLiteral("Refresh the position every S seconds."), QStringLiteral("S"));
    const QCommandLineOption seekLagOption(QStringLiteral("seek-lag"), QStringLiteral("Read 0 for MS ms after a seek."), QStringLiteral("MS"));
    const QCommandLineOption barePathOption(QStringLiteral("bare-path"), QStringLiteral("Send file URLs as bare paths."));
    const QCommandLineOption noUrlOption(QStringLiteral("no-url"), QStringLiteral("Send no xesam:url."));
    const QCommandLineOption emptyFirstOption(QStringLiteral("empty-first-metadata"), QStringLiteral("Show new metadata empty for MS ms."), QStringLiteral("MS"));
    const QCommandLineOption metadataStepsOption(QStringLiteral("metadata-steps"), QStringLiteral("Send new metadata in steps MS ms apart."), QStringLiteral("MS"));
    const QCommandLineOption placeholderArtOption(QStringLiteral("placeholder-art"), QStringLiteral("Send this cover first."), QStringLiteral("URL"));
    const QCommandLineOption lateStartOption(QStringLiteral("late-start"), QStringLiteral("Whole seconds from a start the sound follows MS ms later."), QStringLiteral("MS"));
    const QCommandLineOption staleAfterChangeOption(QStringLiteral("stale-after-change"), QStringLiteral("Read the last song's position for MS ms after a change."), QStringLiteral("MS"));
    const QCommandLineOption noSetPositionOption(QStringLiteral("no-set-position"), QStringLiteral("Answer SetPosition as an unknown method."));
    const QCommandLineOption cannotSeekOption(QStringLiteral("cannot-seek"), QStringLiteral("CanSeek is false; seeks move nothing."));
    parser.addOptions({nameOption, identityOption, desktopEntryOption, noSeekedOption, clockOption, stepsOption, staleOption,
                       seekLagOption, barePathOption, noUrlOption, emptyFirstOption, metadataStepsOption, placeholderArtOption,
                       lateStartOption, staleAfterChangeOption, noSetPositionOption, cannotSeekOption});
    parser.addHelpOption();
    parser.process(app);

    Quirks quirks;
    quirks.emitsSeeked = !parser.isSet(noSeekedOption);
    quirks.steps = parser.value(stepsOption).toDouble();
    quirks.stale = parser.value(staleOption).toDouble();
    quirks.seekLagMs = parser.value(seekLagOption).toInt();
    quirks.lateStartMs = parser.value(lateStartOption).toInt();
    quirks.staleAfterChangeMs = parser.value(staleAfterChangeOption).toInt();
    quirks.clock = parser.isSet(clockOption) || quirks.steps > 0 || quirks.stale > 0 || quirks.seekLagMs > 0 || quirks.lateStartMs > 0
                || quirks.staleAfterChangeMs > 0;
    quirks.barePath = parser.isSet(barePathOption);
    quirks.noUrl = parser.isSet(noUrlOption);
    quirks.emptyFirstMetadataMs = parser.value(emptyFirstOption).toInt();
    quirks.metadataStepsMs = parser.value(metadataStepsOption).toInt();
    quirks.placeholderArt = parser.value(placeholderArtOption);
    quirks.setsPosition = !parser.isSet(noSetPositionOption);
    quirks.seeks = !parser.isSet(cannotSeekOption);

    QDBusConnection bus = QDBusConnection::sessionBus();
    const QString name = parser.value(nameOption);
    TestPlayer player(parser.isSet(identityOption) ? parser.value(identityOption) : name, parser.value(desktopEntryOption), quirks);
    if (!bus.registerVirtualObject(mprisPath, &player) || !bus.registerVirtualObject(QStringLiteral("/control"), &player)) {
        std::fprintf(stderr, "test player: cannot register objects: %s\n", qPrintable(bus.lastError().message()));
        return 1;
    }
    // The name comes last, so whoever sees it can talk to the player at once.
    const QString busName = QStringLiteral("org.mpris.MediaPlayer2.") + parser.value(nameOption);
    if (!bus.registerService(busName)) {
        std::fprintf(stderr, "test player: cannot own %s: %s\n", qPrintable(busName), qPrintable(bus.lastError().message()));
        return 1;
    }
    return app.exec();
}
