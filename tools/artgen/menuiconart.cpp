// The medallion icons of the online parts on the menu screen.

#include "menuartparts.h"

#include "menuart.h"

#include "artsheet.h"
#include "cardfaces.h"
#include "painting.h"
#include "suits.h"

#include <QPainter>
#include <QPainterPathStroker>
#include <QRadialGradient>
#include <QTransform>

#include <algorithm>
#include <cmath>
#include <functional>

namespace varko::menuart {

// ---------------------------------------------------------------------------------------------
// The icons of the online parts: ivory symbols on wine-red medallions in gold rims, the colours
// of the menu's buttons.

constexpr qreal kIcon = 96;
const QPointF kIconCentre(48, 48);

// A symbol in ivory with a dark edge and a shadow falling down right.
void ivory(QPainter& p, const QPainterPath& path) {
    // The shadow and gradient are laid out from the path's own bounding box, so every symbol gets
    // the full ivory-to-amber fall from its top to its bottom wherever it sits.
    const QRectF r = path.boundingRect();
    p.save();
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0, 0, 0, 120));
    // The dark copy goes down first, shifted 1.5 right and 2.5 down, so the fill drawn next hides
    // all of it but a crescent on the lower right.
    p.drawPath(path.translated(1.5, 2.5));
    QLinearGradient g(0, r.top(), 0, r.bottom());
    g.setColorAt(0, QColor(0xff, 0xfc, 0xf0));
    g.setColorAt(0.6, QColor(0xf6, 0xe6, 0xbc));
    g.setColorAt(1, QColor(0xe0, 0xbc, 0x78));
    p.setPen(QPen(QColor(0x30, 0x08, 0x04, 170), 1.1));
    p.setBrush(g);
    p.drawPath(path);
    p.restore();
}

// Builds one 96 x 96 icon in layers from back to front: drop shadow, gold rim, wine field, thin
// inner ring, the symbol, then a sheen. The symbol callback draws in the same 96-unit coordinates,
// centred on (48, 48).
QImage medallion(const std::function<void(QPainter&)>& symbol) {
    QImage image = newCanvas(int(kIcon), int(kIcon));
    QPainter p;
    beginPainting(p, image);
    p.setPen(Qt::NoPen);
    // Qt pads the inside of a radial gradient with its first stop, so the shadow is a flat
    // 110-alpha disc out to 0.85 x 47, about 40 units, fading to nothing at 47.
    QRadialGradient shadow(kIconCentre + QPointF(1, 2.5), 47);
    shadow.setColorAt(0.85, QColor(0, 0, 0, 110));
    shadow.setColorAt(1, QColor(0, 0, 0, 0));
    p.setBrush(shadow);
    p.drawEllipse(kIconCentre + QPointF(1, 2.5), 47, 47);

    p.setPen(QPen(kGoldDark, 1.2));
    // The span 4 to 92 matches the rim's top and bottom (48 - 43.5 and 48 + 43.5), so the full
    // gold banding falls across it.
    p.setBrush(goldGradient(4, 92));
    p.drawEllipse(kIconCentre, 43.5, 43.5);
    // The centre sits up and left at (40, 34), so the wine field is brightest towards the upper
    // left.
    QRadialGradient wine(QPointF(40, 34), 44);
    wine.setColorAt(0, QColor(0xb0, 0x26, 0x36));
    wine.setColorAt(0.7, QColor(0x74, 0x0e, 0x1e));
    wine.setColorAt(1, QColor(0x42, 0x04, 0x0c));
    p.setBrush(wine);
    p.drawEllipse(kIconCentre, 36.5, 36.5);
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(QColor(0xe8, 0xc8, 0x70, 150), 1));
    p.drawEllipse(kIconCentre, 33.5, 33.5);

    // Drawn before the clip is set below, so only the sheen is clipped, never the symbol.
    symbol(p);

    // A glassy sheen over the upper half.
    QPainterPath disc;
    disc.addEllipse(kIconCentre, 36, 36);
    // The clip disc of radius 36 lies just inside the wine field's 36.5, so the sheen never
    // brightens the gold rim.
    p.setClipPath(disc);
    // The fade ends at y 48, the centre line and the ellipse's lower edge, so the lower half is
    // untouched.
    QLinearGradient sheen(0, 12, 0, 48);
    sheen.setColorAt(0, QColor(255, 255, 255, 70));
    sheen.setColorAt(1, QColor(255, 255, 255, 0));
    p.setPen(Qt::NoPen);
    p.setBrush(sheen);
    p.drawEllipse(QRectF(20, 10, 56, 38));
    p.end();
    return image;
}

void iconWorldTop(QPainter& p) {
    const QPointF c(48, 42);
    const qreal r = 17;
    QPainterPath globe;
    globe.addEllipse(c, r, r);
    QPainterPath grid;
    // The grid is one path: an inner meridian ellipse 0.45 x 17 = 7.65 wide each side, the
    // equator, the central meridian and two parallels 0.55 x 17 = 9.35 above and below.
    grid.addEllipse(c, r * 0.45, r);
    grid.moveTo(c.x() - r, c.y());
    grid.lineTo(c.x() + r, c.y());
    grid.moveTo(c.x(), c.y() - r);
    grid.lineTo(c.x(), c.y() + r);
    for (qreal dy : {-0.55, 0.55}) {
        grid.moveTo(c.x() - r, c.y() + dy * r);
        grid.lineTo(c.x() + r, c.y() + dy * r);
    }
    // Subtracting the 2.6-wide stroked grid cuts the lines out of the globe as wine-coloured gaps;
    // the parts of the parallels reaching past its edge cut nothing.
    ivory(p, globe.subtracted(stroked(grid, 2.6)));

    QLinearGradient leaves(0, 30, 0, 80);
    leaves.setColorAt(0, QColor(0xff, 0xf0, 0xb0));
    leaves.setColorAt(1, QColor(0xd8, 0xa8, 0x40));
    QPainterPath stem;
    stem.moveTo(45, 76);
    stem.cubicTo(30, 74, 22, 62, 25, 40);
    for (const QPainterPath& s : {stem, mirrored(stem, 48)})
        drawLaurel(p, s, 4, 10, 3.6, leaves, QPen(QColor(0x30, 0x08, 0x04, 200), 0.8),
                   QPen(QColor(0xe0, 0xbc, 0x60), 2, Qt::SolidLine, Qt::RoundCap));
}

void iconStatistics(QPainter& p) {
    QPainterPath chart;
    // The base spans y 66 to 71; each column's top is 64 - height and its height is height + 2, so
    // every column ends exactly on the base.
    chart.addRoundedRect(QRectF(25, 66, 46, 5), 2, 2);
    const qreal heights[] = {14, 24, 34};
    for (int i = 0; i < 3; ++i)
        chart.addRoundedRect(QRectF(28 + i * 14.5, 64 - heights[i], 11, heights[i] + 2), 2, 2);
    // simplified() merges the touching rectangles into one outline, so one shadow and one edge are
    // drawn for the whole chart.
    ivory(p, chart.simplified());
    // A rising line over the bars.
    QPainterPath trend;
    trend.moveTo(27, 44);
    trend.lineTo(40, 34);
    trend.lineTo(52, 38);
    trend.lineTo(66, 24);
    QPainterPath arrow = stroked(trend, 3.2);
    QPainterPath head;
    // The trend's last segment runs up-right from (52, 38) to (66, 24); the triangle sits past its
    // end with its point at (70, 20).
    head.addPolygon(QPolygonF{{70, 20}, {58, 22}, {68, 32}});
    ivory(p, arrow.united(head));
}

void iconTournament(QPainter& p) {
    QPainterPath cup;
    cup.moveTo(33, 26);
    cup.lineTo(63, 26);
    cup.cubicTo(63, 46, 57, 54, 48, 55);
    cup.cubicTo(39, 54, 33, 46, 33, 26);
    cup.closeSubpath();
    QPainterPath handle;
    handle.moveTo(34, 31);
    handle.cubicTo(22, 30, 22, 46, 38, 47);
    // Each handle is a 4-wide stroke curving out from the rim at (34, 31) back to (38, 47); the
    // stem and foot plates added next only overlap, and simplified() below merges them.
    cup = cup.united(stroked(handle, 4)).united(stroked(mirrored(handle, 48), 4));
    cup.addRect(QRectF(45, 54, 6, 9));
    cup.addRoundedRect(QRectF(38, 62, 20, 5), 2, 2);
    cup.addRoundedRect(QRectF(33, 66, 30, 6), 2, 2);
    // A star pressed into the bowl.
    QPainterPath star;
    for (int i = 0; i < 10; ++i) {
        // Ten vertices every 36 degrees from straight up, alternating radius 7 and 2.8 around (48,
        // 38), give a five-pointed star, cut out so the wine field shows through.
        const qreal a = -kPi / 2 + i * kPi / 5;
        const qreal rr = i % 2 ? 2.8 : 7;
        const QPointF pt(48 + rr * std::cos(a), 38 + rr * std::sin(a));
        if (i == 0)
            star.moveTo(pt);
        else
            star.lineTo(pt);
    }
    star.closeSubpath();
    ivory(p, cup.simplified().subtracted(star));
}

void iconNews(QPainter& p) {
    QPainterPath sheet;
    // The top-right corner is cut on the diagonal from (63, 28) to (69, 34), like a turned corner.
    sheet.moveTo(27, 28);
    sheet.lineTo(63, 28);
    sheet.lineTo(69, 34);
    sheet.lineTo(69, 70);
    sheet.lineTo(27, 70);
    sheet.closeSubpath();
    QPainterPath print;
    print.addRect(QRectF(32, 33, 30, 6));
    for (int i = 0; i < 4; ++i) {
        print.addRect(QRectF(32, 44 + i * 6.5, 14, 3));
        print.addRect(QRectF(50, 44 + i * 6.5, 14, 3));
    }
    ivory(p, sheet.subtracted(print));
}

// Returns a rounded rectangle with end radius height / 2.4 and a triangular tail under it at
// tailX; a tailDir of 1 or -1 leans the tail's point 4 units right or left.
QPainterPath bubble(const QRectF& r, qreal tailX, int tailDir) {
    QPainterPath b;
    b.addRoundedRect(r, r.height() / 2.4, r.height() / 2.4);
    QPainterPath tail;
    // The tail's base sits 3 units inside the bottom edge so the union leaves no seam. For (42,
    // 25, 30, 21), tailX 62, tailDir 1: the base runs from x 57 to 68 at y 43 and the point is at
    // (66, 55).
    tail.moveTo(tailX - 5, r.bottom() - 3);
    tail.lineTo(tailX + tailDir * 4, r.bottom() + 9);
    tail.lineTo(tailX + 6, r.bottom() - 3);
    tail.closeSubpath();
    return b.united(tail);
}

void iconChat(QPainter& p) {
    ivory(p, bubble(QRectF(42, 25, 30, 21), 62, 1));
    const QPainterPath front = bubble(QRectF(24, 38, 36, 25), 34, -1);
    // A rim of the medallion's colour lets the front bubble stand off the one behind.
    p.setPen(QPen(QColor(0x6a, 0x0c, 0x1a), 4.5));
    p.setBrush(Qt::NoBrush);
    p.drawPath(front);
    QPainterPath dots;
    for (int i = -1; i <= 1; ++i)
        dots.addEllipse(QPointF(42 + i * 8.5, 50.5), 2.6, 2.6);
    ivory(p, front.subtracted(dots));
}

void iconRadio(QPainter& p) {
    QPainterPath mast;
    // The antenna starts inside the body, whose top is at y 44, and ends at (67, 22) under a knob
    // of radius 3.5.
    mast.moveTo(60, 46);
    mast.lineTo(67, 22);
    QPainterPath set = stroked(mast, 3);
    set.addEllipse(QPointF(67, 21), 3.5, 3.5);
    QPainterPath body;
    body.addRoundedRect(QRectF(23, 44, 50, 29), 6, 6);
    set = set.united(body);
    QPainterPath cut;
    // The speaker's grille and the dial.
    for (int i = 0; i < 4; ++i)
        cut.addRoundedRect(QRectF(29, 50 + i * 5, 20, 2.4), 1, 1);
    cut.addRect(QRectF(54, 50, 13, 6));
    set = set.subtracted(cut);
    ivory(p, set);
    // The knob is drawn after ivory() so it sits on the body, below the dial window.
    p.setPen(QPen(QColor(0x30, 0x08, 0x04, 200), 1));
    p.setBrush(QColor(0x8a, 0x14, 0x24));
    p.drawEllipse(QPointF(60.5, 64.5), 4, 4);
    // Waves from the antenna's tip.
    p.setBrush(Qt::NoBrush);
    for (int k = 1; k <= 2; ++k) {
        const qreal rr = 5 + k * 5;
        const QRectF arc(67 - rr, 21 - rr, 2 * rr, 2 * rr);
        p.setPen(QPen(QColor(0, 0, 0, 110), 2.4, Qt::SolidLine, Qt::RoundCap));
        // Qt measures arc angles in sixteenths of a degree counter-clockwise from three o'clock,
        // so each arc of radius 10 or 15 spans 150 to 220 degrees, left of the tip. A dark copy 1
        // right and 1.5 down goes first, like the shadow ivory() gives filled shapes.
        p.drawArc(arc.translated(1, 1.5), 16 * 150, 16 * 70);
        p.setPen(QPen(QColor(0xf6, 0xe6, 0xbc), 2.4, Qt::SolidLine, Qt::RoundCap));
        p.drawArc(arc, 16 * 150, 16 * 70);
    }
}

void iconHome(QPainter& p) {
    QPainterPath house;
    house.addPolygon(
        QPolygonF{{21, 50}, {48, 25}, {75, 50}, {69, 50}, {69, 72}, {27, 72}, {27, 50}});
    // The chimney overlaps the right roof slope; simplified() merges it and the polygon into one
    // outline before the cuts.
    house.addRect(QRectF(58, 28, 7, 14));
    house = house.simplified();
    QPainterPath cut;
    // The door reaches down to y 72, the house's bottom, so it opens the base line.
    cut.addRoundedRect(QRectF(36, 55, 10, 17), 2, 2);
    cut.addRect(QRectF(52, 54, 10, 9));
    ivory(p, house.subtracted(cut));
}

void iconGames(QPainter& p) {
    // Each card is drawn in its own frame centred on c and turned by angle degrees; save and
    // restore keep one card's turn out of the next.
    auto card = [&](QPointF c, qreal angle, Suit suit) {
        p.save();
        p.translate(c);
        p.rotate(angle);
        ivory(p, roundedRect(QRectF(-14, -20, 28, 40), 4));
        drawPip(p, suit, QRectF(-8.5, -7, 17, 17));
        p.setFont(pixelFont(QStringLiteral("DejaVu Serif"), 10, true));
        p.setPen(suitColor(suit));
        p.drawText(QRectF(-13, -19, 10, 11), Qt::AlignCenter, QStringLiteral("A"));
        p.restore();
    };
    card(QPointF(39, 50), -16, Suit::Spades);
    // The hearts card is drawn second, so it lies over the spades card where they overlap.
    card(QPointF(57, 48), 12, Suit::Hearts);
}

void iconSupport(QPainter& p) {
    ivory(p, suitPath(Suit::Hearts, QRectF(25, 26, 46, 44)));
}

void iconDownload(QPainter& p) {
    QPainterPath arrow;
    arrow.addPolygon(
        QPolygonF{{43, 20}, {53, 20}, {53, 38}, {62, 38}, {48, 54}, {34, 38}, {43, 38}, {43, 20}});
    QPainterPath tray;
    tray.moveTo(26, 52);
    tray.lineTo(26, 68);
    tray.lineTo(70, 68);
    tray.lineTo(70, 52);
    // The tray is an open path, stroked 5.5 wide into a U and united with the arrow, whose point
    // at y 54 dips 2 units below the tops of the tray's sides.
    ivory(p, stroked(tray, 5.5).united(arrow));
}

void iconLink(QPainter& p) {
    // Two links turned across each other; the second passes over the first at one crossing
    // and under it at the other.
    auto link = [](QPointF c) {
        QTransform m;
        m.translate(c.x(), c.y());
        m.rotate(-45);
        QPainterPath ring;
        // The end radius is half the 17-unit height, so each ring is a stadium; turned by -45
        // degrees and stroked 5.5 wide it becomes an outlined link.
        ring.addRoundedRect(QRectF(-17, -8.5, 34, 17), 8.5, 8.5);
        return stroked(m.map(ring), 5.5);
    };
    const QPainterPath a = link(QPointF(40, 56)), b = link(QPointF(56, 40));
    ivory(p, a);
    ivory(p, b);
    p.save();
    QPainterPath crossing;
    crossing.addRect(QRectF(36, 36, 12, 12));
    // After b was drawn over a at both crossings, redrawing a clipped to the square from (36, 36)
    // to (48, 48) puts it back on top at that crossing only.
    p.setClipPath(crossing);
    ivory(p, a);
    p.restore();
}

void addMenuIcons(ArtSheet& sheet) {
    // The plain function pointers convert to the std::function that medallion() takes; the icons
    // are added in this order.
    const std::pair<const char*, void (*)(QPainter&)> icons[] = {{"IconWorldTop", iconWorldTop},
                                                                 {"IconStatistics", iconStatistics},
                                                                 {"IconTournament", iconTournament},
                                                                 {"IconNews", iconNews},
                                                                 {"IconChat", iconChat},
                                                                 {"IconRadio", iconRadio},
                                                                 {"IconHome", iconHome},
                                                                 {"IconGames", iconGames},
                                                                 {"IconSupport", iconSupport},
                                                                 {"IconDownload", iconDownload},
                                                                 {"IconLink", iconLink}};
    for (const auto& [name, symbol] : icons)
        sheet.add(QString::fromLatin1(name), medallion(symbol));
}

} // namespace varko::menuart
