#pragma once

#include "HoverGeometry.h"
#include "Metrics.h"
#include "PlayerModel.h"
#include "SweepLineItem.h"

#include <QObject>
#include <QtQml/qqmlregistration.h>

// The QML names of the types the views use from the libraries below them, which know nothing of
// QML.

struct PlayerModelForeign {
    Q_GADGET
    QML_FOREIGN(PlayerModel)
    QML_NAMED_ELEMENT(PlayerModel)
    QML_UNCREATABLE("The model comes from the application")
};

struct SweepLineForeign {
    Q_GADGET
    QML_FOREIGN(SweepLineItem)
    QML_NAMED_ELEMENT(SweepLine)
};

struct MetricsForeign {
    Q_GADGET
    QML_FOREIGN(Metrics)
    QML_VALUE_TYPE(metrics)
};

struct HoverGeometryForeign {
    Q_GADGET
    QML_FOREIGN(HoverGeometry)
    QML_VALUE_TYPE(hoverGeometry)
};
