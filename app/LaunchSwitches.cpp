/*
 * Turns environment variables and a command word into launch decisions, changing nothing itself:
 * the results are returned for the caller to apply.
 */
#include "LaunchSwitches.h"

namespace LaunchSwitches {

bool demo(const QProcessEnvironment& environment)
{
    return environment.value(QStringLiteral("TUNEWISP_DEMO")) == u"1";
}

bool forceHover(const QProcessEnvironment& environment)
{
    return environment.value(QStringLiteral("TUNEWISP_FORCE_HOVER")) == u"1";
}

bool selfTest(const QProcessEnvironment& environment)
{
    return environment.value(QStringLiteral("TUNEWISP_SELFTEST")) == u"1";
}

bool menuProbe(const QProcessEnvironment& environment)
{
    return environment.value(QStringLiteral("TUNEWISP_SELFTEST")) == u"menu";
}

bool frameProbe(const QProcessEnvironment& environment)
{
    return environment.value(QStringLiteral("TUNEWISP_PROBE")) == u"1";
}

bool waylandSession(const QProcessEnvironment& environment)
{
    // An empty WAYLAND_DISPLAY counts the same as an unset one.
    return !environment.value(QStringLiteral("WAYLAND_DISPLAY")).isEmpty();
}

QList<std::pair<QString, QString>> drawingDefaults(const QProcessEnvironment& environment)
{
    const QString backend = environment.value(QStringLiteral("QT_QUICK_BACKEND"));
    // Unset, empty and "software" go on to the defaults; any other value, say "rhi", gives an
    // empty list.
    if (!backend.isEmpty() && backend != u"software")
        return {};
    QList<std::pair<QString, QString>> defaults;
    for (const auto& [name, value] : {std::pair{"QT_QPA_UPDATE_IDLE_TIME", "0"}, {"QT_XCB_NO_MITSHM", "1"}}) {
        // Tests presence, not content: a variable set to an empty string still counts as the
        // user's choice. With QT_XCB_NO_MITSHM already set, only the idle time is returned.
        if (!environment.contains(QLatin1String(name)))
            defaults.append({QLatin1String(name), QLatin1String(value)});
    }
    return defaults;
}

std::optional<bool> clickThroughAfter(const QString& word, bool current)
{
    if (word == u"on")
        return true;
    if (word == u"off")
        return false;
    if (word == u"toggle")
        return !current;
    // Matching is exact, so "On" or an empty word ends here.
    return std::nullopt;
}

} // namespace LaunchSwitches
