/*
 * Picks the close button's hint by who holds the hot key, and names the command line in every
 * variant as the way that needs no key.
 */
#include "CloseHint.h"

#include <QCoreApplication>
#include <QRegularExpression>

QString closeHint(HotKeyBinding::Kind kind, const QString& keys)
{
    switch (kind) {
    case HotKeyBinding::Kind::recordable: {
        QString named = keys;
        // The word boundaries limit this to the whole key name: “Meta+Alt+L” becomes
        // “Super+Alt+L”.
        named.replace(QRegularExpression(QStringLiteral("\\bMeta\\b")), QStringLiteral("Super"));
        return QCoreApplication::translate("CloseHint", "Hide lyrics. Press %1, or run “tunewisp --show”, to bring them back.").arg(named);
    }
    case HotKeyBinding::Kind::desktop:
        return QCoreApplication::translate("CloseHint", "Hide lyrics. Use your desktop’s shortcut, or run “tunewisp --show”, to bring them back.");
    case HotKeyBinding::Kind::none: break;
    }
    return QCoreApplication::translate("CloseHint", "Hide lyrics. Run “tunewisp --show” to bring them back.");
}
