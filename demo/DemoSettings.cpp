/*
 * Turns environment variables into one DemoSettings value. `read` looks each variable up by name
 * and passes the texts meant as a number or a size through the parsers in DemoSettingsRules. A
 * text that fails to parse is dropped without a message, so its field keeps the default or stays
 * absent.
 */
#include "DemoSettings.h"

#include <charconv>
#include <cmath>

namespace DemoSettingsRules {

std::optional<double> number(const QString& text)
{
    const QByteArray bytes = text.toLatin1();
    // Qt may leave out characters that Latin-1 lacks. Comparing the lengths keeps such a text from
    // passing as the number that remains.
    if (bytes.isEmpty() || text.size() != bytes.size())
        return std::nullopt;
    double value = 0;
    const char* end = bytes.constData() + bytes.size();
    const auto [stop, error] = std::from_chars(bytes.constData(), end, value, std::chars_format::general);
    // from_chars succeeds on a leading number and stops there, so "12abc" is caught by the
    // position, not the error. It also accepts "inf" and "nan", which isfinite turns away.
    if (error != std::errc() || stop != end || !std::isfinite(value))
        return std::nullopt;
    return value;
}

std::optional<QSizeF> backdropSize(const QString& text)
{
    QList<double> numbers;
    for (const QString& piece : text.split(u'x', Qt::SkipEmptyParts)) {
        // A piece that is no number is skipped rather than fatal: "1920xabcx1080" still gives 1920
        // by 1080, while "1920x" leaves one number and gives no size.
        if (const std::optional<double> value = number(piece))
            numbers.append(*value);
    }
    constexpr double largest = 16384;
    if (numbers.size() != 2 || numbers[0] <= 0 || numbers[1] <= 0 || numbers[0] > largest || numbers[1] > largest)
        return std::nullopt;
    return QSizeF(numbers[0], numbers[1]);
}

} // namespace DemoSettingsRules

DemoSettings DemoSettings::read(const QProcessEnvironment& environment)
{
    const auto text = [&](const char* name) -> std::optional<QString> {
        const QString key = QLatin1String(name);
        return environment.contains(key) ? std::optional(environment.value(key)) : std::nullopt;
    };
    const auto number = [&](const char* name) {
        const std::optional<QString> value = text(name);
        return value ? DemoSettingsRules::number(*value) : std::nullopt;
    };

    DemoSettings settings;
    settings.audio = text("TUNEWISP_DEMO_AUDIO");
    settings.start = number("TUNEWISP_DEMO_START").value_or(0);
    settings.delay = number("TUNEWISP_DEMO_DELAY").value_or(0);
    // An absent optional never equals a value, so an unset variable means not paused.
    settings.paused = text("TUNEWISP_DEMO_PAUSED") == u"1";
    settings.latency = number("TUNEWISP_DEMO_LATENCY");
    settings.song = text("TUNEWISP_DEMO_SONG");
    settings.art = text("TUNEWISP_DEMO_ART");
    if (const std::optional<QString> size = text("TUNEWISP_DEMO_BACKDROP"))
        settings.backdrop = DemoSettingsRules::backdropSize(*size);
    settings.backdropImage = text("TUNEWISP_DEMO_BACKDROP_IMAGE");
    return settings;
}
