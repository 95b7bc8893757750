#pragma once
// The resolution the kit measures and draws at, and millimetres in its pixels.

namespace report {

inline constexpr int kDotsPerInch = 1200;
inline constexpr double kPixelsPerMm = kDotsPerInch / 25.4;

inline constexpr double toPixels(double mm) { return mm * kPixelsPerMm; }
inline constexpr double toMm(double pixels) { return pixels / kPixelsPerMm; }

} // namespace report
