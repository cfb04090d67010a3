/*
 * Builds the names of lyrics files from a track's title and artist or from its audio path, and
 * recognises such a file in a folder. Paths are handled as bytes, so one that is not valid UTF-8
 * keeps its spelling.
 */
#include "LocalLyricsNames.h"

#include "LyricsQuery.h"

namespace LocalLyricsNames {

QString fileNameSafe(const QString& name)
{
    static constexpr QStringView notAllowed = u"/\\:*?\"<>|";
    QString safe = name;
    for (QChar& c : safe) {
        if (c.unicode() < 0x20 || c.unicode() == 0x7f || notAllowed.contains(c))
            c = u'_';
    }
    return safe;
}

QStringList folderFileNames(const QString& title, const QString& artist, QStringView extension)
{
    QStringList names;
    const auto add = [&names, extension](const QString& t, const QString& a) {
        if (t.isEmpty() || a.isEmpty())
            return;
        // Artist and title are joined first, so a slash in either is replaced: "AC/DC" and "Song"
        // give "AC_DC - Song.lrc".
        const QString name = fileNameSafe(a + QStringLiteral(" - ") + t) + extension.toString();
        if (!names.contains(name))
            names.append(name);
    };
    add(title, artist);
    add(LyricsQuery::cleanTitle(title), LyricsQuery::primaryArtist(artist));
    return names;
}

QByteArray besideAs(const QByteArray& audioPath, QByteArrayView extension)
{
    const qsizetype slash = audioPath.lastIndexOf('/');
    // In "a.b/song" the dot is at 1 and the slash at 3, so the extension is simply appended.
    // Without a slash, slash is -1.
    const qsizetype dot = audioPath.lastIndexOf('.');
    // A dot that starts the name (".hidden") or sits in a folder name is no extension.
    const bool hasExtension = dot > slash + 1;
    return (hasExtension ? audioPath.first(dot) : audioPath) + extension.toByteArray();
}

bool isLrcFor(QByteArrayView entry, QByteArrayView base)
{
    return entry.size() == base.size() + 4 && entry.startsWith(base) && entry.sliced(base.size()).compare(".lrc", Qt::CaseInsensitive) == 0;
}

} // namespace LocalLyricsNames
