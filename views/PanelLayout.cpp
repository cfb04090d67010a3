/*
 * Stores a changed layout and derives the hover geometry from its control metric before
 * signalling.
 */
#include "PanelLayout.h"

#include "CardRows.h"

void PanelLayout::take(const Values& values)
{
    if (values == m_values)
        return;
    m_values = values;
    m_hover = HoverGeometry::of(values.metrics.control);
    emit changed();
}

double PanelLayout::cardEdgeAlpha(double y, double height) const
{
    // The leading :: picks the free function over this member of the same name.
    return ::cardEdgeAlpha(y, height, ui());
}
