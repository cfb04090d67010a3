#pragma once

#include "FloaterLayout.h"
#include "LyricLook.h"
#include "Metrics.h"

#include <LyricsState.h>
#include <TrackInfo.h>

#include <QSizeF>

#include <optional>

// How wide the lyric columns would be at text scale `ui` with room enough: as wide as the song's
// widest line at the column's type size in the look, but at least 260 in the bar and 340 in the
// card; 520 while there are no synced lines to measure.
struct ColumnWidths {
    double bar = 520;
    double card = 520;

    bool operator==(const ColumnWidths&) const = default;

    static ColumnWidths of(const LyricsState& lyrics, const std::optional<TrackInfo>& track, double ui, const LyricLook& look = {});
};

// Where the panel's blocks go.
struct FloaterGeometry {
    // The bar and compact layouts: a row of thumbnail and text column in the middle of the room
    // between the paddings. A style without a panel shows no thumbnail.
    bool showsThumb = true;
    double barRowX = 0;
    double textColumnWidth = 0;
    // How much of the text column shows: all of it, or while hovered up to the middle of the
    // fade before the controls (a clip is what every backend can draw).
    double textVisibleWidth = 0;
    // The card: a centred column, its lyric list under the header, and how much of the header
    // shows (clear of the controls while hovered).
    double cardWidth = 0;
    double cardListHeight = 0;
    double cardHeaderVisibleWidth = 0;
    double cardHeaderTextWidth = 0; // the title and artist, beside the thumbnail when it shows
    // The hover controls' top in the card, level with the cover; -1: centred on the panel.
    double clusterTop = -1;

    bool operator==(const FloaterGeometry&) const = default;

    static FloaterGeometry of(FloaterLayout layout, QSizeF panel, double ui, const Metrics& m, ColumnWidths columns, bool hovering,
                              bool thumbnail = true);
};
