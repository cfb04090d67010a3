#pragma once

#include <QFont>
#include <QObject>
#include <QtQml/qqmlregistration.h>

// The overlay's two fonts for QML, sized in points like everything else in the panel.
class OverlayFonts : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

public:
    using QObject::QObject;

    Q_INVOKABLE QFont medium(double size) const;
    Q_INVOKABLE QFont regular(double size) const;
};
