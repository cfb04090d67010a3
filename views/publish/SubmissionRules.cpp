/*
 * Maps a submission's state to the window's texts and to what its buttons may do, and converts a
 * song's length between text and seconds. statusText words the states before and during a
 * submission and leaves the rest to outcomeText. Nothing is stored here, so the same input and
 * locale give the same answer, apart from the translations loaded.
 */
#include "SubmissionRules.h"

#include "ClockText.h"
#include "TimeOfDay.h"

#include <QCoreApplication>
#include <QLocale>
#include <QStringList>

#include <cmath>

namespace SubmissionRules {
namespace {

// The windows' texts in the user's language.
struct Texts {
    Q_DECLARE_TR_FUNCTIONS(SubmissionRules)
};

using State = LyricsPublisher::State;

QString outcomeText(const Status& status)
{
    const bool publish = status.purpose == Purpose::publish;
    switch (status.state) {
    case State::done:
        return publish ? Texts::tr("Published: thank you! Everyone who plays this song now finds these lyrics at %1.").arg(status.host)
                       : Texts::tr("Reported: thank you! %1 now knows these lyrics are wrong.").arg(status.host);
    case State::refused:
        // Both values go into one arg call, so a "%1" inside the service's message is not taken
        // for a placeholder.
        return publish ? Texts::tr("Not published: %1 refused the lyrics: %2").arg(status.host, status.message)
                       : Texts::tr("Not reported: %1 refused the report: %2").arg(status.host, status.message);
    case State::expired:
        return publish ? Texts::tr("Not published: the challenge from %1 expired before its answer could be sent. Try again.").arg(status.host)
                       : Texts::tr("Not reported: the challenge from %1 expired before its answer could be sent. Try again.").arg(status.host);
    case State::cancelled: return Texts::tr("Cancelled: nothing was sent.");
    case State::failed:
        return publish ? Texts::tr("Not published: %1").arg(status.message) : Texts::tr("Not reported: %1").arg(status.message);
    default: return {};
    }
}

} // namespace

QString statusText(const Status& status)
{
    const bool publish = status.purpose == Purpose::publish;
    // Tested before the switch, as waiting replaces the usual text of these two states. While
    // solving, the work goes on locally and keeps its own text.
    if (status.busyUntil && (status.state == State::challenging || status.state == State::sending))
        return Texts::tr("%1 is busy: waiting until %2, then going on").arg(status.host, timeOfDayText(*status.busyUntil));
    switch (status.state) {
    case State::idle:
        return publish ? Texts::tr("Publish these lyrics to %1?").arg(status.service)
                       : Texts::tr("Report these lyrics to %1 as wrong?").arg(status.service);
    case State::challenging: return Texts::tr("Asking %1 for a challenge…").arg(status.host);
    case State::solving:
        // 16777216 expected hashes, divided by 1e6 and given one decimal, read as "16.8" in an
        // English locale.
        return Texts::tr("Working out the proof of work %1 asks for (about %2 million hashes)…")
            .arg(status.host, QLocale().toString(status.hashesExpected / 1e6, 'f', 1));
    case State::sending:
        return publish ? Texts::tr("Sending the lyrics to %1…").arg(status.host) : Texts::tr("Sending the report to %1…").arg(status.host);
    default: return outcomeText(status);
    }
}

QString actionText(Purpose purpose, State state)
{
    // This covers done and the running states too; whether the button is offered at all is for
    // offersAction to say.
    if (state != State::idle)
        return Texts::tr("Try Again");
    return purpose == Purpose::publish ? Texts::tr("Publish") : Texts::tr("Report");
}

QString dismissText(State state)
{
    const bool before = state == State::idle || state == State::challenging || state == State::solving || state == State::sending;
    return before ? Texts::tr("Cancel") : Texts::tr("Close");
}

bool offersAction(State state)
{
    // LyricsSubmission's publish and report check this too, and so do the forms' editable, so a
    // state added here allows sending and editing, not just the button.
    return state == State::idle || state == State::refused || state == State::expired || state == State::cancelled || state == State::failed;
}

bool canStop(State state, bool waitingForService)
{
    // While sending, only a wait for the busy service can be broken off; LyricsSubmission passes
    // whether busyUntil is set.
    return state == State::challenging || state == State::solving || (state == State::sending && waitingForService);
}

QString faultText(PublishPayload::Fault fault, double lastLineStart, double length)
{
    using Fault = PublishPayload::Fault;
    switch (fault) {
    case Fault::none: return {};
    case Fault::noTitle: return Texts::tr("Give the song's title.");
    case Fault::noArtist: return Texts::tr("Give the song's artist.");
    case Fault::noLength: return Texts::tr("Give the song's length, such as 3:32, or in seconds.");
    case Fault::noWords: return Texts::tr("These lyrics have no words to publish.");
    case Fault::noTimedLines: return Texts::tr("These lyrics have no timed lines to publish.");
    case Fault::lineAfterEnd:
        // With a last line at 215 seconds and a length of 212, the times named are 3:35 and 3:32.
        return Texts::tr("A line starts at %1, after the song's end at %2: check the length.").arg(lengthText(lastLineStart), lengthText(length));
    }
    return {};
}

QString lengthText(double seconds)
{
    return clockText(seconds);
}

std::optional<double> readLength(const QString& text)
{
    // Empty text still gives one part, an empty one, which fails to read as a number below.
    const QStringList parts = text.trimmed().split(u':');
    if (parts.size() > 3)
        return std::nullopt;
    double total = 0;
    for (qsizetype i = 0; i < parts.size(); ++i) {
        const QString part = parts[i].trimmed();
        const bool last = i == parts.size() - 1;
        bool ok = false;
        // Minutes and hours in whole numbers; the seconds may have a fraction, with a point or the
        // user's own decimal separator.
        double value = last ? QLocale::c().toDouble(part, &ok) : double(part.toUInt(&ok));
        // The point is tried first, so "212.5" means the same in every locale; the user's own
        // separator counts only when that fails.
        if (!ok && last)
            value = QLocale().toDouble(part, &ok);
        if (!ok || !std::isfinite(value) || value < 0 || (i > 0 && value >= 60))
            return std::nullopt;
        // Each further part moves the total up one unit: "1:02:03" goes from 1 to 62 to 3723.
        total = total * 60 + value;
    }
    // "0:00" reads well but is no length, so it counts as absent.
    return total > 0 ? std::optional(total) : std::nullopt;
}

QString recordText(qint64 recordId, const QString& host)
{
    // %1 rather than %L1 keeps the id free of digit grouping: 4711, not 4,711.
    return Texts::tr("The lyrics of record %1 at %2").arg(recordId).arg(host);
}

} // namespace SubmissionRules
