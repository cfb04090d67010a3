/*
 * Builds the list afresh on each call from the bridge's players and the setting.
 */
#include "PlayerChoices.h"

#include "PlayerChoice.h"

#include <QCoreApplication>

namespace PlayerChoices {
namespace {

// The texts are the menu's, where they were first written.
struct Texts {
    Q_DECLARE_TR_FUNCTIONS(OverlayActions)
};

} // namespace

QList<Item> of(const QList<AvailablePlayer>& players, const QString& setting)
{
    // An empty setting means automatic. A player that is not running is listed only because it was
    // chosen, so it is checked below although nothing follows it.
    QList<Item> items{{Texts::tr("Automatic"), PlayerChoice::automatic, setting.isEmpty()}};
    for (const AvailablePlayer& p : players)
        items.append({p.running ? p.name : Texts::tr("%1 (not open)").arg(p.name), p.choice, p.followed || !p.running});
    items.append({Texts::tr("Any Player"), PlayerChoice::any, setting == PlayerChoice::any});
    return items;
}

} // namespace PlayerChoices
