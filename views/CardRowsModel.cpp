/*
 * Edits a stored list into the newly given one and reports the steps to the view one row at a
 * time. update decides which row sweeps, drops the entries whose id is gone, then walks the new
 * list to insert or replace; data answers from the entries this leaves.
 */
#include "CardRowsModel.h"

#include "LineMeasure.h"
#include "Theme.h"

#include <algorithm>

namespace {

QString kindName(CardRow::Kind kind)
{
    switch (kind) {
    case CardRow::Kind::past: return QStringLiteral("past");
    case CardRow::Kind::current: return QStringLiteral("current");
    case CardRow::Kind::future: return QStringLiteral("future");
    case CardRow::Kind::dots: return QStringLiteral("dots");
    }
    return {};
}

} // namespace

void CardRowsModel::update(const QList<CardRow>& rows, double width, double fontSize, const LyricLook& look)
{
    QList<Entry> next;
    for (const CardRow& row : rows) {
        // The kind is tested first, so past and future lines and dots are not measured.
        const bool sweeps = row.kind == CardRow::Kind::current && LineMeasure::width(row.text, fontSize, look) <= width;
        next.append({row, sweeps});
    }
    const auto holds = [](const QList<Entry>& entries, const QString& id) {
        return std::any_of(entries.begin(), entries.end(), [&](const Entry& e) { return e.row.id == id; });
    };
    // Rows keep their order, so removing the gone and inserting the new leaves the kept in place.
    for (int i = int(m_entries.size()) - 1; i >= 0; --i) {
        // Walking from the end keeps the indexes still to visit right after a removal.
        if (!holds(next, m_entries[i].row.id)) {
            beginRemoveRows({}, i, i);
            m_entries.removeAt(i);
            endRemoveRows();
        }
    }
    for (int i = 0; i < next.size(); ++i) {
        // From a, b, c to b, c, d: a is already removed, b and c match at 0 and 1, and at 2 the
        // list has ended, so d is inserted.
        if (i >= m_entries.size() || m_entries[i].row.id != next[i].row.id) {
            beginInsertRows({}, i, i);
            m_entries.insert(i, next[i]);
            endInsertRows();
        } else if (!(m_entries[i] == next[i])) {
            // The id stayed but something else differs, such as past turned current. An equal
            // entry sends no signal.
            m_entries[i] = next[i];
            emit dataChanged(index(i), index(i));
        }
    }
}

int CardRowsModel::rowCount(const QModelIndex& parent) const
{
    // A flat list: a valid parent is a row, and rows have no children.
    return parent.isValid() ? 0 : int(m_entries.size());
}

QVariant CardRowsModel::data(const QModelIndex& index, int role) const
{
    if (!index.isValid() || index.row() >= m_entries.size())
        return {};
    const Entry& entry = m_entries[index.row()];
    switch (role) {
    case rowId: return entry.row.id;
    case lineIndex: return entry.row.index;
    case text: return entry.row.text;
    case kind: return kindName(entry.row.kind);
    case textOpacity: return cardRowOpacity(entry.row.kind, entry.row.distance);
    case sweeps: return entry.sweeps;
    case below: return entry.row.below;
    case belowSweeps: return entry.sweeps && !entry.row.below.isEmpty() && !entry.row.belowTranslated;
    case belowAlpha: return entry.row.belowTranslated ? Theme::translationAlpha : Theme::romanizedAlpha;
    }
    return {};
}

QHash<int, QByteArray> CardRowsModel::roleNames() const
{
    return {{rowId, "rowId"}, {lineIndex, "lineIndex"}, {text, "text"}, {kind, "kind"}, {textOpacity, "textOpacity"}, {sweeps, "sweeps"},
            {below, "below"}, {belowSweeps, "belowSweeps"}, {belowAlpha, "belowAlpha"}};
}
