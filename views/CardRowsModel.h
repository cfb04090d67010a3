#pragma once

#include "CardRows.h"
#include "LyricLook.h"

#include <QAbstractListModel>
#include <QtQml/qqmlregistration.h>

// The card's rows for a QML list. Each update keeps the rows whose id stays, removes those that
// went and inserts the new ones, so the view can slide the kept rows into their new places.
class CardRowsModel : public QAbstractListModel {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The card's rows come from FloaterState")

public:
    enum Role { rowId = Qt::UserRole + 1, lineIndex, text, kind, textOpacity, sweeps, below, belowSweeps, belowAlpha };

    using QAbstractListModel::QAbstractListModel;

    // `width` decides whether the current line, measured in the look, fits on one line and so gets
    // the sweep, and with it its romanization below (a translation below is never swept).
    void update(const QList<CardRow>& rows, double width, double fontSize, const LyricLook& look = {});

    int rowCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

private:
    struct Entry {
        CardRow row;
        bool sweeps = false;
        bool operator==(const Entry&) const = default;
    };

    QList<Entry> m_entries;
};
