// varko-icongen: draws the program's icon, as a scalable SVG and as PNG files at the sizes the
// desktop's icon theme asks for.
//
// Usage: varko-icongen OUTPUT_FOLDER ICON_NAME
// Writes OUTPUT_FOLDER/scalable/apps/ICON_NAME.svg and OUTPUT_FOLDER/NxN/apps/ICON_NAME.png.

#include "suits.h"

#include <QDir>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QSvgGenerator>

#include <cstdio>

namespace {

constexpr int kCanvas = 256;

// Two cards fanned over each other, a heart on the front one and a spade on the one behind:
// simple enough to stay readable at 16 pixels.
void drawIcon(QPainter& p) {
    using varko::Suit;
    p.setRenderHint(QPainter::Antialiasing);
    const QRectF card(0, 0, 132, 188);
    const auto drawCard = [&](QPointF centre, qreal angle, Suit suit) {
        p.save();
        p.translate(centre);
        p.rotate(angle);
        p.translate(-card.width() / 2, -card.height() / 2);
        p.setPen(QPen(QColor(40, 40, 40), 6));
        p.setBrush(QColor(252, 250, 242));
        p.drawRoundedRect(card, 16, 16);
        p.setPen(Qt::NoPen);
        p.setBrush(varko::suitColor(suit));
        p.drawPath(varko::suitPath(suit, card.adjusted(22, 40, -22, -40)));
        p.restore();
    };
    drawCard({100, 124}, -14, Suit::Spades);
    drawCard({156, 132}, 12, Suit::Hearts);
}

bool writeSvg(const QString& path) {
    QSvgGenerator svg;
    svg.setFileName(path);
    svg.setSize(QSize(kCanvas, kCanvas));
    svg.setViewBox(QRect(0, 0, kCanvas, kCanvas));
    svg.setTitle(QStringLiteral("Varko"));
    QPainter p;
    if (!p.begin(&svg))
        return false;
    drawIcon(p);
    return p.end();
}

bool writePng(const QString& path, int size) {
    QImage image(size, size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter p(&image);
    p.scale(qreal(size) / kCanvas, qreal(size) / kCanvas);
    drawIcon(p);
    p.end();
    return image.save(path);
}

} // namespace

int main(int argc, char** argv) {
    QGuiApplication app(argc, argv);
    if (argc != 3) {
        std::fprintf(stderr, "usage: varko-icongen OUTPUT_FOLDER ICON_NAME\n");
        return 2;
    }
    const QDir out(QString::fromLocal8Bit(argv[1]));
    const QString name = QString::fromLocal8Bit(argv[2]);
    bool ok = out.mkpath(QStringLiteral("scalable/apps")) &&
              writeSvg(out.filePath(QStringLiteral("scalable/apps/%1.svg").arg(name)));
    for (int size : {16, 24, 32, 48, 64, 128, 256, 512}) {
        const QString folder = QStringLiteral("%1x%1/apps").arg(size);
        ok = ok && out.mkpath(folder) &&
             writePng(out.filePath(folder + QStringLiteral("/%1.png").arg(name)), size);
    }
    if (!ok) {
        std::fprintf(stderr, "varko-icongen: cannot write the icons into %s\n", argv[1]);
        return 1;
    }
    return 0;
}
