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
    return !environment.value(QStringLiteral("WAYLAND_DISPLAY")).isEmpty();
}

std::optional<bool> clickThroughAfter(const QString& word, bool current)
{
    if (word == u"on")
        return true;
    if (word == u"off")
        return false;
    if (word == u"toggle")
        return !current;
    return std::nullopt;
}

} // namespace LaunchSwitches
