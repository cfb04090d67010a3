/*
 * Converts resize modes to and from their case names through the enumeration's meta-object, so a
 * case added to the enumeration needs no change here.
 */
#include "ResizeMode.h"

#include <QMetaEnum>

namespace ResizeModes {

std::optional<ResizeMode> resizeModeNamed(const QString& text)
{
    // Compared by hand: QMetaEnum::keyToValue would also take scope-qualified names.
    const QMetaEnum cases = QMetaEnum::fromType<ResizeMode>();
    for (int i = 0; i < cases.keyCount(); ++i) {
        if (text == QLatin1String(cases.key(i)))
            return ResizeMode(cases.value(i));
    }
    return std::nullopt;
}

ResizeMode readResizeMode(const std::optional<QVariant>& stored)
{
    // A value of another type is not converted: a stored number 1 gives `both`, not `width`.
    if (!stored || stored->typeId() != QMetaType::QString)
        return ResizeMode::both;
    return resizeModeNamed(stored->toString()).value_or(ResizeMode::both);
}

QString name(ResizeMode mode)
{
    return QString::fromLatin1(QMetaEnum::fromType<ResizeMode>().valueToKey(int(mode)));
}

} // namespace ResizeModes
