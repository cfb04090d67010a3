#pragma once

#include "LyricsState.h"

#include <QHash>
#include <QList>
#include <QString>

#include <optional>

// Finished lyrics states by track id for the life of the process. Past its capacity the
// state stored longest ago goes first; reading a state does not make it younger.
class LyricsMemoryCache {
public:
    static constexpr qsizetype capacity = 200;

    std::optional<LyricsState> find(const QString& trackId) const;
    void remember(const QString& trackId, const LyricsState& state);

    qsizetype size() const { return m_states.size(); }

private:
    QHash<QString, LyricsState> m_states;
    QList<QString> m_order; // oldest stored first
};
