#pragma once
// Text as the table writes it: on a clear background, centred between two x positions with its
// top at a given y, or centred in a rectangle.

#include <QColor>
#include <QFont>
#include <QRect>
#include <QString>

class QPainter;

namespace varko {

void DrawTextCentred(QPainter& p, const QString& text, const QFont& font, const QColor& colour,
                     int left, int right, int top);
void DrawTextCentredIn(QPainter& p, const QString& text, const QFont& font, const QColor& colour,
                       const QRect& box);

// Text drawn twice: in the colour with each channel halved one pixel right and down, then in
// the colour itself (the headings of the secondary windows).
void DrawShadowedText(QPainter& p, const QRect& box, int flags, const QString& text,
                      const QColor& colour);

// Colours given as 0xBBGGRR values.
QColor ColourFromBgr(unsigned bgr);

} // namespace varko
