/*
 * Parses osascript's source-form output in one forward pass. parseList() drives a Reader over the
 * text and calls item() between the commas; item() picks the kind of value from its first
 * character and leaves the cursor behind it. A fault in the structure gives up the whole list,
 * while a value of another kind merely becomes an item without text or number, so later items keep
 * their index. errorNumber() works separately, on the error output.
 */
#include "AppleScriptList.h"

#include <QRegularExpression>

namespace AppleScript {

namespace {

// A cursor over source-form text.
class Reader {
public:
    explicit Reader(QStringView text) : m_text(text) {}

    bool atEnd() const { return m_pos >= m_text.size(); }
    // At the end this gives a null QChar, which matches no character asked for here, so take()
    // fails there without a check of its own.
    QChar peek() const { return atEnd() ? QChar() : m_text[m_pos]; }

    void skipSpace()
    {
        while (!atEnd() && peek().isSpace())
            ++m_pos;
    }

    bool take(QChar c)
    {
        if (peek() != c)
            return false;
        ++m_pos;
        return true;
    }

    // A quoted string with AppleScript's escapes; the opening quote is next.
    std::optional<QString> string()
    {
        ++m_pos;
        QString out;
        while (!atEnd()) {
            const QChar c = m_text[m_pos++];
            if (c == u'"')
                return out;
            if (c != u'\\') {
                out += c;
                continue;
            }
            if (atEnd())
                break;
            const QChar escaped = m_text[m_pos++];
            // An escaped quote or backslash falls to the last case and yields the character
            // itself.
            out += escaped == u'n' ? QChar(u'\n') : escaped == u'r' ? QChar(u'\r') : escaped == u't' ? QChar(u'\t') : escaped;
        }
        return std::nullopt;
    }

    // Skips one value that is neither text nor a number (a nested list, a record,
    // `missing value`, «data ...»), up to the comma or brace that ends it.
    bool skipValue()
    {
        // In {{1, 2}, 3} the comma after 1 is passed at depth 1, and the one after the inner brace
        // ends the value at depth 0.
        int depth = 0;
        while (!atEnd()) {
            const QChar c = peek();
            if (depth == 0 && (c == u',' || c == u'}'))
                return true;
            // Quoted text is read whole, so a brace or comma in it does not count.
            if (c == u'"') {
                if (!string())
                    return false;
                continue;
            }
            if (c == u'{' || c == u'\u00AB')
                ++depth;
            else if (c == u'}' || c == u'\u00BB')
                --depth;
            ++m_pos;
        }
        return false;
    }

    // The token up to the next comma or closing brace, without surrounding space.
    QStringView token()
    {
        const qsizetype start = m_pos;
        while (!atEnd() && peek() != u',' && peek() != u'}')
            ++m_pos;
        return m_text.mid(start, m_pos - start).trimmed();
    }

private:
    QStringView m_text;
    qsizetype m_pos = 0;
};

std::optional<AppleScriptItem> item(Reader& reader)
{
    reader.skipSpace();
    const QChar c = reader.peek();
    if (c == u'"') {
        const std::optional<QString> text = reader.string();
        if (!text)
            return std::nullopt;
        return AppleScriptItem{.text = *text};
    }
    if (c.isDigit() || c == u'-' || c == u'+' || c == u'.') {
        bool ok = false;
        const double value = reader.token().toDouble(&ok);
        // A malformed number such as 1-2 has still used up its token, so the list goes on with an
        // empty item.
        return ok ? AppleScriptItem{.number = value} : AppleScriptItem{};
    }
    if (!reader.skipValue())
        return std::nullopt;
    return AppleScriptItem{};
}

} // namespace

AppleScriptList parseList(QStringView answer)
{
    Reader reader(answer);
    reader.skipSpace();
    if (!reader.take(u'{'))
        return {};
    AppleScriptList items;
    reader.skipSpace();
    if (!reader.take(u'}')) {
        while (true) {
            const std::optional<AppleScriptItem> next = item(reader);
            if (!next)
                return {};
            items.append(*next);
            reader.skipSpace();
            if (reader.take(u'}'))
                break;
            if (!reader.take(u','))
                return {};
        }
    }
    reader.skipSpace();
    return reader.atEnd() ? items : AppleScriptList();
}

int errorNumber(const QString& errorOutput)
{
    // Anchored at the end, so a number in brackets earlier in the message is passed over.
    static const QRegularExpression trailingNumber(QStringLiteral("\\(([-+]?[0-9]+)\\)\\s*$"));
    const QRegularExpressionMatch match = trailingNumber.match(errorOutput);
    if (!match.hasMatch())
        return 0;
    bool ok = false;
    const int number = match.captured(1).toInt(&ok);
    // A number too large for int fails the conversion and reads as 0.
    return ok ? number : 0;
}

} // namespace AppleScript
