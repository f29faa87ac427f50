#pragma once
// The table is designed for 760 x 500 pixels; a window size stretches it by sx, sy and scales
// every length by s, the smaller of the two.

#include <QRect>
#include <QSize>

namespace varko {

inline constexpr int kBaseTableWidth = 760;
inline constexpr int kBaseTableHeight = 500;

// Window sizes as the settings store them.
inline constexpr int kWindowSmall = 1;
inline constexpr int kWindowFullScreen = 2;
inline constexpr int kWindowAverage1 = 3;
inline constexpr int kWindowAverage2 = 4;
inline constexpr int kWindowLarge = 5;

struct TableScale {
    int windowSize = kWindowSmall;
    double sx = 1.0;
    double sy = 1.0;
    double s = 1.0;
    // The client area the table fills.
    QSize table{kBaseTableWidth, kBaseTableHeight};

    // screenClient is only read for the full-screen size; an out-of-range size means size 1.
    static TableScale forWindowSize(int windowSize, QSize screenClient = {});

    // A base length drawn at this scale.
    int len(double base) const;
};

// Places a base rectangle so that it keeps its proportions (scaled by s) and stays centred where
// the stretched design (sx, sy) would put it.
QRect PlaceRect(const TableScale& scale, int left, int top, int width, int height);

// The height a title bar adds to the table when the window manager frames the window.
inline constexpr int kTitleBarAllowance = 20;
// Whether a window of this size, its title bar included, fits the available area of a screen.
// The full-screen size takes whatever area there is and always fits.
bool WindowSizeFits(int windowSize, QSize available);
// The size to show: the saved one when it fits, otherwise the largest fixed size that does, and
// the full screen when even the small window is too big.
int FittingWindowSize(int windowSize, QSize available);
// Where a window of this frame size goes: centred in the available area, with its top-left
// corner (the title bar) kept on the screen when the window is larger than the area.
QPoint WindowPlace(QSize frame, const QRect& available);

} // namespace varko
