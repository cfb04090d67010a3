/*
 * Turns a StateFields snapshot into one line of key=value text. Both stateRecord overloads convert
 * the snapshot's instant to a date and time and share one formatter, so they differ only in the
 * time zone. Ages are worked out here from the snapshot's own instant, not from the clock at the
 * time of writing.
 */
#include "StateRecord.h"

#include "DecimalText.h"
#include "SettingsTable.h"

#include <QDateTime>

#include <algorithm>
#include <cmath>

namespace Diagnostics {
namespace {

using namespace Qt::Literals::StringLiterals;

QString flag(bool on) { return on ? QStringLiteral("1") : QStringLiteral("0"); }

// Floored, so a record stamped at 18:03:22.999 belongs to second 22.
qint64 wholeMilliseconds(Instant at)
{
    return qint64(std::floor(at.time_since_epoch().count() * 1000));
}

QString formatted(const StateFields& f, const QDateTime& time)
{
    QString record = time.toString(QStringLiteral("HH:mm:ss"));
    // Sets room aside once, so the many small appends below seldom need to reallocate.
    record.reserve(400);
    // Appends in call order, so the order of the calls below is the order of the keys. The space
    // goes before the key, which leaves none at the end of the line.
    const auto field = [&record](QLatin1StringView key, const QString& value) {
        record += u' ';
        record += key;
        record += u'=';
        record += value;
    };
    field("front"_L1, f.front.value_or(QStringLiteral("?")));
    field("visible"_L1, flag(f.visible));
    field("activeSpace"_L1, flag(f.activeSpace));
    field("onscreen"_L1, flag(f.onscreen));
    field("state"_L1, playbackStateName(f.state));
    field("pos"_L1, decimalText(f.pos, 1));
    field("frameAge"_L1, decimalText(cappedAge(f.now, f.lastFrame), 2) + u's');
    field("pollAge"_L1, decimalText(cappedAge(f.now, f.lastPollDone), 2) + u's');
    field("pollMs"_L1, decimalText(f.pollMs, 0));
    field("hover"_L1, flag(f.hover));
    field("tap"_L1, flag(f.tap));
    field("audio"_L1, decimalText(f.audio, 2));
    field("beat"_L1, decimalText(f.beat, 2));
    field("signal"_L1, flag(f.signal));
    field("lyrics"_L1, f.lyrics);
    field("style"_L1, SettingsTable::caseName(f.style));
    field("text"_L1, SettingsTable::caseName(f.text));
    field("resize"_L1, f.resize);
    field("beats"_L1, flag(f.beats));
    field("clickThrough"_L1, flag(f.clickThrough));
    field("size"_L1, decimalText(f.size.width(), 0) + u'x' + decimalText(f.size.height(), 0));
    field("line"_L1, QString::number(f.line));
    field("drawn"_L1, QString::number(f.drawn));
    field("clockJump"_L1, decimalText(f.clockJump, 3));
    field("events"_L1, QString::number(f.events));
    // An absent value is written as -1, so the key is in every record and a measured 0 stays
    // distinct.
    field("sweepErr"_L1, decimalText(f.sweepErr.value_or(-1), 1));
    field("clock"_L1, QString::number(f.clock));
    record += u'\n';
    return record;
}

} // namespace

double cappedAge(Instant now, Instant then)
{
    // Caps the upper side only: a `then` of distantPast reads as 999, while one 0.5 s after `now`
    // gives -0.5.
    return std::min((now - then).count(), maximumAge);
}

bool signalHeard(Instant now, Instant levelsUpdated, Instant lastLoud)
{
    // Both must hold, and both limits are exclusive: levels 0.2 s old with sound 1.4 s ago give
    // true, but levels 0.6 s old give false however recent the sound.
    return (now - levelsUpdated).count() < 0.5 && (now - lastLoud).count() < 1.5;
}

QString stateRecord(const StateFields& fields)
{
    // With no zone given, Qt uses the system's local time, so the text depends on the machine; the
    // other overload gives a fixed result.
    return formatted(fields, QDateTime::fromMSecsSinceEpoch(wholeMilliseconds(fields.now)));
}

QString stateRecord(const StateFields& fields, const QTimeZone& zone)
{
    return formatted(fields, QDateTime::fromMSecsSinceEpoch(wholeMilliseconds(fields.now), zone));
}

} // namespace Diagnostics
