#pragma once

#include "OverlayFont.h"

#include <QFont>
#include <QObject>
#include <QtQml/qqmlregistration.h>

// The overlay's fonts for QML, sized in points like everything else in the panel: its own two
// faces for the controls, and a face of the look (PanelLook) for the lyrics and statuses.
class OverlayFonts : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

public:
    using QObject::QObject;

    Q_INVOKABLE QFont medium(double size) const;
    Q_INVOKABLE QFont regular(double size) const;
    Q_INVOKABLE QFont of(const FontFace& face, double size) const;
};
