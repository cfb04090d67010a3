/*
 * Holds one snapshot of the panel's layout and exposes it to QML as read-only properties. take()
 * replaces the whole snapshot at once, derives the hover geometry from it and then emits
 * changed(), so a binding never sees half of an old layout. The getters either read the snapshot
 * or work out a small value from its ui scale, which keeps them cheap to call from bindings.
 */
#pragma once

#include "FloaterGeometry.h"
#include "FloaterLayout.h"
#include "HoverGeometry.h"
#include "Metrics.h"

#include <QObject>
#include <QtQml/qqmlregistration.h>

#include <algorithm>

// Where the panel's blocks go and how large they are: the layout for the panel's size, the text
// scale, the metrics and the geometry of the bar's row and the card's list.
class PanelLayout : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The panel's layout comes from FloaterState")
    Q_PROPERTY(bool compact READ compact NOTIFY changed)
    Q_PROPERTY(bool card READ card NOTIFY changed)
    Q_PROPERTY(double ui READ ui NOTIFY changed)
    Q_PROPERTY(Metrics metrics READ metrics NOTIFY changed)
    Q_PROPERTY(HoverGeometry hover READ hover NOTIFY changed)
    Q_PROPERTY(bool showsThumb READ showsThumb NOTIFY changed)
    Q_PROPERTY(double barRowX READ barRowX NOTIFY changed)
    Q_PROPERTY(double textColumnWidth READ textColumnWidth NOTIFY changed)
    Q_PROPERTY(double textVisibleWidth READ textVisibleWidth NOTIFY changed)
    Q_PROPERTY(double clusterTop READ clusterTop NOTIFY changed)
    Q_PROPERTY(double beatBarWidth READ beatBarWidth NOTIFY changed)
    Q_PROPERTY(double beatBarSpacing READ beatBarSpacing NOTIFY changed)
    Q_PROPERTY(double cardWidth READ cardWidth NOTIFY changed)
    Q_PROPERTY(double cardListHeight READ cardListHeight NOTIFY changed)
    Q_PROPERTY(double cardHeaderVisibleWidth READ cardHeaderVisibleWidth NOTIFY changed)
    Q_PROPERTY(double cardHeaderTextWidth READ cardHeaderTextWidth NOTIFY changed)
    Q_PROPERTY(double cardBeatBarWidth READ cardBeatBarWidth NOTIFY changed)
    Q_PROPERTY(double cardBeatBarSpacing READ cardBeatBarSpacing NOTIFY changed)

public:
    struct Values {
        FloaterLayout layout = FloaterLayout::bar;
        double ui = 1;
        Metrics metrics;
        FloaterGeometry geometry;

        // Compares every field, so a field added to Values takes part in take()'s change test
        // without further code. The doubles are compared exactly: the smallest difference counts
        // as a change.
        bool operator==(const Values&) const = default;
    };

    using QObject::QObject;

    // Takes the layout as it is now; says changed when anything of it moved.
    void take(const Values& values);

    FloaterLayout layout() const { return m_values.layout; }
    bool compact() const { return m_values.layout == FloaterLayout::compact; }
    bool card() const { return m_values.layout == FloaterLayout::card; }
    double ui() const { return m_values.ui; }
    // A reference into m_values: the next take() that brings a change overwrites what it refers
    // to, so copy it to keep an earlier state. The same goes for geometry().
    const Metrics& metrics() const { return m_values.metrics; }
    HoverGeometry hover() const { return m_hover; }
    const FloaterGeometry& geometry() const { return m_values.geometry; }
    bool showsThumb() const { return geometry().showsThumb; }
    double barRowX() const { return geometry().barRowX; }
    double textColumnWidth() const { return geometry().textColumnWidth; }
    double textVisibleWidth() const { return geometry().textVisibleWidth; }
    double clusterTop() const { return geometry().clusterTop; }
    // The floors keep the bars and their gaps from vanishing at small scales. At ui 1 a bar is 2.5
    // wide with 3.5 spacing; at ui 0.6 the products are 1.5 and 2.1, so the floors 2 and 2.5
    // apply.
    double beatBarWidth() const { return std::max(2.5 * ui(), 2.0); }
    double beatBarSpacing() const { return std::max(3.5 * ui(), 2.5); }
    double cardWidth() const { return geometry().cardWidth; }
    double cardListHeight() const { return geometry().cardListHeight; }
    double cardHeaderVisibleWidth() const { return geometry().cardHeaderVisibleWidth; }
    double cardHeaderTextWidth() const { return geometry().cardHeaderTextWidth; }
    // The card's bars start out larger but share the bar row's floors: 3 and 4 at ui 1, while at
    // ui 0.5 the products 1.5 and 2 give way to 2 and 2.5.
    double cardBeatBarWidth() const { return std::max(3 * ui(), 2.0); }
    double cardBeatBarSpacing() const { return std::max(4 * ui(), 2.5); }
    // How much a card row whose middle is `y` points into a list `height` high shows at the
    // list's edges.
    Q_INVOKABLE double cardEdgeAlpha(double y, double height) const;

signals:
    // The one signal behind every property here, so a change to a single field makes QML evaluate
    // all bindings on this object again.
    void changed();

private:
    Values m_values;
    // Derived from metrics.control and kept outside Values, so it must be renewed wherever
    // m_values is set. Until take() sees values unlike the defaults, it stands for a control of
    // 34.
    HoverGeometry m_hover = HoverGeometry::of(34);
};
