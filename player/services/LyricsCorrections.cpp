#include "LyricsCorrections.h"

#include "LrcWriter.h"
#include "LyricsText.h"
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
    if (!canSave())
        return {LrcSave::Outcome::Kind::failed, QStringLiteral("there are no synced lyrics to save")};
    const TrackInfo& track = *m_model.track();
    const LrcTags tags{track.name, track.artist, track.album, track.duration > 0 ? std::optional(track.duration) : std::nullopt};
    const QString text = LrcWriter::text(m_model.lyrics().lines, tags, m_model.offsets().song());
    const LrcSave::Outcome outcome = LrcSave::write(path, text, replace);
    if (outcome.kind != LrcSave::Outcome::Kind::saved)
        return outcome;
    // The choice must not depend on the folder the program was started in.
    m_choices.choose(track, LyricsChoice::file(QFile::encodeName(QFileInfo(QFile::decodeName(path)).absoluteFilePath())));
    // What the next lookup reads from the file, with the offset in its lines.
    LyricLines lines = LyricsText::syncedLines(text);
    const bool wordSynced = LyricsText::hasWordTiming(lines);
    m_model.lyricsSaved(LyricsState::synced(std::move(lines), wordSynced).from(LyricsState::Source::file));
    return outcome;
}
