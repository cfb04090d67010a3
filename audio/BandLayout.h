#pragma once

#include <array>

// The 32 log-spaced bands from 40 Hz to at most 14 kHz over the 512 bins of a 1024-point FFT.
namespace BandLayout {

inline constexpr int bandCount = 32;

// A band's FFT bins, half-open: lo ..< hi.
struct BinRange {
    int lo = 0;
    int hi = 0;
    bool operator==(const BinRange&) const = default;
};

using Bands = std::array<BinRange, bandCount>;

// Bin 0 (DC) is never used; low bands may share a bin.
Bands build(float sampleRate);

} // namespace BandLayout
