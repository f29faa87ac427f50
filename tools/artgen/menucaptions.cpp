#include "menucaptions.h"

#include "artsheet.h"
#include "painting.h"

#include <QPainter>

namespace varko {

namespace {

struct Lettering {
    const char* code;
    const char* subtitle; // UTF-8
    const char* localClub;
    const char* networkClub;
    const char* family;
};

// Japanese and Korean show the English pictures.
const Lettering kLetterings[] = {
    {"Eng", "Card game for two", "Champions club", "Network club", "DejaVu Serif"},
    {"Rus", "Карточная игра для двоих", "Клуб чемпионов", "Сетевой клуб", "DejaVu Serif"},
    {"Deu", "Kartenspiel für zwei", "Club der Champions", "Netzwerk-Club", "DejaVu Serif"},
    {"Fra", "Jeu de cartes à deux", "Club des champions", "Club en réseau", "DejaVu Serif"},
    {"Spa", "Juego de cartas para dos", "Club de campeones", "Club en red", "DejaVu Serif"},
    {"Chi", "雙人紙牌遊戲", "冠軍俱樂部", "網絡俱樂部", "Noto Serif CJK TC"},
    {"Ita", "Gioco di carte per due", "Club dei campioni", "Club in rete", "DejaVu Serif"},
    {"Cze", "Karetní hra pro dva", "Klub šampionů", "Síťový klub", "DejaVu Serif"},
};

// Red lettering with a darker rim and a soft shadow; only reds, darks and transparency, so
// that every colour variant of the program recolours it cleanly.
void drawRedText(QPainter& p, const QRectF& r, const QString& text, const QFont& font) {
    QPainterPath path;
    path.addText(0, 0, font, text);
    const QRectF box = path.boundingRect();
    // Shrink wide texts to the picture instead of cutting them.
    const qreal fit = std::min(1.0, (r.width() * 0.96) / box.width());
    QTransform place;
    place.translate(r.center().x(), r.center().y());
    place.scale(fit, fit);
    place.translate(-box.center().x(), -box.center().y());
    path = place.map(path);

    const qreal rim = std::max(1.2, font.pixelSize() * fit / 24.0);
    p.save();
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0, 0, 0, 110));
    p.drawPath(path.translated(rim * 1.5, rim * 1.5));
    p.setPen(QPen(QColor(110, 0, 0), rim, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    QLinearGradient fill(0, path.boundingRect().top(), 0, path.boundingRect().bottom());
    fill.setColorAt(0, QColor(255, 160, 150));
    fill.setColorAt(0.45, QColor(245, 40, 30));
    fill.setColorAt(1, QColor(175, 10, 10));
    p.setBrush(fill);
    p.drawPath(path);
    p.restore();
}

QImage caption(const Lettering& l) {
    // Twice the base size of 400 x 70, so that large windows scale it down, never up.
    QImage image = newCanvas(800, 140);
    QPainter p;
    beginPainting(p, image);
    drawRedText(p, QRectF(0, 0, 800, 100), QStringLiteral("Varko"),
                pixelFont(QStringLiteral("DejaVu Serif"), 100, true));
    drawRedText(p, QRectF(60, 98, 680, 40), QString::fromUtf8(l.subtitle),
                pixelFont(QString::fromLatin1(l.family), 32, true));
    p.end();
    return image;
}

QImage clubName(const char* text, const char* family) {
    QImage image = newCanvas(700, 80);
    QPainter p;
    beginPainting(p, image);
    // Flourishes on both sides frame the name like a ribbon.
    p.setPen(QPen(QColor(200, 20, 20), 3, Qt::SolidLine, Qt::RoundCap));
    for (const int side : {-1, 1}) {
        const qreal x = 350 + side * 330;
        QPainterPath curl;
        curl.moveTo(x, 40);
        curl.cubicTo(x - side * 30, 18, x - side * 60, 62, x - side * 90, 40);
        p.drawPath(curl);
    }
    drawRedText(p, QRectF(100, 4, 500, 72), QString::fromUtf8(text),
                pixelFont(QString::fromLatin1(family), 52, true));
    p.end();
    return image;
}

} // namespace

void addMenuCaptions(ArtSheet& sheet) {
    for (const Lettering& l : kLetterings) {
        const QString code = QString::fromLatin1(l.code);
        sheet.add(QStringLiteral("Cap") + code, caption(l));
        sheet.add(QStringLiteral("Elite") + code, clubName(l.localClub, l.family));
        sheet.add(QStringLiteral("Net__") + code, clubName(l.networkClub, l.family));
    }
}

} // namespace varko
