/*
 * Measures lyric text by laying it out unwrapped in the look's font, and remembers the results in
 * two function-local statics. widest() looks in a hash keyed by song, size and look, while width()
 * compares against a single last measurement. The statics have no lock, which is why all calls
 * belong on one thread.
 */
#include "LineMeasure.h"

#include "OverlayFont.h"

#include <QHash>
#include <QTextLayout>

#include <charconv>
#include <cmath>
#include <optional>

namespace {

constexpr int cacheLimit = 65;

struct Measured {
    QString text;
    double size = 0;
    QString look;
    double width = 0;
};

QHash<QString, double>& cache()
{
    static QHash<QString, double> entries;
    return entries;
}

std::optional<Measured>& last()
{
    static std::optional<Measured> measured;
    return measured;
}

// The shortest text that reads back as the same double, with ".0" on whole numbers ("24.0",
// "13.6"), so distinct sizes never share a key.
QString sizeText(double size)
{
    // The shortest form of a double takes at most 24 characters, so 32 always hold it.
    char digits[32];
    const auto [end, error] = std::to_chars(digits, digits + sizeof digits, size);
    QString text = QString::fromLatin1(digits, error == std::errc{} ? end - digits : 0);
    if (std::isfinite(size) && !text.contains(u'.') && !text.contains(u'e'))
        text += QStringLiteral(".0");
    return text;
}

// The advance of one unwrapped line laid out as the sweep draws it, trailing spaces included.
double advance(const QString& text, const QFont& font)
{
    QTextLayout layout(text, font);
    layout.beginLayout();
    const QTextLine line = layout.createLine();
    layout.endLayout();
    return line.isValid() ? line.horizontalAdvance() : 0;
}

} // namespace

namespace LineMeasure {

double widest(const LyricLines& lines, const QString& song, double size, const LyricLook& look)
{
    // The lines themselves are not in the key: the same song id with different lines gets the
    // earlier width back.
    const QString key = song + u'|' + sizeText(size) + u'|' + look.measureKey();
    if (const auto found = cache().constFind(key); found != cache().cend())
        return *found;
    const QFont font = OverlayFont::of(look.face, size);
    double largest = 0;
    for (const LyricLine& line : lines) {
        if (!line.text.isEmpty())
            largest = std::max(largest, advance(line.text, font));
    }
    // Cleared before the insert, so the new entry survives and the hash never exceeds the limit.
    if (cache().size() >= cacheLimit)
        cache().clear();
    // A widest advance of 200.3 with a reach of 6 gives 201 + 8 + 12 = 221.
    const double result = std::ceil(largest) + 8 + 2 * look.reach(size);
    cache().insert(key, result);
    return result;
}

double width(const QString& text, double size, const LyricLook& look)
{
    const QString lookKey = look.measureKey();
    // Sizes are compared exactly, so the slightest change measures again.
    if (last() && last()->size == size && last()->text == text && last()->look == lookKey)
        return last()->width;
    const double result = std::ceil(advance(text, OverlayFont::of(look.face, size))) + 2 + 2 * look.reach(size);
    last() = Measured{text, size, lookKey, result};
    return result;
}

void clearForTests()
{
    cache().clear();
    last().reset();
}

int cachedEntries() { return int(cache().size()); }

} // namespace LineMeasure
