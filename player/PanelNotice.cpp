/*
 * Holds one text at a time and clears it by a single-shot timer, which each call to show() starts
 * afresh.
 */
#include "PanelNotice.h"

PanelNotice::PanelNotice(QObject* parent)
    : QObject(parent)
{
    m_timer.setSingleShot(true);
    connect(&m_timer, &QTimer::timeout, this, [this] {
        m_text.clear();
        emit changed();
    });
}

void PanelNotice::show(const QString& text, std::chrono::milliseconds shownFor)
{
    m_timer.start(shownFor);
    if (text == m_text)
        return;
    m_text = text;
    emit changed();
}
