/*
 * Turns candidates, lengths and the search's state into the chooser's translated texts, and picks
 * the row to select when the list changes. The functions keep no state. The row's detail line is
 * put together from the duration, difference and kind texts, where an empty duration or difference
 * means unknown and is left out.
 */
#include "ChooserRules.h"

#include "TimeOfDay.h"

#include <QCoreApplication>

#include <cmath>

namespace ChooserRules {
namespace {

// The chooser's texts in the user's language.
struct Texts {
    Q_DECLARE_TR_FUNCTIONS(ChooserRules)
};

} // namespace

QString headingText(const LyricsCandidate& candidate)
{
    const QString artist = candidate.artist.trimmed();
    return artist.isEmpty() ? candidate.title.trimmed() : candidate.title.trimmed() + QStringLiteral(" — ") + artist;
}

QString durationText(std::optional<double> seconds)
{
    // Infinite and NaN lengths must go before llround, which has no defined result for them.
    if (!seconds || !std::isfinite(*seconds) || *seconds < 0)
        return {};
    // Rounded before it is split, so the carry comes out right: 59.6 gives 60 and "1:00", not
    // "0:60".
    const qint64 whole = std::llround(*seconds);
    const qint64 hours = whole / 3600;
    // The minutes left after whole hours: 3723 seconds are 62 minutes, which leaves 2 beside 1
    // hour.
    const qint64 minutes = whole / 60 % 60;
    const QString secondsText = QStringLiteral("%1").arg(whole % 60, 2, 10, QLatin1Char('0'));
    if (hours > 0)
        return QStringLiteral("%1:%2:%3").arg(hours).arg(minutes, 2, 10, QLatin1Char('0')).arg(secondsText);
    return QStringLiteral("%1:%2").arg(minutes).arg(secondsText);
}

QString differenceText(std::optional<double> seconds)
{
    if (!seconds || !std::isfinite(*seconds))
        return {};
    // Halves round away from zero: 0.4 counts as the same length, 0.5 gives +1 and -2.6 gives −3.
    const qint64 whole = std::llround(*seconds);
    if (whole == 0)
        return Texts::tr("same length");
    // U+2212, a true minus sign, to match the plus.
    return (whole > 0 ? QStringLiteral("+") : QStringLiteral("\u2212")) + Texts::tr("%1s").arg(std::abs(whole));
}

QString kindText(LyricsCandidate::Kind kind)
{
    switch (kind) {
    case LyricsCandidate::Kind::wordSynced: return Texts::tr("Word-synced");
    case LyricsCandidate::Kind::synced: return Texts::tr("Synced");
    case LyricsCandidate::Kind::plain: return Texts::tr("Plain");
    case LyricsCandidate::Kind::instrumental: return Texts::tr("Instrumental");
    }
    // Reached only by a value outside the four kinds; with no default case, compilers can warn
    // when a new kind is not handled.
    return {};
}

QString detailText(const LyricsCandidate& candidate)
{
    QStringList parts;
    if (candidate.choice.kind == LyricsChoice::Kind::file)
        parts.append(Texts::tr("Your file"));
    if (!candidate.album.trimmed().isEmpty())
        parts.append(candidate.album.trimmed());
    if (QString duration = durationText(candidate.duration); !duration.isEmpty()) {
        // The difference shows only beside a known duration: 185 and -3 give "3:05 (−3s)".
        if (const QString difference = differenceText(candidate.durationDifference); !difference.isEmpty())
            duration += QStringLiteral(" (") + difference + u')';
        parts.append(duration);
    }
    parts.append(kindText(candidate.kind));
    return parts.join(QStringLiteral(" · "));
}

QString previewText(const LyricsCandidate& candidate)
{
    if (candidate.kind == LyricsCandidate::Kind::instrumental)
        return Texts::tr("Instrumental: no words to show");
    return candidate.preview.join(u'\n');
}

QString statusText(const Status& status)
{
    // The first match wins, so the order matters. The retry time comes before the plain failure,
    // which would hide it, and busy comes before the empty count, so a search still waiting for
    // rows does not claim that nothing was found.
    if (!status.hasTrack)
        return Texts::tr("Nothing is playing");
    if (status.retryAt)
        return Texts::tr("The lyrics service is busy: searching again at %1").arg(timeOfDayText(*status.retryAt));
    if (!status.failure.isEmpty())
        return Texts::tr("The lyrics service could not be searched: %1").arg(status.failure);
    if (status.busy)
        return Texts::tr("Searching…");
    if (status.found == 0)
        return Texts::tr("No lyrics found: try other words");
    return {};
}

QString currentText(const std::optional<LyricsChoice>& chosen)
{
    if (!chosen)
        return Texts::tr("Now: found automatically");
    if (chosen->kind == LyricsChoice::Kind::none)
        return Texts::tr("Now: no lyrics (your choice)");
    return Texts::tr("Now: lyrics you chose");
}

int selectionAfter(const QList<LyricsCandidate>& candidates, const std::optional<LyricsChoice>& selected,
                   const std::optional<LyricsChoice>& chosen)
{
    // Compares choices, not row numbers, since a new answer may move a row: a selection last at 2
    // and now listed at 0 gives 0. Among equal choices the first row wins.
    for (const std::optional<LyricsChoice>& wanted : {selected, chosen}) {
        if (!wanted)
            continue;
        for (qsizetype i = 0; i < candidates.size(); ++i) {
            if (candidates[i].choice == *wanted)
                return int(i);
        }
    }
    return candidates.isEmpty() ? -1 : 0;
}

} // namespace ChooserRules
