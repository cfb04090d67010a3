/*
 * Looks up the user's own lyrics synchronously and asks the service only when those are not
 * synced. Both ways log the outcome and hand done one state: the local one, or the one
 * LyricsOrder::preferred picks from local and remote.
 */
#include "LocalFirstLyrics.h"

#include "LocalLyrics.h"
#include "LyricsLog.h"
#include "LyricsOrder.h"
#include "LyricsStateSummary.h"

#include <QFile>

namespace {

void logFound(const TrackInfo& track, const LyricsState& state)
{
    qCDebug(lyricsLog).noquote() << "lyrics of" << track.id << (track.localPath ? QFile::decodeName(*track.localPath) : QString()) << "are"
                                 << lyricsStateSummary(state) << "from" << (state.source == LyricsState::Source::none ? QStringLiteral("nowhere") : sourceName(state.source));
}

} // namespace

void localFirstLyrics(LyricsService& service, const QStringList& folders, const TrackInfo& track, QObject* context,
                      LyricsService::Completion done)
{
    LyricsState local = localLyrics(track, folders);
    if (local.isSynced()) {
        logFound(track, local);
        // Queued, so done runs after this call has returned; Qt drops the call if the receiver is
        // destroyed first.
        QMetaObject::invokeMethod(context ? context : &service, [local = std::move(local), done = std::move(done)] { done(local); },
                                  Qt::QueuedConnection);
        return;
    }
    service.lyrics(track, context, [track, local = std::move(local), done = std::move(done)](const LyricsState& remote) {
        const LyricsState shown = LyricsOrder::preferred(local, remote);
        logFound(track, shown);
        done(shown);
    });
}
