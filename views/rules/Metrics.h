#pragma once

#include "FloaterLayout.h"

#include <QObject>
#include <QSizeF>

// The lengths every view of one layout shares, in logical pixels. A gadget, so QML reads the
// fields by name; equal values compare equal, so an unchanged set notifies nobody.
struct Metrics {
    Q_GADGET
    Q_PROPERTY(double p MEMBER p)
    Q_PROPERTY(double thumb MEMBER thumb)
    Q_PROPERTY(double thumbRadius MEMBER thumbRadius)
    Q_PROPERTY(double outer MEMBER outer)
    Q_PROPERTY(double gap MEMBER gap)
    Q_PROPERTY(double control MEMBER control)
    Q_PROPERTY(double textInset MEMBER textInset)

public:
    double p = 13;           // outer padding
    double thumb = 66;       // artwork thumbnail side
    double thumbRadius = 15; // thumbnail corner radius
    double outer = 28;       // panel corner radius
    double gap = 12;         // between thumbnail and text, and between stacked blocks
    double control = 34;     // diameter of the hover control buttons
    double textInset = 13;   // text inset from the panel edge when no thumbnail is shown

    bool operator==(const Metrics&) const = default;

    // The metrics of a layout at a panel size and text scale s. The bar's padding and thumbnail
    // follow the panel height, not s. The control buttons shrink with a narrow panel, but not
    // below 16 while the layout's cap allows more.
    static Metrics of(FloaterLayout layout, QSizeF panel, double s);
};
