#pragma once

#include <QObject>

// The hover cluster at the panel's trailing edge: a pill of three buttons and a round close button
// beside it, all scaled from the control diameter c by the unit u = c / 34. A gadget, so QML
// reads the fields by name; the containers use clusterWidth to keep text clear of it.
struct HoverGeometry {
    Q_GADGET
    Q_PROPERTY(double unit MEMBER unit)
    Q_PROPERTY(double button MEMBER button)
    Q_PROPERTY(double buttonSpacing MEMBER buttonSpacing)
    Q_PROPERTY(double pillPadding MEMBER pillPadding)
    Q_PROPERTY(double pillWidth MEMBER pillWidth)
    Q_PROPERTY(double pillHeight MEMBER pillHeight)
    Q_PROPERTY(double closeDiameter MEMBER closeDiameter)
    Q_PROPERTY(double closeSpacing MEMBER closeSpacing)
    Q_PROPERTY(double clusterWidth MEMBER clusterWidth)
    Q_PROPERTY(double glyphSize MEMBER glyphSize)
    Q_PROPERTY(double playGlyphSize MEMBER playGlyphSize)

public:
    double unit = 1;
    double button = 34;        // diameter of each of the three buttons
    double buttonSpacing = 2;  // between the three buttons
    double pillPadding = 5;    // around the buttons, on every side
    double pillWidth = 116;
    double pillHeight = 44;
    double closeDiameter = 33;
    double closeSpacing = 6;   // between the pill and the close button
    double clusterWidth = 155;
    double glyphSize = 13;     // previous and next
    double playGlyphSize = 17; // play and pause

    bool operator==(const HoverGeometry&) const = default;

    static HoverGeometry of(double control);
};

// Where the text under the cluster fades while the pointer is over the panel, as locations along
// its width: opaque up to opaqueUntil, clear from clearFrom on.
struct FadeStops {
    double opaqueUntil = 1;
    double clearFrom = 1;

    bool operator==(const FadeStops&) const = default;
};

// While hovering, text `width` wide stays clear of the last `reserved` pixels and fades out over
// the `feather` pixels before them. Otherwise nothing is hidden.
FadeStops hoverFadeStops(bool hovering, double width, double reserved, double feather);
