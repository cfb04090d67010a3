/*
 * Keeps the panel's content, signalling only real changes, and builds the compact no-lyrics line
 * as rich text.
 */
#include "PanelContent.h"

void PanelContent::take(const Values& values)
{
    if (values == m_values)
        return;
    m_values = values;
    emit changed();
}

QString PanelContent::compactNoLyricsText() const
{
    // Both texts go into one arg() call, so a "%2" inside a track name is not taken for a
    // placeholder.
    return QStringLiteral("%1  <font color=\"#80ffffff\">%2</font>")
        .arg(m_values.trackName.toHtmlEscaped(), m_values.content.reason.toHtmlEscaped());
}
