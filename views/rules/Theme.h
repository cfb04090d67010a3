#pragma once

// The numbers the panel's look shares between its QML files and the C++ that measures and lays
// it out; the QML module's Theme singleton hands these same constants to QML. Sizes are points at
// text scale 1, alphas 0 to 1, durations milliseconds.
namespace Theme {

// Type sizes.
inline constexpr double lineSize = 24;       // the bar's lyric line, and the width it is measured at
inline constexpr double cardLineSize = 22;   // the card's lyric lines
inline constexpr double lineHeight = 1.35;   // a lyric row's height for each point of its size
inline constexpr double secondRowSize = 14;  // the bar's second row
inline constexpr double titleSize = 20;      // a status's title, and a track's name without lyrics
inline constexpr double detailSize = 13;     // a status's subtitle and other detail lines
inline constexpr double romanizedSize = 15;  // a card row's romanization or translation, under its text

// The space between the card's rows, and above the first.
inline constexpr double cardRowSpacing = 14;

// Alphas of white text.
inline constexpr double secondRowAlpha = 0.42;
inline constexpr double detailAlpha = 0.55;
// A romanization under its line: the bar's second row, the card's smaller line.
inline constexpr double romanizedAlpha = 0.75;
// A translation under its line, while the line is sung: as strong as the line itself.
inline constexpr double translationAlpha = 1;
// The text of a paused track.
inline constexpr double pausedAlpha = 0.6;
// The faint plate the hover controls show on when the style draws no panel.
inline constexpr double plateAlpha = 0.45;

// Durations.
inline constexpr int fadeMs = 250;           // the pause dimming, the hover clip, a text size change
inline constexpr int quickFadeMs = 200;      // the skip chip giving way to the controls
inline constexpr int styleFadeMs = 400;      // album to glass and back
inline constexpr int rowFadeMs = 300;        // a card row arriving or leaving
inline constexpr int progressMs = 500;       // a progress line moving on; its times tick every 0.5 s
inline constexpr int breathMs = 800;         // half a breath of a waiting status

} // namespace Theme
