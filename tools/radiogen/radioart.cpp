/*
 * Draws the radio library's pictures and hands each to an ArtSheet under its resource name: the
 * switch on and off, eleven volume meters, a gold logo frame, one logo per station and a fallback
 * logo. A station logo comes from its key and name alone, through a hue from keyColour, the
 * initials and the name as caption, so the same list yields the same pictures. Each picture is
 * painted on its own canvas through beginPainting and ended before it is added.
 */
#include "radioart.h"

#include "artsheet.h"
#include "painting.h"

#include <QFontMetrics>
#include <QPainter>
#include <QtMath>

namespace varko::radioart {

namespace {

constexpr int kLogoSize = 150;

// A steady colour for a station key, so that a rebuild draws the same logo.
QColor keyColour(const QString& key) {
    // The running sum stays in [0, 359] and becomes the hue; a key of "A" gives 65. Saturation and
    // value are fixed, so stations differ only in hue.
    int sum = 0;
    for (const QChar c : key)
        sum = (sum * 31 + c.unicode()) % 360;
    return QColor::fromHsv(sum, 170, 170);
}

// Up to two initials of the station's name.
QString initials(const QString& name) {
    QString letters;
    // Empty pieces are skipped, so front() always has a character; words starting with a symbol
    // are passed over, and "Blue Sky Radio" yields "BS".
    for (const QString& word : name.split(u' ', Qt::SkipEmptyParts))
        if (letters.size() < 2 && word.front().isLetterOrNumber())
            letters += word.front().toUpper();
    return letters.isEmpty() ? QStringLiteral("?") : letters;
}

void drawWaves(QPainter& p, QPointF centre, const QColor& colour) {
    p.setBrush(Qt::NoBrush);
    // Radii are 17, 26 and 35; Qt arc angles are in sixteenths of a degree counted anticlockwise
    // from three o'clock, so each arc spans 50 to 130 degrees above the dot.
    for (int i = 1; i <= 3; ++i) {
        p.setPen(QPen(colour, 4, Qt::SolidLine, Qt::RoundCap));
        const qreal r = 8 + i * 9;
        p.drawArc(QRectF(centre.x() - r, centre.y() - r, 2 * r, 2 * r), 50 * 16, 80 * 16);
    }
    p.setPen(Qt::NoPen);
    p.setBrush(colour);
    p.drawEllipse(centre, 5, 5);
}

QImage logo(const QString& letters, const QString& caption, const QColor& colour) {
    QImage image = newCanvas(kLogoSize, kLogoSize, QColor(18, 14, 24));
    QPainter p;
    beginPainting(p, image);
    QRadialGradient glow(QPointF(kLogoSize / 2.0, kLogoSize * 0.42), kLogoSize * 0.6);
    glow.setColorAt(0, colour.lighter(150));
    glow.setColorAt(1, colour.darker(220));
    p.setPen(Qt::NoPen);
    p.setBrush(glow);
    p.drawRect(image.rect());
    // Bands stack top to bottom: the waves around y 44, the initials in 50 to 112, the caption in
    // 112 to 142.
    drawWaves(p, QPointF(kLogoSize / 2.0, 44), QColor(255, 240, 200));
    drawOutlinedText(p, QRectF(0, 50, kLogoSize, 62), letters,
                     pixelFont(QStringLiteral("DejaVu Serif"), 48, true), QColor(255, 226, 120),
                     QColor(60, 30, 0), 2.0);
    // The caption shrinks until a long name fits the logo's width.
    QFont font = pixelFont(QStringLiteral("DejaVu Sans"), 15, true);
    // Shrinks one pixel at a time while the caption is wider than 140; the check runs before each
    // decrement, so the font stops at 8 pixels even if the caption still overflows.
    for (int size = 15; size > 8 && QFontMetrics(font).horizontalAdvance(caption) > kLogoSize - 10;)
        font = pixelFont(QStringLiteral("DejaVu Sans"), --size, true);
    drawOutlinedText(p, QRectF(4, 112, kLogoSize - 8, 30), caption, font, Qt::white,
                     QColor(0, 0, 0), 1.5);
    p.end();
    return image;
}

QImage switchPicture(bool on) {
    QImage image = newCanvas(145, 90);
    QPainter p;
    beginPainting(p, image);
    drawPlate(p, QRectF(2, 4, 141, 82), 12, QColor(70, 52, 40), 1.5);
    drawWell(p, QRectF(14, 16, 117, 58), 10, QColor(30, 24, 20));
    // The lamp: green while playing, red while silent.
    const QColor lamp = on ? QColor(40, 220, 70) : QColor(220, 40, 30);
    // The gradient centre sits three pixels above the lamp's centre, putting the highlight near
    // its top.
    QRadialGradient light(QPointF(42, 42), 18);
    light.setColorAt(0, lamp.lighter(170));
    light.setColorAt(0.6, lamp);
    light.setColorAt(1, lamp.darker(250));
    p.setPen(QPen(QColor(20, 20, 20), 1.5));
    p.setBrush(light);
    p.drawEllipse(QPointF(42, 45), 17, 17);
    // The lever, up while on and down while off.
    const QRectF slot(84, 22, 26, 46);
    drawWell(p, slot, 8, QColor(15, 12, 10));
    // The knob is 26 high: at y 20 it overhangs the slot's top by two pixels, at y 44 its bottom
    // by two.
    const QRectF knob(80, on ? 20 : 44, 34, 26);
    drawPlate(p, knob, 7, on ? QColor(190, 190, 200) : QColor(150, 150, 160), 1.2);
    p.end();
    return image;
}

} // namespace

void addSwitch(ArtSheet& sheet) {
    sheet.add(QStringLiteral("RRADIO_MAING"), switchPicture(true));
    sheet.add(QStringLiteral("RRADIO_MAINR"), switchPicture(false));
}

void addVolumeSteps(ArtSheet& sheet) {
    // Step n lights the first n bars, so step 0 lights none and step 10 all; names are
    // zero-padded, from RRADIO_VOLUME00 to RRADIO_VOLUME10.
    for (int step = 0; step <= 10; ++step) {
        QImage image = newCanvas(78, 30, QColor(24, 20, 18));
        QPainter p;
        beginPainting(p, image);
        drawWell(p, QRectF(0.5, 0.5, 77, 29), 4, QColor(24, 20, 18));
        for (int bar = 0; bar < 10; ++bar) {
            // Bars grow from 6 to 24 pixels high, all ending at y 26, 7 pixels apart.
            const qreal height = 6 + bar * 2;
            const QRectF r(5 + bar * 7, 26 - height, 5, height);
            // Green at the bottom of the scale, through yellow to red at the top.
            const QColor lit = QColor::fromHsv(120 - bar * 12, 230, 240);
            p.setPen(Qt::NoPen);
            p.setBrush(bar < step ? lit : QColor(70, 64, 60));
            p.drawRoundedRect(r, 1.5, 1.5);
        }
        p.end();
        sheet.add(QStringLiteral("RRADIO_VOLUME%1").arg(step, 2, 10, QLatin1Char('0')), image);
    }
}

void addFrame(ArtSheet& sheet) {
    QImage image = newCanvas(180, 180);
    QPainter p;
    beginPainting(p, image);
    // The inner square is added to the same outline to mark the frame's 150-pixel window; the
    // light line at 12 runs just outside it.
    QPainterPath frame = roundedRect(QRectF(1, 1, 178, 178), 14);
    frame.addRect(QRectF(15, 15, 150, 150));
    p.setPen(QPen(QColor(90, 60, 10), 1.5));
    p.setBrush(goldGradient(0, 180));
    p.drawPath(frame);
    p.setPen(QPen(QColor(255, 240, 190, 160), 1.2));
    p.setBrush(Qt::NoBrush);
    p.drawRect(QRectF(12, 12, 156, 156));
    p.end();
    sheet.add(QStringLiteral("RRADIO_RAMKA"), image);
}

void addLogos(ArtSheet& sheet, const std::vector<contentgen::Station>& stations) {
    for (const contentgen::Station& station : stations)
        sheet.add(QStringLiteral("RRADIO_LOGO_") + station.key,
                  logo(initials(station.name), station.name, keyColour(station.key)));
    // Added after the station logos under a fixed name, with "?" and a fixed grey-blue instead of
    // a colour from a key.
    sheet.add(QStringLiteral("RRADIO_LOGO_RADIOUN"),
              logo(QStringLiteral("?"), QStringLiteral("Radio"), QColor(90, 90, 110)));
}

} // namespace varko::radioart
