#pragma once

// One run of the overlay for choosing and saving lyrics: the stores in files, the real lyrics
// loader and service (pointed at a scripted server on 127.0.0.1), the model and LyricsCorrections,
// and the records the scripted service answers with.
#include "LocalHttpServer.h"
#include "LyricsCorrections.h"
#include "LyricsService.h"
#include "ModelFakes.h"
#include "ServiceLoaders.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QTemporaryDir>
#include <QtTest/QTest>

namespace CorrectionsFixture {

using Request = LocalHttpServer::Request;
using Response = LocalHttpServer::Response;

inline LyricsRecord record(qint64 id, const char* lrc)
{
    LyricsRecord r;
    r.id = id;
    r.trackName = QStringLiteral("Shine");
    r.artistName = QStringLiteral("Take That");
    r.duration = 200;
    r.syncedLyrics = QString::fromUtf8(lrc);
    return r;
}

inline const LyricsRecord wrong = record(1, "[00:10.00]The wrong lyrics\n[00:20.00]Still wrong");
inline const LyricsRecord right = record(2, "[00:10.00]The right lyrics\n[00:20.00]Second line\n[00:30.00]Third line");
inline const LyricsRecord other = record(3, "[00:10.00]Someone else's lyrics");

inline QByteArray json(const QList<LyricsRecord>& records)
{
    QJsonArray array;
    for (const LyricsRecord& r : records)
        array.append(recordObject(r));
    return QJsonDocument(array).toJson(QJsonDocument::Compact);
}

// One run of the overlay: the stores read from their files, the service, the loader and the model.
struct OverlayRun {
    OverlayRun(const QTemporaryDir& root, const QUrl& service, const QStringList& folders)
        : choices(root.filePath(QStringLiteral("data/choices.json")))
        , offsets(root.filePath(QStringLiteral("data/offsets.json")))
        , lyricsService(service, root.filePath(QStringLiteral("cache")))
        , loader(lyricsService, folders, &choices)
        , model({.settings = settings, .bridge = bridge, .lyricsLoader = loader, .artworkLoader = &artwork, .clock = &clock, .songOffsets = &offsets})
        , corrections(model, lyricsService, choices, folders)
    {
    }

    ~OverlayRun()
    {
        choices.waitForWrites();
        offsets.waitForWrites();
        lyricsService.waitForCacheWrites();
    }

    void play(const TrackInfo& track, double position = 15)
    {
        model.apply(PlayerSample::active(PlaybackState::playing, position, track.id, track, clock.at));
    }

    QString firstLine() const { return model.lyrics().lines.value(0).text; }

    bool shows(const QString& line) { return QTest::qWaitFor([this, &line] { return firstLine() == line; }, 30000); }

    LyricsChoices choices;
    SongOffsets offsets;
    LyricsService lyricsService;
    LyricsServiceLoader loader;
    MemorySettingsStore defaults;
    OverlaySettings settings{defaults};
    FakeBridge bridge;
    FakeArtworkLoader artwork;
    ManualClock clock;
    PlayerModel model;
    LyricsCorrections corrections;
};

} // namespace CorrectionsFixture
