/*
 * Runs the lyrics search for the playing song and keeps the rows, the selected row and the status
 * in step with its answers. Typing, a retry time and a new song all lead to one search function,
 * which cancels whatever was pending before it asks LyricsCorrections. Decisions go to
 * LyricsCorrections as well, followed by a request to close; stopping is left to the owner.
 */
#include "LyricsChooser.h"

#include "ChooserRules.h"
#include "LyricsCorrections.h"
#include "PlayerModel.h"

LyricsChooser::LyricsChooser(PlayerModel& model, LyricsCorrections& corrections, QObject* parent)
    : QObject(parent)
    , m_model(model)
    , m_corrections(corrections)
{
    m_searchSoon.setSingleShot(true);
    m_searchSoon.setInterval(searchDelay);
    connect(&m_searchSoon, &QTimer::timeout, this, &LyricsChooser::search);
    m_searchAgain.setSingleShot(true);
    // A coarse timer may fire a little early, and the search would then reach the service before
    // it takes requests again.
    m_searchAgain.setTimerType(Qt::PreciseTimer);
    connect(&m_searchAgain, &QTimer::timeout, this, &LyricsChooser::search);
    connect(&m_model, &PlayerModel::trackChanged, this, &LyricsChooser::trackChanged);
}

LyricsChooser::~LyricsChooser()
{
    stop();
}

void LyricsChooser::start()
{
    m_open = true;
    m_trackId = m_model.track() ? m_model.track()->id : QString();
    // Set directly, as setQuery() would ignore an equal query and put the search off by
    // searchDelay.
    m_query = m_corrections.defaultQuery();
    emit queryChanged();
    search();
}

void LyricsChooser::stop()
{
    m_open = false;
    m_searchSoon.stop();
    m_searchAgain.stop();
    // Empties m_abort before calling it, so the same abort cannot run twice.
    if (m_abort)
        std::exchange(m_abort, {})();
    if (m_busy) {
        m_busy = false;
        emit statusChanged();
    }
}

// Rows found for one song are no choice for another.
void LyricsChooser::trackChanged()
{
    const QString id = m_model.track() ? m_model.track()->id : QString();
    // The signal may come with the same song still playing; starting again then would throw away
    // the typed query.
    if (m_open && id != m_trackId)
        start();
}

void LyricsChooser::setQuery(const QString& query)
{
    if (query == m_query)
        return;
    m_query = query;
    emit queryChanged();
    // Each edit restarts the wait: keys at 0 and 300 ms lead to one search at 700 ms.
    m_searchSoon.start();
}

void LyricsChooser::search()
{
    // This search takes the place of a delayed or repeated one, which would otherwise ask a second
    // time.
    m_searchSoon.stop();
    m_searchAgain.stop();
    if (m_abort)
        std::exchange(m_abort, {})();
    m_failure.clear();
    m_retryAt.reset();
    if (!m_corrections.canChoose() || m_query.trimmed().isEmpty()) {
        m_busy = false;
        m_candidates.reset({}, m_corrections.chosen());
        setCurrent(-1);
        emit statusChanged();
        return;
    }
    m_busy = true;
    emit statusChanged();
    m_abort = m_corrections.find(m_query.trimmed(), this, [this](const LyricsCandidates::Answer& answer) {
        const QList<LyricsCandidate>& before = m_candidates.candidates();
        // Read before the reset below, because the list referred to is the model's own and is
        // replaced there.
        const std::optional<LyricsChoice> selected = m_current >= 0 ? std::optional(before[m_current].choice) : std::nullopt;
        const std::optional<LyricsChoice> chosen = m_corrections.chosen();
        m_candidates.reset(answer.candidates, chosen);
        m_current = ChooserRules::selectionAfter(answer.candidates, selected, chosen);
        // Emitted even when the index stays the same, since that row may now hold another
        // candidate with another preview; setCurrent() would stay silent.
        emit selectionChanged();
        // An unfinished answer already shows its rows, while the chooser stays busy and can still
        // abort the lookup.
        m_busy = !answer.finished;
        m_failure = answer.failure;
        m_retryAt = answer.retryAt;
        if (answer.finished)
            m_abort = {};
        // The service said when it takes requests again: the query is searched then, unasked.
        if (m_retryAt)
            m_searchAgain.start(std::max(std::chrono::milliseconds(1), std::chrono::ceil<std::chrono::milliseconds>(*m_retryAt - wallClockNow())));
        emit statusChanged();
    });
}

QString LyricsChooser::preview() const
{
    return m_current >= 0 ? ChooserRules::previewText(m_candidates.candidates()[m_current]) : QString();
}

bool LyricsChooser::canUse() const
{
    return m_current >= 0 && m_corrections.canChoose();
}

bool LyricsChooser::hasTrack() const
{
    return m_corrections.canChoose();
}

QString LyricsChooser::status() const
{
    return ChooserRules::statusText({hasTrack(), m_busy, m_failure, m_retryAt, m_candidates.candidates().size()});
}

QString LyricsChooser::current() const
{
    return hasTrack() ? ChooserRules::currentText(m_corrections.chosen()) : QString();
}

void LyricsChooser::select(int index)
{
    if (index >= 0 && index < m_candidates.rowCount())
        setCurrent(index);
}

void LyricsChooser::move(int step)
{
    // An empty list would give clamp an upper bound of -1, below its lower one. With 5 rows, row 3
    // moved by 4 stops at 4.
    if (m_candidates.rowCount() > 0)
        setCurrent(std::clamp(m_current + step, 0, m_candidates.rowCount() - 1));
}

void LyricsChooser::setCurrent(int index)
{
    if (index == m_current)
        return;
    m_current = index;
    emit selectionChanged();
}

void LyricsChooser::use()
{
    // Also keeps an index of -1 from reaching the list below.
    if (!canUse())
        return;
    m_corrections.use(m_candidates.candidates()[m_current]);
    emit closeRequested();
}

void LyricsChooser::automatic()
{
    m_corrections.automatic();
    emit closeRequested();
}

void LyricsChooser::noLyrics()
{
    m_corrections.noLyrics();
    emit closeRequested();
}
