#pragma once

#include "CandidatesModel.h"
#include "Lookup.h"

#include <QObject>
#include <QTimer>
#include <QtQmlIntegration>

class LyricsCorrections;
class PlayerModel;

// What the chooser window shows and does, for the playing song: the search field's query, the
// candidates as they come (CandidatesModel), the selected row and its preview, the status line,
// and the three ways to decide (use the selected lyrics, the automatic lookup, no lyrics). It acts
// through LyricsCorrections; the window only binds to it. A new song starts it afresh.
class LyricsChooser : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The application makes the chooser.")
    Q_PROPERTY(QString query READ query WRITE setQuery NOTIFY queryChanged)
    Q_PROPERTY(CandidatesModel* candidates READ candidates CONSTANT)
    Q_PROPERTY(int currentIndex READ currentIndex NOTIFY selectionChanged)
    Q_PROPERTY(QString preview READ preview NOTIFY selectionChanged)
    Q_PROPERTY(bool canUse READ canUse NOTIFY selectionChanged)
    Q_PROPERTY(bool hasTrack READ hasTrack NOTIFY statusChanged)
    Q_PROPERTY(bool busy READ busy NOTIFY statusChanged)
    Q_PROPERTY(QString status READ status NOTIFY statusChanged)
    Q_PROPERTY(QString current READ current NOTIFY statusChanged)

public:
    // How long typing must pause before the query is searched, so each key is no request.
    static constexpr std::chrono::milliseconds searchDelay{400};

    // Keep model and corrections alive as long as the chooser.
    LyricsChooser(PlayerModel& model, LyricsCorrections& corrections, QObject* parent = nullptr);
    ~LyricsChooser() override;

    // For the playing song: the query "Artist Title", searched at once.
    void start();
    // Drops a search under way and stops following the songs (the window closed).
    void stop();

    QString query() const { return m_query; }
    void setQuery(const QString& query);
    CandidatesModel* candidates() { return &m_candidates; }
    int currentIndex() const { return m_current; }
    QString preview() const;
    bool canUse() const;
    bool hasTrack() const;
    bool busy() const { return m_busy; }
    QString status() const;
    QString current() const;

    Q_INVOKABLE void select(int index);
    // Moves the selection by step rows, staying within the list.
    Q_INVOKABLE void move(int step);
    // Keeps the selected lyrics for the song; the panel shows them at once.
    Q_INVOKABLE void use();
    Q_INVOKABLE void automatic();
    Q_INVOKABLE void noLyrics();
    Q_INVOKABLE void close() { emit closeRequested(); }

signals:
    void queryChanged();
    void selectionChanged();
    void statusChanged();
    // A decision was made or the user asked to close: the window goes.
    void closeRequested();

private:
    void search();
    void trackChanged();
    void setCurrent(int index);

    PlayerModel& m_model;
    LyricsCorrections& m_corrections;
    CandidatesModel m_candidates;
    QString m_query;
    QString m_trackId; // the song the rows were found for
    int m_current = -1;
    bool m_open = false; // between start() and stop()
    bool m_busy = false;
    QString m_failure;
    std::optional<Instant> m_retryAt; // the service is busy: searched again then
    AbortLookup m_abort;
    QTimer m_searchSoon;
    QTimer m_searchAgain;
};
