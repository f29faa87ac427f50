#pragma once
// Where the small blinking lights sit on the menu screen's two hanging scrolls ("SvLeft",
// "SvRight").
//
// The points are centres in the coordinates of the scroll at its base size of 100 x 200, to be
// scaled with the picture. Both scrolls are drawn symmetric about their vertical centre line, so
// the right scroll uses the same points as the left one: mirrored (x -> 100 - x) they give the
// same set. The order runs once round the scroll, along the top rod from left to right and back
// along the bottom rod, so that lighting them one after another makes a running chain.

#include <QPointF>
#include <QSizeF>

#include <array>

namespace varko {

inline constexpr QSizeF kScrollBaseSize(100, 200);

inline constexpr std::array<QPointF, 10> kScrollLights{
    // The top rod, finial to finial.
    QPointF(6, 19), QPointF(28, 19), QPointF(50, 19), QPointF(72, 19), QPointF(94, 19),
    // The bottom rod, back from right to left.
    QPointF(94, 178), QPointF(72, 178), QPointF(50, 178), QPointF(28, 178), QPointF(6, 178)};

} // namespace varko
