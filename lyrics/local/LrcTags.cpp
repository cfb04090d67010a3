/*
 * Reads title, artist, album and length from LRC text by running one multiline pattern over it and
 * filing each match by its tag name. Lyric lines may be in the text, since they do not match.
 */
#include "LrcTags.h"

#include <QRegularExpression>

namespace {

const QRegularExpression& tagLine()
{
    // The optional U+FEFF lets a first line match behind a byte order mark. The value runs to the
    // last bracket of the line, so "[ti:Song [Live]]" gives "Song [Live]".
    static const QRegularExpression pattern(QStringLiteral(R"(^\x{FEFF}?[ \t]*\[(ti|ar|al|length)[ \t]*:([^\r\n]*)\][ \t\r]*$)"),
                                            QRegularExpression::CaseInsensitiveOption | QRegularExpression::MultilineOption
                                                | QRegularExpression::UseUnicodePropertiesOption);
    Q_ASSERT(pattern.isValid());
    return pattern;
}

std::optional<double> readLength(const QString& text)
{
    static const QRegularExpression pattern(QStringLiteral(R"(^([0-9]{1,3}):([0-9]{1,2}(?:\.[0-9]{1,3})?)$)"));
    const QRegularExpressionMatch match = pattern.match(text);
    if (!match.hasMatch())
        return std::nullopt;
    // "1:02.5" gives 60 * 1 + 2.5 = 62.5.
    return 60 * match.captured(1).toDouble() + match.captured(2).toDouble();
}

} // namespace

LrcTags readLrcTags(const QString& text)
{
    LrcTags tags;
    // Set by the first [length:] even when its value cannot be read, so a later one is ignored.
    bool lengthSeen = false;
    for (auto it = tagLine().globalMatch(text); it.hasNext();) {
        const QRegularExpressionMatch tag = it.next();
        const QString name = tag.captured(1).toLower();
        const QString value = tag.captured(2).trimmed();
        const auto first = [&value](QString& field) {
            if (field.isEmpty())
                field = value;
        };
        if (name == u"ti")
            first(tags.title);
        else if (name == u"ar")
            first(tags.artist);
        else if (name == u"al")
            first(tags.album);
        else if (!std::exchange(lengthSeen, true))
            tags.length = readLength(value);
    }
    return tags;
}
