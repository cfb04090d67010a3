#pragma once

#include "LyricsCandidates.h"

#include <QAbstractListModel>
#include <QtQmlIntegration>

#include <optional>

// The chooser's rows for its list view: each candidate's heading (title and artist), detail line
// (album, duration and its difference to the track's, kind) and whether it is the song's chosen
// lyrics.
class CandidatesModel : public QAbstractListModel {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The chooser's rows come with the chooser.")

public:
    enum Role { headingRole = Qt::UserRole + 1, detailRole, chosenRole };

    using QAbstractListModel::QAbstractListModel;

    // All rows at once: answers replace the whole list.
    void reset(QList<LyricsCandidate> candidates, std::optional<LyricsChoice> chosen);
    const QList<LyricsCandidate>& candidates() const { return m_candidates; }

    int rowCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

private:
    QList<LyricsCandidate> m_candidates;
    std::optional<LyricsChoice> m_chosen;
};
