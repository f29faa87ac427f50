#pragma once
// The purple look of the secondary windows: its colours, its velvet grain and the gold and
// magenta ornaments that every picture of the graphics library is built from.

#include <QColor>
#include <QImage>
#include <QPainterPath>
#include <QPointF>
#include <QRectF>
#include <QString>

#include <cstdint>
#include <functional>

class QPainter;

namespace varko::graph {

inline const QColor kInk(16, 3, 32);           // outlines and the darkest shadows
inline const QColor kBandTop(20, 5, 40);       // the heading band
inline const QColor kBandBottom(36, 10, 66);   //
inline const QColor kBodyTop(46, 15, 80);      // the calm body under the band
inline const QColor kBodyBottom(30, 9, 56);    //
inline const QColor kVelvetLight(74, 28, 120); // the lift in the body's middle
inline const QColor kMagenta(214, 48, 170);
inline const QColor kMagentaDeep(130, 16, 104);

// A repeatable pseudo-random value in [0, 1) for a lattice point; every picture is drawn from
// these so that a rebuild gives the same bytes.
float hashUnit(int x, int y, std::uint32_t seed);

// Smooth value noise in [0, 1) with one lattice cell per `cell` pixels. A non-zero period (in
// cells) wraps the lattice so that the noise tiles seamlessly.
float valueNoise(float x, float y, float cell, std::uint32_t seed, int periodX = 0,
                 int periodY = 0);

QColor mix(const QColor& a, const QColor& b, qreal t);

// A gold fill across a shape's height, the same metal the program's own pictures use.
QBrush goldBrush(const QRectF& box);

// A copy of the picture blurred by shrinking it and growing it back; cheap and soft enough for
// glows and shadows.
QImage softened(const QImage& image, int factor);

// The ogee lattice of the damask ornament over `area`, one cell per tileWidth x tileHeight.
QPainterPath ogeeLattice(const QRectF& area, qreal tileWidth, qreal tileHeight);
// A four-petalled fleuron centred on c with the given radius.
QPainterPath fleuron(const QPointF& c, qreal radius);
// A diamond (rhombus) centred on c.
QPainterPath diamond(const QPointF& c, qreal halfWidth, qreal halfHeight);
// A C-shaped scroll leaving `from` along +x that curls in on itself, scaled by size.
QPainterPath scrollCurl(const QPointF& from, qreal size, bool curlUp);
// A five-pointed star.
// A cup with two handles on a stem and foot, in the coordinates of a 70-pixel frame.
QPainterPath trophy();

QPainterPath star(const QPointF& c, qreal outer, qreal inner, qreal rotationDegrees = -90);

// A horizontal gold rule that thins out towards both ends, with a gem at its centre.
void drawGoldRule(QPainter& p, qreal left, qreal right, qreal y, qreal thickness, bool gem);
// A gold-rimmed diamond gem in magenta.
void drawGem(QPainter& p, const QPointF& c, qreal size);

// The path of a text, centred on `centre`, shrunk if needed to `maxWidth`.
QPainterPath textPath(const QString& text, const QFont& font, const QPointF& centre,
                      qreal maxWidth);

// Gold lettering with a dark rim, a soft shadow and a faint magenta halo, for transparent
// title pictures that lie on the dark heading band.
void drawGoldLettering(QPainter& p, const QPainterPath& letters, qreal rim);

// A strip of `frames` pictures of frameWidth x frameHeight side by side; draw gets a painter
// whose origin is the frame's top left and the frame's number.
QImage frameStrip(int frames, int frameWidth, int frameHeight,
                  const std::function<void(QPainter&, int)>& draw);

} // namespace varko::graph
