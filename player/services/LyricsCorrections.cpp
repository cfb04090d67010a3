/*
 * Carries the user's corrections to the kept choices, the lyrics files and the model. Choosing
 * goes through choose(), which stores or forgets the choice before the model is told. Saving goes
 * through write(), which writes the file, makes it the track's choice and hands back the lyrics as
 * read from the written text; its callers then pass those to the model. The current track is asked
 * for at each call, so a method acts on whatever plays at that moment.
 */
#include "LyricsCorrections.h"

#include "LocalText.h"
#include "LrcWriter.h"
#include "LyricsText.h"
#include "SongIdentity.h"
#include "LyricsService.h"
#include "TrackKey.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>

LyricsCorrections::LyricsCorrections(PlayerModel& model, LyricsService& service, LyricsChoices& choices, LyricsFolders::Source folders)
    : m_model(model)
    , m_service(service)
    , m_choices(choices)
    , m_folders(std::move(folders))
{
    // The connection lasts as long as the table and the model, not this object, so the lambda
    // captures the model and not this.
    QObject::connect(&m_choices.table(), &SongTable::writeFailed, &m_model, [model = &m_model](const QString& reason) {
        model->showNotice(QCoreApplication::translate("LyricsCorrections", "The lyrics chosen for this song could not be kept (%1): "
                                                                            "the choice lasts until Tunewisp quits.")
                               .arg(reason),
                           PanelNotice::longLifetime);
    });
}

bool LyricsCorrections::canChoose() const
{
    return m_model.track() && trackKey(*m_model.track());
}

QString LyricsCorrections::defaultQuery() const
{
    return m_model.track() ? LyricsCandidates::defaultQuery(*m_model.track()) : QString();
}

AbortLookup LyricsCorrections::find(const QString& query, QObject* context, std::function<void(const LyricsCandidates::Answer&)> done) const
{
    // The caller gets a function that does nothing, so it can drop the search without a check;
    // done is not called.
    if (!m_model.track())
        return [] {};
    return LyricsCandidates::find(m_service, m_folders(), *m_model.track(), query, context, std::move(done));
}

std::optional<LyricsChoice> LyricsCorrections::chosen() const
{
    return m_model.track() ? m_choices.choice(*m_model.track()) : std::nullopt;
}

void LyricsCorrections::use(const LyricsCandidate& candidate)
{
    // The service has the record before choose() tells the model of the change.
    if (candidate.record)
        m_service.keepRecord(*candidate.record);
    choose(candidate.choice);
}

void LyricsCorrections::noLyrics()
{
    choose(LyricsChoice::noLyrics());
}

void LyricsCorrections::automatic()
{
    choose(std::nullopt);
}

void LyricsCorrections::choose(const std::optional<LyricsChoice>& choice)
{
    if (!m_model.track())
        return;
    // An absent choice means the automatic lookup. "No lyrics" is different: it is a choice of its
    // own and is kept like a file or a record.
    if (choice)
        m_choices.choose(*m_model.track(), *choice);
    else
        m_choices.forget(*m_model.track());
    m_model.songCorrected();
}

bool LyricsCorrections::canSave() const
{
    return m_model.track() && m_model.lyrics().isSynced();
}

std::optional<QByteArray> LyricsCorrections::defaultSavePath() const
{
    return m_model.track() ? LrcSave::defaultPath(*m_model.track(), m_folders()) : std::nullopt;
}

LrcSave::Outcome LyricsCorrections::save(const QByteArray& path, bool replace)
{
    // This also guarantees the track that is dereferenced below.
    if (!canSave())
        return {LrcSave::Outcome::Kind::failed, QStringLiteral("there are no synced lyrics to save")};
    LyricsState asSaved;
    const LrcSave::Outcome outcome = write(*m_model.track(), m_model.lyrics().lines, m_model.offsets().song(), path, replace, asSaved);
    // After a failure asSaved is still empty, so the model keeps the lyrics it has.
    if (outcome.kind == LrcSave::Outcome::Kind::saved)
        m_model.lyricsSaved(std::move(asSaved));
    return outcome;
}

LrcSave::Outcome LyricsCorrections::write(const TrackInfo& track, const LyricLines& lines, double songOffset, const QByteArray& path,
                                          bool replace, LyricsState& asSaved)
{
    // A duration of 0 or less counts as unknown and leaves the length out of the tags.
    const LrcTags tags{track.name, track.artist, track.album, track.duration > 0 ? std::optional(track.duration) : std::nullopt};
    const QString text = LrcWriter::text(lines, tags, songOffset);
    const LrcSave::Outcome outcome = LrcSave::write(path, text, replace);
    // Nothing has been written, so the song keeps its earlier choice.
    if (outcome.kind != LrcSave::Outcome::Kind::saved)
        return outcome;
    // The choice must not depend on the folder the program was started in.
    m_choices.choose(track, LyricsChoice::file(QFile::encodeName(QFileInfo(QFile::decodeName(path)).absoluteFilePath())));
    // What the next lookup reads from the file, with the offset in its lines.
    LyricLines read = LyricsText::syncedLines(text);
    // Asked before the lines are moved: inside the call below, the order of the arguments is not
    // fixed and the lines could already be gone.
    const bool wordSynced = LyricsText::hasWordTiming(read);
    asSaved = LyricsState::synced(std::move(read), wordSynced).from(LyricsState::Source::file);
    return outcome;
}

bool LyricsCorrections::canSync() const
{
    if (!m_model.track())
        return false;
    const LyricsState& lyrics = m_model.lyrics();
    // A text file is only looked for here and not read. syncSheet() reads it and can still come
    // back with nothing, so a caller has to handle an absent sheet.
    return (lyrics.isSynced() && !lyrics.lines.isEmpty()) || LocalText::exists(*m_model.track(), m_folders())
        || (lyrics.kind == LyricsState::Kind::plain && !TapSync::fromPlain(lyrics.plainText).isEmpty());
}

std::optional<TapSync> LyricsCorrections::syncSheet() const
{
    if (!m_model.track())
        return std::nullopt;
    const LyricsState& lyrics = m_model.lyrics();
    // Synced lyrics without lines fall through to the text file and the plain lyrics.
    if (lyrics.isSynced() && !lyrics.lines.isEmpty())
        return TapSync::fromLines(lyrics.lines);
    if (const std::optional<QString> text = LocalText::read(*m_model.track(), m_folders())) {
        // A file that yields no lines does not end the search; the plain lyrics are tried next.
        if (TapSync sheet = TapSync::fromPlain(*text); !sheet.isEmpty())
            return sheet;
    }
    if (TapSync sheet = TapSync::fromPlain(lyrics.plainText); lyrics.kind == LyricsState::Kind::plain && !sheet.isEmpty())
        return sheet;
    return std::nullopt;
}

std::optional<QByteArray> LyricsCorrections::defaultSavePath(const TrackInfo& track) const
{
    return LrcSave::defaultPath(track, m_folders());
}

LrcSave::Outcome LyricsCorrections::saveSynced(const TrackInfo& track, const LyricLines& lines, double songOffset, const QByteArray& path,
                                               bool replace)
{
    if (lines.isEmpty())
        return {LrcSave::Outcome::Kind::failed, QCoreApplication::translate("LyricsCorrections", "no line has a time yet")};
    LyricsState asSaved;
    const LrcSave::Outcome outcome = write(track, lines, songOffset, path, replace, asSaved);
    if (outcome.kind != LrcSave::Outcome::Kind::saved)
        return outcome;
    // Another song may have started while the lines were being synced. Its lyrics on screen must
    // stay, so then only the offset of the saved song is dealt with.
    if (m_model.track() && SongIdentity::sameSong(*m_model.track(), track))
        m_model.lyricsSaved(std::move(asSaved));
    else
        m_model.offsets().songOffsetSaved(track);
    return outcome;
}
