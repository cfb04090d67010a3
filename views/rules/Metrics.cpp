/*
 * Derives paddings, cover, corner radii and the control diameter from the layout and panel size.
 * Each layout sets its own values and a cap for the controls; the shared end then checks that cap
 * against the panel's width.
 */
#include "Metrics.h"

#include <algorithm>
#include <cmath>

namespace {

double clamped(double x, double low, double high) { return std::min(std::max(x, low), high); }

} // namespace

Metrics Metrics::of(FloaterLayout layout, QSizeF panel, double s)
{
    const double w = panel.width();
    const double h = panel.height();
    Metrics m;
    double cap = 0; // the most the control buttons may take
    switch (layout) {
    case FloaterLayout::compact:
        m.p = std::max(std::round(0.14 * h), 6.0);
        m.thumb = h - 2 * m.p;
        // The radii share a centre: at h = 60, p is 8, the panel's radius 30 and the cover's 22.
        m.thumbRadius = std::max(h / 2 - m.p, 4.0);
        m.outer = h / 2;
        m.gap = m.p;
        m.textInset = std::max(m.p, std::round(0.55 * (h / 2)));
        cap = m.thumb - 6;
        break;
    case FloaterLayout::bar:
        m.p = clamped(std::round(0.205 * h), 8, 28);
        m.thumb = h - 2 * m.p;
        m.thumbRadius = std::round(0.227 * m.thumb);
        m.outer = std::min(m.p + m.thumbRadius, h / 2);
        m.gap = std::max(std::round(0.7 * m.p), 12.0);
        m.textInset = m.p;
        cap = std::min(m.thumb - 8, 34 * s);
        break;
    case FloaterLayout::card:
        m.p = std::round(22 * s);
        m.thumb = std::round(56 * s);
        m.thumbRadius = 13 * s;
        m.outer = m.thumbRadius + m.p;
        m.gap = std::round(0.65 * m.p);
        m.textInset = m.p;
        cap = 34 * s;
        break;
    }
    // HoverGeometry's cluster comes to about 4.43 controls plus 4, so this is the largest whole
    // diameter that keeps cluster and padding within 0.8 of the width. At w = 240 and p = 12 it is
    // 39.
    const double u = std::floor((0.8 * w - 4 - m.p) / 4.43);
    m.control = u < cap ? std::max(u, 16.0) : cap;
    return m;
}
