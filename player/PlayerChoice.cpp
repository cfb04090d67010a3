/*
 * Reduces the player text to one form. Trimming comes first, because spaces in front would hide
 * the bus prefix from startsWith.
 */
#include "PlayerChoice.h"

namespace PlayerChoice {

QString read(const std::optional<QVariant>& stored)
{
    QString name = stored ? stored->toString().trimmed() : QString();
    if (name.startsWith(mprisBusPrefix))
        name = name.mid(mprisBusPrefix.size());
    if (name.compare(automatic, Qt::CaseInsensitive) == 0)
        return {};
    if (name.compare(any, Qt::CaseInsensitive) == 0)
        return any;
    return name;
}

} // namespace PlayerChoice
