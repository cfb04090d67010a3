/*
 * Serves a flat list of candidates, replaced as a whole by reset, with its texts worked out by
 * ChooserRules on each read.
 */
#include "CandidatesModel.h"

#include "ChooserRules.h"

void CandidatesModel::reset(QList<LyricsCandidate> candidates, std::optional<LyricsChoice> chosen)
{
    beginResetModel();
    m_candidates = std::move(candidates);
    m_chosen = std::move(chosen);
    endResetModel();
}

int CandidatesModel::rowCount(const QModelIndex& parent) const
{
    // The list is flat, so a valid parent, being a row, has no children.
    return parent.isValid() ? 0 : int(m_candidates.size());
}

QVariant CandidatesModel::data(const QModelIndex& index, int role) const
{
    if (!checkIndex(index, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid))
        return {};
    const LyricsCandidate& candidate = m_candidates[index.row()];
    switch (role) {
    case headingRole: return ChooserRules::headingText(candidate);
    case detailRole: return ChooserRules::detailText(candidate);
    // An empty m_chosen equals no candidate's choice, so without one each row reports false.
    case chosenRole: return m_chosen == candidate.choice;
    default: return {};
    }
}

QHash<int, QByteArray> CandidatesModel::roleNames() const
{
    return {{headingRole, "heading"}, {detailRole, "detail"}, {chosenRole, "chosen"}};
}
