/*
 * Keeps its own copy of the sheet's lines and serves the list view from it. update() compares that
 * copy with the sheet, changes it row by row where it can and signals each change as it goes;
 * data() reads only the copy. A changed sheet therefore shows only once update() has been called
 * with it.
 */
#include "SyncLinesModel.h"

#include "SyncRules.h"

namespace {

// The first row at which two lists differ.
qsizetype firstDifference(const QList<TapSync::Line>& a, const QList<TapSync::Line>& b)
{
    // Compares texts only, as times may change in the same update. Within a run of equal texts it
    // lands after the run: a second gap added to A, gap, B gives 2.
    qsizetype i = 0;
    while (i < a.size() && i < b.size() && a[i].line.text == b[i].line.text)
        ++i;
    return i;
}

} // namespace

void SyncLinesModel::update(const TapSync& sheet)
{
    const QList<TapSync::Line>& next = sheet.lines();
    const qsizetype grown = next.size() - m_lines.size();
    if (grown == 1) {
        const int at = int(firstDifference(m_lines, next));
        beginInsertRows({}, at, at);
        m_lines.insert(at, next[at]);
        endInsertRows();
    } else if (grown == -1) {
        const int at = int(firstDifference(m_lines, next));
        beginRemoveRows({}, at, at);
        m_lines.removeAt(at);
        endRemoveRows();
    } else if (grown != 0) {
        beginResetModel();
        m_lines = next;
        endResetModel();
        return;
    }
    // The sizes are equal by now, so one index serves both lists. This also brings times up to
    // date in the rows around an insertion or removal.
    for (qsizetype i = 0; i < next.size(); ++i) {
        if (!(m_lines[i] == next[i])) {
            m_lines[i] = next[i];
            emit dataChanged(index(int(i)), index(int(i)));
        }
    }
}

int SyncLinesModel::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : int(m_lines.size());
}

QVariant SyncLinesModel::data(const QModelIndex& index, int role) const
{
    if (!index.isValid() || index.row() >= m_lines.size())
        return {};
    const TapSync::Line& line = m_lines[index.row()];
    switch (role) {
    case startRole: return SyncRules::startText(line);
    case textRole: return SyncRules::rowText(line);
    case timedRole: return line.timed;
    case gapRole: return line.line.text.isEmpty();
    }
    return {};
}

QHash<int, QByteArray> SyncLinesModel::roleNames() const
{
    return {{startRole, "start"}, {textRole, "lineText"}, {timedRole, "timed"}, {gapRole, "gap"}};
}
