#pragma once

#include "CoverItem.h"

#include <chrono>
#include <QtQml/qqmlregistration.h>

// The cover as a rounded tile with a soft shadow and a hairline edge, or a note on a faint tile
// while there is none. A cover that arrives fades in.
class ThumbItem : public CoverItem {
    Q_OBJECT
    QML_ELEMENT
    // Room around the tile, inside the item, for the shadow.
    Q_PROPERTY(double shadowRoom MEMBER shadowRoom CONSTANT)

public:
    static constexpr double shadowRoom = 8;
    static constexpr double fadeSeconds = 0.3;
    static constexpr std::chrono::milliseconds fadeInterval{33};

    explicit ThumbItem(QQuickItem* parent = nullptr);

    void paint(QPainter* painter) override;

protected:
    void coverChanged() override;
};
