/*
 * Resolves the user's settings and the cover's accent into one set of look values, and signals
 * only when that set differs.
 */
#include "PanelLook.h"

PanelLook::Values PanelLook::Values::of(const OverlaySettings& settings, const QColor& accent)
{
    return {LyricLook::of(settings, accent), settings.style(), LookRules::solidFill(settings.solidColor(), settings.solidOpacity())};
}

void PanelLook::take(const Values& values)
{
    if (values == m_values)
        return;
    m_values = values;
    emit changed();
}

QColor PanelLook::edgeColor() const
{
    // Without an outline this is the shadow's black at alpha 200 of 255, returned even when
    // edged() is false.
    return lyrics().outline > 0 ? lyrics().outlineColor : QColor(0, 0, 0, 200);
}
