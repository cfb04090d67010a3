/*
 * Stores each new frame and sorts what moved onto two signals, one for the line and one for the
 * gap.
 */
#include "PanelFrame.h"

void PanelFrame::take(LyricFrame frame, const SecondRow& secondRow, const QString& secondRowKey, bool beatShown)
{
    const bool changedLine = frame.id != m_frame.id || frame.text != m_frame.text || frame.isGap != m_frame.isGap
        || frame.lineIndex != m_frame.lineIndex || secondRow != m_secondRow || secondRowKey != m_secondRowKey;
    // Read before m_frame is overwritten, since gapProgress() looks there. Outside a gap it is 0,
    // so leaving a gap at 0.8 emits gapChanged too.
    const double progressBefore = gapProgress();
    const bool beatBefore = m_beatShown;
    m_frame = std::move(frame);
    m_secondRow = secondRow;
    m_secondRowKey = secondRowKey;
    m_beatShown = beatShown;
    if (changedLine)
        emit changed();
    if (gapProgress() != progressBefore || m_beatShown != beatBefore)
        emit gapChanged();
}
