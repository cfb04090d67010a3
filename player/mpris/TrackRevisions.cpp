/*
 * Compares each call's track id and details with those of the call before, so calls must come in
 * the order the player sent them.
 */
#include "TrackRevisions.h"

namespace {

QString details(const QVariantMap& metadata)
{
    QStringList parts;
    // The separators keep neighbouring fields apart: "ab", "c" differs from "a", "bc".
    for (const char* key : {"xesam:title", "xesam:artist", "xesam:album", "mpris:length", "xesam:url", "mpris:artUrl"})
        parts.append(metadata.value(QLatin1String(key)).toStringList().join(u'\x1f') + metadata.value(QLatin1String(key)).toString());
    return parts.join(u'\x1e');
}

} // namespace

QString TrackRevisions::idFor(const QString& trackID, const QVariantMap& metadata)
{
    const QString current = details(metadata);
    if (trackID != m_trackID) {
        m_trackID = trackID;
        m_revision = 0;
    } else if (current != m_details) {
        ++m_revision;
    }
    m_details = current;
    // The first change gives "#2", the second "#3".
    return m_revision == 0 ? trackID : QStringLiteral("%1#%2").arg(trackID).arg(m_revision + 1);
}
