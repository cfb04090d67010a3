#pragma once

#include "HoverGeometry.h"
#include "Metrics.h"
#include "OverlayFont.h"
#include "OverlaySettings.h"
#include "PlayerModel.h"
#include "SweepLineItem.h"

#include <QObject>
#include <QtQml/qqmlregistration.h>

class QJSEngine;
class QQmlEngine;

// The QML names of the types the views use from the libraries below them, which know nothing of
// QML.

struct PlayerModelForeign {
    Q_GADGET
    QML_FOREIGN(PlayerModel)
    QML_NAMED_ELEMENT(PlayerModel)
    QML_UNCREATABLE("The model comes from the application")
};

struct SongClockForeign {
    Q_GADGET
    QML_FOREIGN(SongClock)
    QML_NAMED_ELEMENT(SongClock)
    QML_UNCREATABLE("The song's clock comes from the player model")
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

struct FontFaceForeign {
    Q_GADGET
    QML_FOREIGN(FontFace)
    QML_VALUE_TYPE(fontFace)
};

struct HoverGeometryForeign {
    Q_GADGET
    QML_FOREIGN(HoverGeometry)
    QML_VALUE_TYPE(hoverGeometry)
};

// The user's settings, one object for every view of an engine: the one FloaterView::load (or
// another view's loader) gave it with provide().
struct OverlaySettingsForeign {
    Q_GADGET
    QML_FOREIGN(OverlaySettings)
    QML_NAMED_ELEMENT(OverlaySettings)
    QML_SINGLETON

public:
    static void provide(QQmlEngine& engine, OverlaySettings& settings);
    static OverlaySettings* create(QQmlEngine* engine, QJSEngine*);
};
