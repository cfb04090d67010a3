#pragma once

#include <QFont>
#include <QObject>

// The overlay's two fonts for QML, sized in points like everything else in the panel.
class OverlayFonts : public QObject {
    Q_OBJECT

public:
    using QObject::QObject;

    Q_INVOKABLE QFont medium(double size) const;
    Q_INVOKABLE QFont regular(double size) const;
};
