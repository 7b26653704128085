#pragma once

// Report geometry is given in millimetres; the layout works in hundredths of
// a millimetre so that fonts can be sized in whole layout units.
namespace platform::report {

inline constexpr double kMmPerInch = 25.4;
inline constexpr double kPointsPerInch = 72.0;
// Screen resolution of the forms that listings are built from.
inline constexpr double kScreenDpi = 96.0;
// Layout units per millimetre.
inline constexpr double kUnitsPerMm = 100.0;

constexpr double PixelsToMm(double pixels, double dpi = kScreenDpi) { return pixels * kMmPerInch / dpi; }
constexpr double MmToPixels(double mm, double dpi = kScreenDpi) { return mm * dpi / kMmPerInch; }
constexpr double PointsToMm(double points) { return points * kMmPerInch / kPointsPerInch; }

constexpr double MmToUnits(double mm) { return mm * kUnitsPerMm; }
constexpr double UnitsToMm(double units) { return units / kUnitsPerMm; }

}  // namespace platform::report
