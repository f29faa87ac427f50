/*
 * Draws the lettered heading pictures and adds them to an ArtSheet. drawHeading produces the
 * English window headings: gold lettering with a gold rule under it and, if asked, an information
 * medallion before the text. drawLanguageTitle produces three 300 x 60 titles per language, with
 * side swashes wherever the text leaves enough room. drawGrayInformation produces a single
 * engraved charcoal heading. addHeadings walks the two tables and composes each picture's sheet
 * name from a fixed prefix and a table word or language code.
 */
#include "headings.h"

#include "artsheet.h"
#include "painting.h"
#include "purplestyle.h"

#include <QPainter>

#include <algorithm>

namespace varko::graph {

namespace {

// The serif family used by the English headings, the "i" medallion and the gray heading.
const QString kSerif = QStringLiteral("DejaVu Serif");

// One English heading: word goes into the sheet name, text is what is lettered, and width is the
// picture width at a height of 90.
struct EnglishHeading {
    const char* word;
    const char* text;
    bool emblem; // a round "i" medallion before the text
    // Only the general count heading overrides this width.
    int width = 250;
};

// The general count lays its heading over a ribbon of 200 pixels, so that one is no wider.
const EnglishHeading kEnglishHeadings[] = {
    {"Chat", "Chat", false},      {"Count", "Info", true, 200},  {"Pw", "Password", false},
    {"Radio", "Radio", false},    {"ServerW", "Server", false},  {"Stat", "Statistics", false},
    {"TopTen", "Top Ten", false}, {"Tour", "Tournament", false}, {"Stats", "Statistics", false},
};

// One language's three titles and the font family used to draw them; strings are decoded as UTF-8
// by addHeadings.
struct LanguageTitles {
    const char* code;
    const char* account; // UTF-8
    const char* options;
    const char* welcome;
    const char* family;
};

// The Chinese entry uses a CJK family, which drawLanguageTitle detects from the family name.
const LanguageTitles kLanguageTitles[] = {
    {"Eng", "Account", "Options", "Welcome", "DejaVu Serif"},
    {"Rus", "Аккаунт", "Настройки", "Добро пожаловать", "DejaVu Serif"},
    {"Deu", "Konto", "Optionen", "Willkommen", "DejaVu Serif"},
    {"Fra", "Compte", "Options", "Bienvenue", "DejaVu Serif"},
    {"Spa", "Cuenta", "Opciones", "Bienvenido", "DejaVu Serif"},
    {"Chi", "帳戶", "選項", "歡迎", "Noto Serif CJK TC"},
    {"Ita", "Account", "Opzioni", "Benvenuto", "DejaVu Serif"},
    {"Cze", "Účet", "Možnosti", "Vítejte", "DejaVu Serif"},
};

// A gold medallion with a lower-case "i", the sign for information.
void drawInfoEmblem(QPainter& p, const QPointF& c, qreal r) {
    // save and restore keep the caller's pen and brush after the emblem is drawn.
    p.save();
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0, 0, 0, 120));
    // Drawing order builds the medallion: a shadow offset down and right, a gold disc of radius r,
    // then a violet disc of 0.78r, which leaves a gold rim. For r = 21.6 the rim is about 4.8
    // pixels.
    p.drawEllipse(c + QPointF(1.2, 1.8), r, r);
    p.setBrush(goldBrush(QRectF(c.x() - r, c.y() - r, 2 * r, 2 * r)));
    p.setPen(QPen(kInk, 1.5));
    p.drawEllipse(c, r, r);
    QRadialGradient inner(c - QPointF(r * 0.3, r * 0.3), r);
    inner.setColorAt(0, QColor(120, 50, 180));
    inner.setColorAt(1, QColor(40, 10, 70));
    p.setBrush(inner);
    p.setPen(QPen(QColor(120, 80, 20), 1));
    p.drawEllipse(c, r * 0.78, r * 0.78);
    // The glyph is set 1.35r tall, centred on c and held within the disc's 2r width.
    const QPainterPath i =
        textPath(QStringLiteral("i"), pixelFont(kSerif, r * 1.35, true), c, r * 2);
    p.setPen(Qt::NoPen);
    p.setBrush(goldBrush(i.boundingRect()));
    p.drawPath(i);
    p.restore();
}

// Small swashes either side of a short title, where there is room for them.
void drawSideSwashes(QPainter& p, const QRectF& letters, qreal width, qreal y) {
    // room is the narrower of the two margins beside the text, so both swashes fit.
    const qreal room = std::min(letters.left(), width - letters.right());
    if (room < 26)
        return;
    // Example: text from 100 to 200 in a 300 pixel picture gives room 100 and reach min(92, 60) =
    // 60.
    const qreal reach = std::min(room - 8, 60.0);
    for (const int side : {-1, 1}) {
        // Each swash starts 8 pixels clear of the text and extends outward by reach.
        const qreal inner = side < 0 ? letters.left() - 8 : letters.right() + 8;
        const qreal outer = inner + side * reach;
        // min and max give drawGoldRule its endpoints in left-to-right order on either side.
        drawGoldRule(p, std::min(inner, outer), std::max(inner, outer), y, 1.6, false);
        // The gem sits 2 pixels in from the outer end.
        drawGem(p, QPointF(outer - side * 2, y), 2.4);
    }
}

// Draws one 300 x 60 language title: centred gold lettering with swashes beside it.
QImage drawLanguageTitle(const QString& text, const QString& family) {
    const int w = 300;
    const int h = 60;
    QImage image = newCanvas(w, h);
    QPainter p;
    beginPainting(p, image);
    // CJK titles get 34 pixel glyphs, the rest 32; the text is held to w - 24 = 276 pixels.
    const bool cjk = family.contains(QLatin1String("CJK"));
    const QPainterPath letters =
        textPath(text, pixelFont(family, cjk ? 34 : 32, true), QPointF(w / 2.0, h / 2.0), w - 24);
    // The swashes are drawn before the lettering, so the letters lie on top.
    drawSideSwashes(p, letters.boundingRect(), w, h / 2.0);
    drawGoldLettering(p, letters, 1.4);
    p.end();
    return image;
}

// The heading of the gray design: engraved charcoal lettering meant for a light gray band,
// between two thin steel rules.
QImage drawGrayInformation() {
    // Draws the gray "Information" heading in its own steel-and-charcoal style rather than the
    // gold one.
    const int w = 300;
    const int h = 60;
    QImage image = newCanvas(w, h);
    QPainter p;
    beginPainting(p, image);
    // The text is centred at y = 29, one pixel above the middle, and limited to 240 pixels so the
    // rules have room.
    const QPainterPath letters = textPath(
        QStringLiteral("Information"), pixelFont(kSerif, 30, true), QPointF(w / 2.0, 29), w - 60);
    const QRectF box = letters.boundingRect();
    // The same letters are drawn first in white, 1.2 pixels lower, then in the dark gradient on
    // top, which leaves a light edge below each stroke.
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(255, 255, 255, 200));
    // The box used for the rules comes from the unshifted letters.
    p.drawPath(letters.translated(0, 1.2));
    QLinearGradient ink(0, box.top(), 0, box.bottom());
    ink.setColorAt(0, QColor(84, 90, 100));
    ink.setColorAt(1, QColor(36, 40, 48));
    p.setBrush(ink);
    p.drawPath(letters);
    // Each rule runs from 8 pixels beside the text to 6 pixels from the picture edge, fading to
    // clear towards the edge.
    for (const int side : {-1, 1}) {
        const qreal inner = side < 0 ? box.left() - 8 : box.right() + 8;
        const qreal outer = side < 0 ? 6 : w - 6;
        QLinearGradient steel(inner, 0, outer, 0);
        steel.setColorAt(0, QColor(70, 76, 86, 220));
        steel.setColorAt(1, QColor(70, 76, 86, 0));
        p.setPen(QPen(QBrush(steel), 1.2));
        p.drawLine(QPointF(inner, h / 2.0 - 1.5), QPointF(outer, h / 2.0 - 1.5));
        QLinearGradient shine(inner, 0, outer, 0);
        shine.setColorAt(0, QColor(255, 255, 255, 200));
        shine.setColorAt(1, QColor(255, 255, 255, 0));
        p.setPen(QPen(QBrush(shine), 1));
        p.drawLine(QPointF(inner, h / 2.0), QPointF(outer, h / 2.0));
    }
    p.end();
    return image;
}

} // namespace

// Draws one English window heading; everything is scaled from height, which addHeadings sets to
// 90.
QImage drawHeading(const QString& text, int width, int height, const QString& family,
                   bool withEmblem) {
    QImage image = newCanvas(width, height);
    QPainter p;
    beginPainting(p, image);
    // Example at height 90: text centre y 39.6, glyphs 41.4 pixels, emblem radius 21.6.
    const qreal textY = height * 0.44;
    qreal left = 12;
    const qreal emblemRadius = height * 0.24;
    // The emblem reserves its diameter plus 10 pixels on the left, so width 200 gives left = 12 +
    // 43.2 + 10 = 65.2.
    if (withEmblem)
        left += emblemRadius * 2 + 10;
    // The text is centred in the space left over and limited to its width; in that example the
    // centre x is 126.6 and the limit 122.8.
    const QPainterPath letters =
        textPath(text, pixelFont(family, height * 0.46, true),
                 QPointF((left + width - 12) / 2.0, textY), width - 12 - left);
    const QRectF box = letters.boundingRect();
    // The emblem is placed against the actual left edge of the text, not at the start of the
    // reserved space.
    if (withEmblem)
        drawInfoEmblem(p, QPointF(box.left() - 10 - emblemRadius, textY), emblemRadius);
    // The rule sits 0.12·height (10.8 pixels at 90) below the letters.
    const qreal ruleY = box.bottom() + height * 0.12;
    // The rule spans 0.62 of the text width on each side of the text centre, but never less than
    // 60 pixels each way.
    const qreal spread = std::max(box.width() * 0.62, 60.0);
    drawGoldRule(p, box.center().x() - spread, box.center().x() + spread, ruleY, 1.8, true);
    drawGoldLettering(p, letters, 1.6);
    p.end();
    return image;
}

// Registers the English headings, three titles per language and the gray heading; each name must
// be new to the sheet.
void addHeadings(ArtSheet& sheet) {
    for (const EnglishHeading& h : kEnglishHeadings) {
        sheet.add(QStringLiteral("GForm") + QLatin1String(h.word) + QLatin1Char('L'),
                  drawHeading(QString::fromLatin1(h.text), h.width, 90, kSerif, h.emblem),
                  Stored::Png);
    }
    // For each language the account, options and welcome titles are stored under GFormAcc1,
    // GFormOpt and GFormPass followed by the language code.
    for (const LanguageTitles& t : kLanguageTitles) {
        const QString family = QString::fromLatin1(t.family);
        const QString code = QString::fromLatin1(t.code);
        sheet.add(QStringLiteral("GFormAcc1") + code,
                  drawLanguageTitle(QString::fromUtf8(t.account), family), Stored::Png);
        sheet.add(QStringLiteral("GFormOpt") + code,
                  drawLanguageTitle(QString::fromUtf8(t.options), family), Stored::Png);
        // The "GFormPass" picture takes the welcome text.
        sheet.add(QStringLiteral("GFormPass") + code,
                  drawLanguageTitle(QString::fromUtf8(t.welcome), family), Stored::Png);
    }
    // The gray heading is registered under its own name, without the "GForm" prefix.
    sheet.add(QStringLiteral("CountInfo"), drawGrayInformation(), Stored::Png);
}

} // namespace varko::graph
