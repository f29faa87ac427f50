/*
 * Paints the account window's pictures in code and adds each one to an ArtSheet under its name.
 * They are the photo frame and its two placeholders, the profile contact badges, small faces for
 * each sex, three animated state stars, two edition symbols and the currency coin. Each painter
 * takes a fresh canvas from newCanvas, opens a QPainter on it with beginPainting, draws with
 * gradients and paths, ends the painter and returns the image. addAccountPictures is the only
 * entry point and sets every name. The badges share one painter that takes the sign as a callback,
 * and the star animation redraws the still star for each frame.
 */
#include "accountart.h"

#include "artsheet.h"
#include "painting.h"
#include "windowart.h"

#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>

#include <functional>

namespace varko {

namespace {

// A five-pointed star with a lit upper left and a darker rim, so that the three states read
// apart by colour alone and stay clear on light and dark window designs.
QImage stateStar(const QColor& colour) {
    QImage image = newCanvas(32, 32);
    QPainter p;
    beginPainting(p, image);
    const QPolygonF star = starPolygon(QPointF(16, 17), 15, 6.4);
    p.setPen(Qt::NoPen);
    // The shadow is the same star moved by (0.8, 1.0) and drawn first at low alpha, so the body
    // covers all of it but a thin lower right edge.
    p.setBrush(QColor(0, 0, 0, 60));
    p.drawPolygon(star.translated(0.8, 1.0));
    // The gradient's centre at (12, 11) lies above and left of the star's centre at (16, 17),
    // which lights the upper left. Its stops go lighter, then the colour itself, then darker
    // toward the rim.
    QRadialGradient body(QPointF(12, 11), 18);
    body.setColorAt(0, colour.lighter(175));
    body.setColorAt(0.45, colour);
    body.setColorAt(1, colour.darker(160));
    // The outline uses darker(230), deeper than the body's darkest stop at darker(160), so the rim
    // stays distinct from the fill.
    p.setPen(QPen(colour.darker(230), 1.1));
    p.setBrush(body);
    p.drawPolygon(star);
    // A glint on the upper arm.
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(255, 255, 255, 200));
    p.drawEllipse(QRectF(13.2, 7.5, 3.2, 4.2));
    p.end();
    return image;
}

// The photo frame's placeholder: a soft head-and-shoulders silhouette on a lit backdrop.
QImage noPhoto(bool man) {
    // 200 by 250 is the size of the clear window that photoFrame leaves at (20, 20).
    QImage image = newCanvas(200, 250);
    QPainter p;
    beginPainting(p, image);
    QLinearGradient back(0, 0, 0, 250);
    // The man flag alone chooses the palette: a blue backdrop and figure for true, a rose one for
    // false.
    back.setColorAt(0, man ? QColor(0xe4, 0xea, 0xf4) : QColor(0xf6, 0xe6, 0xee));
    back.setColorAt(1, man ? QColor(0xa8, 0xb6, 0xcc) : QColor(0xd8, 0xb0, 0xc2));
    p.fillRect(image.rect(), back);
    // A white halo, fading to transparent over a radius of 120, brightens the area behind the
    // head.
    QRadialGradient halo(QPointF(100, 95), 120);
    halo.setColorAt(0, QColor(255, 255, 255, 150));
    halo.setColorAt(1, QColor(255, 255, 255, 0));
    p.fillRect(image.rect(), halo);

    const QColor figure = man ? QColor(0x5a, 0x6e, 0x94) : QColor(0x9a, 0x5c, 0x7c);
    QLinearGradient shade(0, 40, 0, 250);
    shade.setColorAt(0, figure.lighter(125));
    shade.setColorAt(1, figure.darker(130));
    p.setPen(Qt::NoPen);
    p.setBrush(shade);
    // The hair is drawn first so the neck, shoulders and head drawn after it cover it, leaving it
    // visible around the head down to the shoulder line at 170.
    if (!man) {
        // Long hair falls behind the shoulders.
        QPainterPath hair;
        hair.moveTo(52, 170);
        hair.cubicTo(40, 120, 48, 42, 100, 40);
        hair.cubicTo(152, 42, 160, 120, 148, 170);
        hair.closeSubpath();
        p.setBrush(figure.darker(135));
        p.drawPath(hair);
        // The shade brush is restored for the body, which the hair branch changed.
        p.setBrush(shade);
    }
    QPainterPath body;
    body.moveTo(18, 250);
    body.cubicTo(20, 190, 62, 172, 100, 172);
    body.cubicTo(138, 172, 180, 190, 182, 250);
    body.closeSubpath();
    p.drawPath(body);
    // The neck block joins the head ellipse to the shoulders and is overlapped by both.
    p.drawRect(QRectF(86, 140, 28, 40));
    p.setBrush(shade);
    p.drawEllipse(QRectF(62, 58, 76, 92));
    if (man) {
        // Short hair: the crown of the head, down to a parting line over the brow.
        QPainterPath head;
        // The hair is the head ellipse, a pixel larger on each side, cut by the crown shape. The
        // crown's lower edge curves from (144, 104) back to (56, 104), so only the head above that
        // curve is darkened.
        head.addEllipse(QRectF(61, 57, 78, 94));
        QPainterPath crown;
        crown.moveTo(56, 104);
        crown.lineTo(56, 50);
        crown.lineTo(144, 50);
        crown.lineTo(144, 104);
        crown.cubicTo(132, 84, 96, 76, 74, 86);
        crown.cubicTo(66, 90, 60, 96, 56, 104);
        p.setBrush(figure.darker(145));
        p.drawPath(head.intersected(crown));
    }
    // A soft light on the face side.
    QRadialGradient light(QPointF(88, 88), 46);
    light.setColorAt(0, QColor(255, 255, 255, 70));
    light.setColorAt(1, QColor(255, 255, 255, 0));
    p.setBrush(light);
    p.drawEllipse(QRectF(62, 58, 76, 92));
    p.setBrush(Qt::NoBrush);
    // A translucent dark border, one pixel in from the edge, closes the placeholder.
    p.setPen(QPen(QColor(0, 0, 0, 70), 2));
    p.drawRect(QRectF(1, 1, 198, 248));
    p.end();
    return image;
}

// The counters of the desktop program: a small monitor on its stand.
QImage desktopSymbol() {
    // A 16 by 16 icon: an outlined screen with a blue gradient, a light reflection and a stand
    // below.
    QImage image = newCanvas(16, 16);
    QPainter p;
    beginPainting(p, image);
    p.setPen(QPen(QColor(0x20, 0x2c, 0x40), 1));
    QLinearGradient screen(0, 2, 0, 11);
    screen.setColorAt(0, QColor(0x7c, 0xc4, 0xff));
    screen.setColorAt(1, QColor(0x16, 0x5c, 0xb8));
    p.setBrush(screen);
    p.drawRoundedRect(QRectF(1.5, 1.5, 13, 9.5), 1.2, 1.2);
    p.setPen(Qt::NoPen);
    // The translucent white block in the screen's upper left is the reflection.
    p.setBrush(QColor(255, 255, 255, 120));
    p.drawRect(QRectF(3, 3, 5, 3));
    // The stand's neck and its rounded base share one grey brush and have no outline.
    p.setBrush(QColor(0x50, 0x58, 0x68));
    p.drawRect(QRectF(6.5, 11, 3, 2.5));
    p.drawRoundedRect(QRectF(3.5, 13, 9, 2.2), 1, 1);
    p.end();
    return image;
}

// The counters of the phone edition: a handset with its screen and button.
QImage phoneSymbol() {
    // A 16 by 16 icon: a dark outlined body, a green screen and a round button.
    QImage image = newCanvas(16, 16);
    QPainter p;
    beginPainting(p, image);
    p.setPen(QPen(QColor(0x1c, 0x30, 0x1c), 1));
    p.setBrush(QColor(0x3c, 0x44, 0x3c));
    p.drawRoundedRect(QRectF(3.5, 0.5, 9, 15), 2, 2);
    QLinearGradient screen(0, 2, 0, 12);
    screen.setColorAt(0, QColor(0xa8, 0xf0, 0x70));
    screen.setColorAt(1, QColor(0x30, 0xa0, 0x28));
    p.setPen(Qt::NoPen);
    p.setBrush(screen);
    // The screen is inset 1.5 pixels from the body's sides and ends above the button at the
    // bottom.
    p.drawRect(QRectF(5, 2.5, 6, 9.5));
    p.setBrush(QColor(0xd0, 0xd8, 0xd0));
    p.drawEllipse(QRectF(7, 12.8, 2, 2));
    p.end();
    return image;
}

// The club's currency: a gold coin stamped with a Q.
QImage qelsCoin() {
    // A 128 by 128 coin: a shadow, a gold rim, an inner face and an outlined letter.
    QImage image = newCanvas(128, 128);
    QPainter p;
    beginPainting(p, image);
    p.setPen(Qt::NoPen);
    // The shadow is the coin's disc moved 4 right and 6 down, drawn first at low alpha.
    p.setBrush(QColor(0, 0, 0, 60));
    p.drawEllipse(QRectF(8, 10, 116, 116));
    p.setBrush(goldGradient(4, 124));
    p.setPen(QPen(QColor(0x7a, 0x50, 0x10), 3));
    p.drawEllipse(QRectF(4, 4, 116, 116));
    // The inner face takes the rim's gold gradient with its ends swapped, so rim and face shade in
    // opposite directions, and a light edge line separates them.
    p.setBrush(goldGradient(124, 4));
    p.setPen(QPen(QColor(0xff, 0xee, 0xb0), 2));
    p.drawEllipse(QRectF(18, 18, 88, 88));
    QFont font = pixelFont(QStringLiteral("DejaVu Serif"), 72, true);
    // The letter's box starts 4 pixels above the face but ends at the same bottom, 106. It has a
    // light gold fill and a dark brown outline 3 wide.
    drawOutlinedText(p, QRectF(18, 14, 88, 92), QStringLiteral("Q"), font, QColor(0xfa, 0xe0, 0x90),
                     QColor(0x6a, 0x42, 0x08), 3);
    p.end();
    return image;
}

// The profile photo's frame: a carved gilt moulding around a clear window of the photo's size,
// which lies at (20, 20).
QImage photoFrame() {
    // The frame is 240 by 290 and leaves a margin of 20 around the 200 by 250 window.
    QImage image = newCanvas(240, 290);
    QPainter p;
    beginPainting(p, image);
    QPainterPath moulding;
    // Odd-even filling makes the inner rectangle a hole, so only the moulding between the two
    // shapes is painted.
    moulding.setFillRule(Qt::OddEvenFill);
    moulding.addRoundedRect(QRectF(1, 1, 238, 288), 6, 6);
    moulding.addRect(QRectF(20, 20, 200, 250));
    p.setPen(QPen(QColor(0x5a, 0x38, 0x0c), 2));
    p.setBrush(goldGradient(0, 290));
    p.drawPath(moulding);
    // An inner bevel and a bead line give the moulding its depth.
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(QColor(0xff, 0xf0, 0xb8, 200), 2));
    p.drawRoundedRect(QRectF(6, 6, 228, 278), 4, 4);
    p.setPen(QPen(QColor(0x6e, 0x46, 0x10), 3));
    p.drawRect(QRectF(17.5, 17.5, 205, 255));
    p.setPen(QPen(QColor(0xfa, 0xe0, 0x90), 1));
    // Beads every 9 pixels along each side of the margin. Top and bottom get 24 each, from x 14 to
    // 221; the sides get 30 each, from y 14 to 275.
    for (int i = 0; i < 24; ++i) {
        const qreal x = 14 + i * 9;
        p.drawEllipse(QPointF(x, 10.5), 1.6, 1.6);
        p.drawEllipse(QPointF(x, 279.5), 1.6, 1.6);
    }
    for (int i = 0; i < 30; ++i) {
        const qreal y = 14 + i * 9;
        p.drawEllipse(QPointF(10.5, y), 1.6, 1.6);
        p.drawEllipse(QPointF(229.5, y), 1.6, 1.6);
    }
    p.end();
    return image;
}

// A small round badge in a colour of its own, with a drawn sign or a few letters on it.
QImage badge(const QColor& colour, const std::function<void(QPainter&)>& sign) {
    // The disc is 19 pixels across, inset half a pixel, with its lit centre at (7, 6), up and to
    // the left.
    QImage image = newCanvas(20, 20);
    QPainter p;
    beginPainting(p, image);
    QRadialGradient body(QPointF(7, 6), 14);
    body.setColorAt(0, colour.lighter(150));
    body.setColorAt(1, colour.darker(125));
    p.setPen(QPen(colour.darker(190), 1));
    p.setBrush(body);
    p.drawEllipse(QRectF(0.5, 0.5, 19, 19));
    // The pen and brush are set to white before the sign runs, so a sign only changes them for
    // hollow strokes or no outline. The painter is ended after the sign returns, so a sign must
    // not end it.
    p.setPen(QPen(Qt::white, 1.4, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(Qt::white);
    sign(p);
    p.end();
    return image;
}

// The returned sign captures the text and size by value, so it can run after this call returns. It
// draws the text bold and centred over the whole 20 by 20 badge.
std::function<void(QPainter&)> letters(const QString& text, qreal size) {
    return [text, size](QPainter& p) {
        p.setFont(pixelFont(QStringLiteral("DejaVu Sans Condensed"), size, true));
        p.drawText(QRectF(0, 0, 20, 20), Qt::AlignCenter, text);
    };
}

// The head and shoulders of a person, white on the badge.
void person(QPainter& p, bool second) {
    // The figure uses the white brush that badge set up. The shoulders are the upper half of a 12
    // by 10 ellipse, with angles in sixteenths of a degree. The second variant adds two smaller
    // half-transparent heads to either side.
    p.setPen(Qt::NoPen);
    p.drawEllipse(QRectF(7, 3.5, 6, 6));
    p.drawChord(QRectF(4, 10.5, 12, 10), 0, 180 * 16);
    if (second) {
        p.setBrush(QColor(255, 255, 255, 150));
        p.drawEllipse(QRectF(13, 5, 4, 4));
        p.drawEllipse(QRectF(3, 5, 4, 4));
    }
}

void addProfileIcons(ArtSheet& sheet) {
    const struct {
        const char* name;
        QColor colour;
        std::function<void(QPainter&)> sign;
    } icons[] = {
        {"GAcName1", QColor(0x2c, 0x6c, 0xc8), [](QPainter& p) { person(p, false); }},
        {"GAcName2", QColor(0x24, 0x8c, 0x9c), [](QPainter& p) { person(p, true); }},
        {"GAcAbout", QColor(0x3c, 0x9c, 0x3c),
         [](QPainter& p) {
             p.setPen(Qt::NoPen);
             p.drawEllipse(QRectF(8.6, 3.5, 2.8, 2.8));
             p.drawRoundedRect(QRectF(8.7, 7.8, 2.6, 8.4), 1, 1);
         }},
        {"GAcTelephone", QColor(0x4c, 0xa0, 0x50),
         [](QPainter& p) {
             // A thick open arc with round caps and a dot at each end; the arc's angles are in
             // sixteenths of a degree.
             p.setBrush(Qt::NoBrush);
             p.setPen(QPen(Qt::white, 2.4, Qt::SolidLine, Qt::RoundCap));
             p.drawArc(QRectF(4.5, 4.5, 11, 11), 200 * 16, 140 * 16);
             p.setPen(Qt::NoPen);
             p.setBrush(Qt::white);
             p.drawEllipse(QRectF(4, 11.5, 4, 4));
             p.drawEllipse(QRectF(11.5, 4, 4, 4));
         }},
        {"GAcEMail", QColor(0xd0, 0x8c, 0x18),
         [](QPainter& p) {
             p.setBrush(Qt::NoBrush);
             // A hollow envelope: a rectangle with a V from its top corners meeting at the centre.
             p.drawRect(QRectF(4.5, 6.5, 11, 7.5));
             p.drawPolyline(QPolygonF{QPointF(4.5, 6.5), QPointF(10, 11), QPointF(15.5, 6.5)});
         }},
        {"GAcWebSite", QColor(0x28, 0x7c, 0xb4),
         [](QPainter& p) {
             // A hollow globe: an outer circle, a narrow ellipse for the meridian, and the equator
             // line.
             p.setBrush(Qt::NoBrush);
             p.drawEllipse(QRectF(4, 4, 12, 12));
             p.drawEllipse(QRectF(7.3, 4, 5.4, 12));
             p.drawLine(QPointF(4, 10), QPointF(16, 10));
         }},
        {"GAcSkype", QColor(0x18, 0x9c, 0xdc),
         [](QPainter& p) {
             // A speech bubble.
             p.setPen(Qt::NoPen);
             p.drawRoundedRect(QRectF(4, 4.5, 12, 8.5), 3, 3);
             p.drawPolygon(QPolygonF{QPointF(7, 12), QPointF(6, 16), QPointF(10.5, 12)});
         }},
        {"GAcOK", QColor(0xe8, 0x80, 0x10), letters(QStringLiteral("OK"), 8.5)},
        {"GAcVK", QColor(0x44, 0x6c, 0xa4), letters(QStringLiteral("VK"), 8.5)},
        {"GAcTelegram", QColor(0x2c, 0xa4, 0xdc),
         [](QPainter& p) {
             // A paper plane.
             p.setPen(Qt::NoPen);
             p.drawPolygon(
                 QPolygonF{QPointF(4, 9.5), QPointF(16, 4.5), QPointF(13, 15.5), QPointF(9.5, 12)});
             // A light blue fold drawn over the plane's lower part gives it a second face.
             p.setBrush(QColor(0xc8, 0xe4, 0xf4));
             p.drawPolygon(QPolygonF{QPointF(9.5, 12), QPointF(8.5, 15.5), QPointF(11, 13.5)});
         }},
        {"GAcFaceBook", QColor(0x34, 0x54, 0xa0), letters(QStringLiteral("f"), 13)},
        {"GAcTwitter", QColor(0x30, 0x30, 0x34), letters(QStringLiteral("X"), 11)},
        {"GAcInstagramm", QColor(0xc0, 0x38, 0x88),
         [](QPainter& p) {
             // A camera.
             p.setBrush(Qt::NoBrush);
             // A hollow rounded square with a lens circle, then a small filled dot in the upper
             // right corner.
             p.drawRoundedRect(QRectF(4.5, 4.5, 11, 11), 3, 3);
             p.drawEllipse(QRectF(7.5, 7.5, 5, 5));
             p.setPen(Qt::NoPen);
             p.setBrush(Qt::white);
             p.drawEllipse(QRectF(12.3, 5.8, 1.6, 1.6));
         }},
        {"GAcYouTube", QColor(0xcc, 0x20, 0x20),
         [](QPainter& p) {
             p.setPen(Qt::NoPen);
             // A filled play triangle pointing right, with no outline.
             p.drawPolygon(QPolygonF{QPointF(8, 5.5), QPointF(14.5, 10), QPointF(8, 14.5)});
         }},
    };
    // Each entry becomes one badge under its own name; signs that draw outlines clear the brush,
    // and filled ones clear the pen.
    for (const auto& icon : icons)
        sheet.add(QString::fromLatin1(icon.name), badge(icon.colour, icon.sign));
}

// The sex of a chat writer or a tournament seat: a small head and shoulders.
QImage face16(bool man) {
    QImage image = newCanvas(16, 16);
    QPainter p;
    beginPainting(p, image);
    // The man flag chooses blue or pink clothing, with an outline drawn in a darker shade.
    const QColor colour = man ? QColor(0x28, 0x5a, 0xbe) : QColor(0xc8, 0x3c, 0x82);
    p.setPen(QPen(colour.darker(170), 0.8));
    p.setBrush(colour);
    if (!man) {
        // Long hair behind the head.
        p.setBrush(colour.darker(130));
        p.drawRoundedRect(QRectF(3.5, 1, 9, 10), 4, 4);
        p.setBrush(colour);
    }
    p.drawRoundedRect(QRectF(2.5, 9.5, 11, 6), 3, 3);
    // The skin-toned head is drawn last, over the shoulders' top edge.
    p.setBrush(QColor(0xf4, 0xd0, 0xb0));
    p.drawEllipse(QRectF(5, 2, 6, 7));
    p.end();
    return image;
}

// The account states' star turns its glint: the frames side by side, shown in turn.
QImage stateStarAnimation(const QColor& colour) {
    constexpr int frames = 8;
    // Eight 32-pixel frames side by side make a 256 by 32 strip, and each frame starts from a
    // fresh still star.
    QImage strip = newCanvas(32 * frames, 32);
    QPainter p;
    beginPainting(p, strip);
    for (int f = 0; f < frames; ++f) {
        QImage frame = stateStar(colour);
        QPainter glow(&frame);
        glow.setRenderHint(QPainter::Antialiasing);
        // SourceAtop lets the band tint only pixels the star already covers, so the transparent
        // background stays clear.
        glow.setCompositionMode(QPainter::CompositionMode_SourceAtop);
        // A band of light sweeps across the star and back.
        const qreal phase = f < frames / 2 ? f : frames - f;
        const qreal x = -6 + phase * 11;
        QLinearGradient band(x - 6, 0, x + 6, 0);
        band.setColorAt(0, QColor(255, 255, 255, 0));
        // Frame 0 gets a fully transparent band, so the loop starts from the plain star.
        band.setColorAt(0.5, QColor(255, 255, 255, f == 0 ? 0 : 140));
        band.setColorAt(1, QColor(255, 255, 255, 0));
        glow.fillRect(frame.rect(), band);
        glow.end();
        // Frame f lands 32 × f pixels along the strip.
        p.drawImage(32 * f, 0, frame);
    }
    p.end();
    return strip;
}

} // namespace

// Adds every picture of this file to the sheet under a fixed name. The three state stars share one
// painter and differ only in colour, and the two placeholders differ only by the man flag.
void addAccountPictures(ArtSheet& sheet) {
    sheet.add(QStringLiteral("GAcFrame"), photoFrame());
    addProfileIcons(sheet);
    sheet.add(QStringLiteral("FaceMan16"), face16(true));
    sheet.add(QStringLiteral("FaceWoman16"), face16(false));
    sheet.add(QStringLiteral("StarR0"), stateStarAnimation(QColor(0xe0, 0x20, 0x18)));
    sheet.add(QStringLiteral("StarY0"), stateStarAnimation(QColor(0xf4, 0xc4, 0x10)));
    sheet.add(QStringLiteral("StarG0"), stateStarAnimation(QColor(0x20, 0xb0, 0x38)));
    sheet.add(QStringLiteral("GAcNoM"), noPhoto(true));
    sheet.add(QStringLiteral("GAcNoF"), noPhoto(false));
    sheet.add(QStringLiteral("Windows"), desktopSymbol());
    sheet.add(QStringLiteral("Android"), phoneSymbol());
    sheet.add(QStringLiteral("GQels128"), qelsCoin());
}

} // namespace varko
