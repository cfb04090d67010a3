#pragma once

#include "TapSync.h"

#include <QAbstractListModel>
#include <QtQmlIntegration>

// The sync window's rows, one per line of the sheet: where it starts, its text, whether it has
// its time, whether it is a gap. An update keeps the rows in place, inserting or removing the one
// row a gap adds or takes away, so the list keeps its place.
class SyncLinesModel : public QAbstractListModel {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The rows come with the sync window's state.")

public:
    enum Role { startRole = Qt::UserRole + 1, textRole, timedRole, gapRole };

    using QAbstractListModel::QAbstractListModel;

    void update(const TapSync& sheet);

    int rowCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

private:
    QList<TapSync::Line> m_lines;
};
