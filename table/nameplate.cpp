/*
 * Paints a seat's name plate. ShowSay repaints the cloth, drops trailing spaces, lays the plate
 * picture that PlatePicture chooses for the colour and window size, and draws the text in white at
 * the largest base height FittingBase finds.
 */
#include "nameplate.h"

#include "cardpicturestore.h"
#include "tabletext.h"

#include <QFontMetrics>
#include <QPainter>

namespace varko {

namespace {

QFont plateFont(const FontRoles& fonts, const TableScale& t, int base) {
    return fonts.font(FontRole::Serif, fonts.FontSize(t.len(base), FontRole::Serif), true);
}

QString trimmedRight(const QString& text) {
    qsizetype end = text.size();
    // Only trailing spaces go, so a text of spaces alone leaves the plate blank.
    while (end > 0 && text.at(end - 1) == QLatin1Char(' ')) {
        --end;
    }
    return text.left(end);
}

} // namespace

QString NamePlate::PlatePicture(char colour, int windowSize) {
    QString name;
    switch (colour) {
    case 'b':
        name = QStringLiteral("SPBlue");
        break;
    case 'g':
        name = QStringLiteral("SPGreen");
        break;
    case 'r':
        name = QStringLiteral("SPRed");
        break;
    case 'y':
        name = QStringLiteral("SPYellow");
        break;
    case 'o':
        name = QStringLiteral("SPFiolet");
        break;
    // An unknown colour gives no plate; ShowSay then draws the text on the bare cloth.
    default:
        return {};
    }
    return windowSize == kWindowSmall ? name : name + QLatin1Char('B');
}

int NamePlate::FittingBase(const QString& text, const FontRoles& fonts, const TableScale& t) {
    const int limit = t.len(150);
    // 18 and 16 are tried against a width of 150 table lengths; 14 is returned without measuring.
    for (int base : {18, 16}) {
        if (QFontMetrics(plateFont(fonts, t, base)).horizontalAdvance(text) <= limit) {
            return base;
        }
    }
    return 14;
}

void NamePlate::ShowSay(const CardPictureStore& store, const QString& text, char colour) {
    repaintBackground(store);
    const QString shown = trimmedRight(text);
    if (shown.isEmpty()) {
        return;
    }
    const TableScale& t = store.scale();
    QPainter p(&m_image);
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    const QString plate = PlatePicture(colour, t.windowSize);
    if (!plate.isEmpty()) {
        p.drawImage(0, 0, store.Decorations().scaled(plate, area().size()));
    }
    const QFont font = plateFont(store.Fonts(), t, FittingBase(shown, store.Fonts(), t));
    // The text is centred in a fixed 160×20 box at the place's corner, whatever the place's size.
    DrawTextCentredIn(p, shown, font, Qt::white, QRect(0, 0, t.len(160), t.len(20)));
}

} // namespace varko
