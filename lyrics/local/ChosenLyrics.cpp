/*
 * Answers with the lyrics the user chose and hands over to localFirstLyrics() when a chosen file
 * gives no lines or a chosen record is notFound. The none and file answers are ready at once, so
 * answerLater() queues them; the record answer comes through the callback given to recordLyrics().
 */
#include "ChosenLyrics.h"

#include "LocalFirstLyrics.h"
#include "LrcFile.h"
#include "LyricsLog.h"
#include "LyricsText.h"

#include <QFile>
#include <QPointer>

namespace {

void answerLater(LyricsService& service, QObject* context, LyricsState state, LyricsService::Completion done)
{
    // Qt drops the queued call when its receiver is destroyed first; without a context the service
    // is the receiver, so the call does not outlive it.
    QMetaObject::invokeMethod(context ? context : &service, [state = std::move(state), done = std::move(done)] { done(state); },
                              Qt::QueuedConnection);
}

} // namespace

void chosenLyrics(LyricsService& service, const QStringList& folders, const LyricsChoice& choice, const TrackInfo& track,
                  QObject* context, LyricsService::Completion done)
{
    switch (choice.kind) {
    case LyricsChoice::Kind::none:
        return answerLater(service, context, LyricsState::notFound(), std::move(done));
    case LyricsChoice::Kind::file:
        if (LyricLines lines = LrcFile::read(choice.path); !lines.isEmpty()) {
            const bool wordSynced = LyricsText::hasWordTiming(lines);
            return answerLater(service, context, LyricsState::synced(std::move(lines), wordSynced).from(LyricsState::Source::file), std::move(done));
        }
        qCWarning(lyricsLog).noquote() << "the lyrics chosen for" << track.name << "in" << QFile::decodeName(choice.path)
                                       << "cannot be read: looking them up as usual";
        return localFirstLyrics(service, folders, track, context, std::move(done));
    case LyricsChoice::Kind::record:
        // The callback may run after this function has returned, so it copies the arguments;
        // service is held by reference and must still exist then.
        service.recordLyrics(choice.recordId, context, [&service, folders, choice, track, context = QPointer(context), hasContext = context != nullptr,
                                                        done = std::move(done)](const LyricsState& state) mutable {
            if (state.kind != LyricsState::Kind::notFound)
                return done(state);
            qCWarning(lyricsLog).noquote() << "the lyrics service no longer has the lyrics" << choice.recordId << "chosen for" << track.name
                                           << ": looking them up as usual";
            // A null pointer alone could also mean that no context was given; hasContext tells a
            // destroyed one apart, and then the fallback is not started.
            if (hasContext && !context)
                return;
            localFirstLyrics(service, folders, track, context, std::move(done));
        });
        return;
    }
}
