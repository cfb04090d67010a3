/*
 * Turns the word starts of a line into one smooth curve and reads it at the playback time.
 * progress() builds knots of time against character position, monotoneTangents() chooses their
 * slopes and hermite() evaluates the segment that holds the time. The slopes divide by the gap
 * between knots, so there must be at least two knots, strictly rising in x.
 */
#include "WordCurve.h"

#include "Characters.h"
#include "Clamp.h"

#include <QVarLengthArray>

#include <algorithm>
#include <cmath>

namespace WordCurve {
namespace {

constexpr double sameMomentTolerance = 0.001; // words closer than this share a knot
constexpr double lastWordLength = 0.8;        // the sweep finishes this long after the last word starts
constexpr double minimumFinalSegment = 0.05;

struct Knot {
    double x;
    double y;
};

using Knots = QVarLengthArray<Knot, 32>;
using Slopes = QVarLengthArray<double, 32>;

// Fritsch–Carlson tangents: monotone between knots, never overshooting.
Slopes monotoneTangents(const Knots& k)
{
    const qsizetype n = k.size();
    Slopes d(n - 1);
    for (qsizetype i = 0; i + 1 < n; ++i)
        d[i] = (k[i + 1].y - k[i].y) / (k[i + 1].x - k[i].x);

    Slopes m(n);
    m[0] = d[0];
    m[n - 1] = d[n - 2];
    for (qsizetype i = 1; i + 1 < n; ++i)
        m[i] = d[i - 1] * d[i] <= 0 ? 0 : (d[i - 1] + d[i]) / 2;

    for (qsizetype i = 0; i + 1 < n; ++i) {
        // A flat segment needs flat tangents at both ends, and skipping it avoids a division by
        // zero below.
        if (d[i] == 0) {
            m[i] = m[i + 1] = 0;
            continue;
        }
        const double a = m[i] / d[i];
        const double b = m[i + 1] / d[i];
        const double r2 = a * a + b * b;
        // With a = 4 and b = 3, r2 is 25 and tau 0.6, so the ratios shrink to 2.4 and 1.8, whose
        // squares sum to 9.
        if (r2 > 9) {
            const double tau = 3 / std::sqrt(r2);
            m[i] = tau * a * d[i];
            m[i + 1] = tau * b * d[i];
        }
    }
    return m;
}

double hermite(const Knot& k0, const Knot& k1, double m0, double m1, double t)
{
    const double h = k1.x - k0.x;
    const double s = (t - k0.x) / h;
    const double s2 = s * s;
    const double s3 = s2 * s;
    return (2 * s3 - 3 * s2 + 1) * k0.y + (s3 - 2 * s2 + s) * h * m0 + (-2 * s3 + 3 * s2) * k1.y
        + (s3 - s2) * h * m1;
}

} // namespace

double progress(const LyricLine& line, double t, double nextStart)
{
    const double total = std::max(characterCount(line.text), 1);

    Knots knots;
    for (const LyricWord& word : line.words) {
        // A word that starts within the tolerance of the last knot, or before it, adds no knot;
        // this keeps every gap in x above zero.
        if (knots.isEmpty() || word.start > knots.back().x + sameMomentTolerance)
            knots.append({word.start, double(word.charStart)});
    }
    double endTime = line.end ? *line.end : std::min(line.words.back().start + lastWordLength, nextStart);
    // With the last word at 10.0 and the next line at 10.5 the sweep ends at 10.5, not 10.8; a
    // next line at 10.0 still leaves a segment of 0.05.
    endTime = std::max(endTime, knots.back().x + minimumFinalSegment);
    knots.append({endTime, total});

    if (t <= knots.front().x)
        return 0;
    if (t >= endTime)
        return 1;

    const Slopes m = monotoneTangents(knots);
    qsizetype k = 0;
    while (k < knots.size() - 2 && !(t < knots[k + 1].x))
        ++k;
    const double y = hermite(knots[k], knots[k + 1], m[k], m[k + 1], t);
    return clamp01(y / total);
}

} // namespace WordCurve
