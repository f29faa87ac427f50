/*
 * Derives the table's scale factors from a stored window size, and chooses and places the window.
 * The fixed sizes use one factor for both axes; full screen stretches each axis to the screen's
 * client area and scales lengths by the smaller factor. WindowSizeFits and FittingWindowSize rely
 * on forWindowSize to obtain each size's table.
 */
#include "tablescale.h"

#include "rounding.h"

#include <algorithm>

namespace varko {

TableScale TableScale::forWindowSize(int windowSize, QSize screenClient) {
    TableScale t;
    auto fixed = [&t](int size, double s, int w, int h) {
        t.windowSize = size;
        t.sx = t.sy = t.s = s;
        t.table = QSize(w, h);
    };
    switch (windowSize) {
    case kWindowFullScreen:
        // A full-screen request without a usable screen size falls through to the small window.
        if (screenClient.width() <= 0 || screenClient.height() <= 0) {
            break;
        }
        t.windowSize = kWindowFullScreen;
        t.sx = double(screenClient.width()) / kBaseTableWidth;
        t.sy = double(screenClient.height()) / kBaseTableHeight;
        t.s = std::min(t.sx, t.sy);
        t.table = screenClient;
        return t;
    case kWindowAverage1:
        fixed(kWindowAverage1, 1.3, 990, 650);
        return t;
    case kWindowAverage2:
        fixed(kWindowAverage2, 1.7, 1290, 850);
        return t;
    case kWindowLarge:
        fixed(kWindowLarge, 2.0, 1520, 1000);
        return t;
    default:
        break;
    }
    fixed(kWindowSmall, 1.0, kBaseTableWidth, kBaseTableHeight);
    return t;
}

int TableScale::len(double base) const {
    return Round(base * s);
}

QRect PlaceRect(const TableScale& t, int left, int top, int width, int height) {
    // Example: a 1520 x 800 screen gives sx 2.0, sy 1.6 and s 1.6; a box at left 23 with width 155
    // gets width 248 and x = 46 + 31 = 77, so its centre lands at 201, where the stretched design
    // puts it.
    const int x = Round(t.sx * left) + Round((t.sx - t.s) * width / 2);
    const int y = Round(t.sy * top) + Round((t.sy - t.s) * height / 2);
    return QRect(x, y, Round(t.s * width), Round(t.s * height));
}

bool WindowSizeFits(int windowSize, QSize available) {
    if (windowSize == kWindowFullScreen)
        return true;
    const QSize table = TableScale::forWindowSize(windowSize).table;
    return table.width() <= available.width() &&
           table.height() + kTitleBarAllowance <= available.height();
}

int FittingWindowSize(int windowSize, QSize available) {
    // Out-of-range values fall back to the small window; full screen lies in range and always
    // fits.
    if (windowSize < kWindowSmall || windowSize > kWindowLarge)
        windowSize = kWindowSmall;
    if (WindowSizeFits(windowSize, available))
        return windowSize;
    // The fixed sizes from the largest down; each is smaller than the one before.
    for (int size : {kWindowLarge, kWindowAverage2, kWindowAverage1, kWindowSmall}) {
        if (WindowSizeFits(size, available))
            return size;
    }
    return kWindowFullScreen;
}

QPoint WindowPlace(QSize frame, const QRect& available) {
    // A frame larger than the area gives a negative offset; the max calls below keep the top-left
    // corner inside the area.
    const int x = available.left() + (available.width() - frame.width()) / 2;
    const int y = available.top() + (available.height() - frame.height()) / 2;
    return QPoint(std::max(x, available.left()), std::max(y, available.top()));
}

} // namespace varko
