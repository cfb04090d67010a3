/*
 * Height is tested first, so a panel under 78 high is compact whatever its width.
 */
#include "FloaterLayout.h"

FloaterLayout floaterLayoutFor(QSizeF panel)
{
    if (panel.height() < 78)
        return FloaterLayout::compact;
    if (panel.height() >= 190 && panel.width() / panel.height() < 3.4)
        return FloaterLayout::card;
    return FloaterLayout::bar;
}
