/*
 * Works out the card's lyric list without keeping state. The list's height gives a budget of rows,
 * which cardRows spends around the frame's position in the sung lines. Opacity then depends on a
 * row's kind and distance, and separately on how near its middle is to the list's edges.
 */
#include "CardRows.h"

#include "Theme.h"

#include <algorithm>
#include <cmath>

// Two rows more than fit are budgeted, and 28 % of the total, rounded down, goes above the current
// line. If 8 fit, visible is 10, with 2 before, the current one and 7 after. The minimum of 3
// leaves one on each side.
CardBudget CardBudget::of(double height, double s, bool withLinesBelow)
{
    const double below = withLinesBelow ? Theme::romanizedSize * s * Theme::lineHeight : 0;
    const double pitch = Theme::cardLineSize * s * Theme::lineHeight + below + Theme::cardRowSpacing * s;
    const int n = int(std::trunc((height - Theme::cardRowSpacing * s) / pitch));
    const int visible = std::max(n + 2, 3);
    const int before = std::max(int(std::trunc(0.28 * visible)), 1);
    return {visible, before, std::max(visible - before - 1, 1)};
}

LyricLines sungLines(const LyricLines& lines)
{
    LyricLines sung;
    std::copy_if(lines.begin(), lines.end(), std::back_inserter(sung), [](const LyricLine& line) { return !line.text.isEmpty(); });
    return sung;
}

QList<CardRow> cardRows(const LyricLines& sung, const LyricFrame& frame, int before, int after)
{
    const int count = int(sung.size());
    // Lines are matched by index, not by place in `sung`, because dropping empty lines shifts the
    // places. c ends as the number of lines already reached, which is also the place of the next
    // one, so the lines must be in index order.
    int c = 0;
    while (c < count && sung[c].index <= frame.lineIndex)
        ++c;
    const auto lineRow = [&](int i, CardRow::Kind kind, int distance) {
        return CardRow{QStringLiteral("l%1").arg(sung[i].index), sung[i].index, sung[i].text, kind, distance};
    };

    QList<CardRow> rows;
    if (frame.isGap) {
        for (int i = std::max(0, c - before); i < c; ++i)
            rows.append(lineRow(i, CardRow::Kind::past, c - i));
        rows.append({QStringLiteral("dots-%1").arg(frame.id), -1, QString(), CardRow::Kind::dots, 0});
        for (int i = c; i < std::min(c + after, count); ++i)
            rows.append(lineRow(i, CardRow::Kind::future, i - c + 1));
        return rows;
    }
    // Outside a gap the last line reached is current. If none is reached yet, the first takes that
    // role; the check against count below covers an empty list.
    const int g = std::max(c - 1, 0);
    for (int i = std::max(0, g - before); i < g; ++i)
        rows.append(lineRow(i, CardRow::Kind::past, g - i));
    if (g < count)
        rows.append(lineRow(g, CardRow::Kind::current, 0));
    for (int i = g + 1; i < std::min(g + 1 + after, count); ++i)
        rows.append(lineRow(i, CardRow::Kind::future, i - g));
    return rows;
}

double cardRowOpacity(CardRow::Kind kind, int distance)
{
    switch (kind) {
    case CardRow::Kind::past: return 0.3;
    // The fade gives 0.43 at distance 1 and meets its floor of 0.22 at distance 4.
    case CardRow::Kind::future: return std::max(0.5 - 0.07 * distance, 0.22);
    case CardRow::Kind::current:
    case CardRow::Kind::dots: return 1;
    }
    return 1;
}

CardEdges cardEdges(double height, double s)
{
    const double top = height <= 1 ? std::min(Theme::cardRowSpacing * s, 0.3) : std::min(Theme::cardRowSpacing * s / height, 0.3);
    // The bottom fade is 70 points at scale 1 but at most 30 % of the list: 400 high gives 0.825,
    // 200 high gives 0.7.
    const double bottom = std::max(1 - std::min(70 * s, 0.3 * height) / std::max(height, 1.0), 0.5);
    return {top, bottom};
}

double cardEdgeAlpha(double y, double height, double s)
{
    const CardEdges edges = cardEdges(height, s);
    // A row's middle may lie outside the list while it scrolls; the clamps below then give 0
    // rather than a negative alpha.
    const double at = height > 0 ? y / height : 0;
    if (at < edges.topOpaque)
        return edges.topOpaque > 0 ? std::clamp(at / edges.topOpaque, 0.0, 1.0) : 1;
    if (at > edges.bottomOpaque)
        return std::clamp((1 - at) / (1 - edges.bottomOpaque), 0.0, 1.0);
    return 1;
}
