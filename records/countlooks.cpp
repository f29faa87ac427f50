/*
 * Chooses and draws the general count window's layout for each of its four designs. CountLookOf
 * maps a design to one of four constant layouts. ShownCountDesign demotes the purple and concise
 * designs to gray aristocratic when the library pictures they are built from are missing.
 * PaintCountBand then draws the chosen design's backdrop or heading, a red rule under the gray
 * bands, and the account badge with its lamp at the layout's badge position.
 */
#include "countlooks.h"

#include "cardpicturestore.h"
#include "tabletext.h"
#include "windowgraphics.h"

#include <QPainter>

namespace varko {

namespace {

// The three gray layouts share this emblem size; the purple one has its own square size.
constexpr QSize kGrayEmblem(60, 75);
constexpr QSize kPurpleEmblem(70, 70);
// Each frame of the purple icon strip is a 48-pixel square, drawn at this point of the band.
constexpr int kIconSize = 48;
constexpr QPoint kIconAt(9, 22);
const QColor kRule(255, 0, 0);

// Names in the window-graphics library; ShownCountDesign checks the first two and the concise
// heading before it lets a design be shown.
const QString kBackdrop = QStringLiteral("GFormCount");
const QString kIconStrip = QStringLiteral("GIcon48COunt");
const QString kConciseHeading = QStringLiteral("CountInfo");
const QString kLetteredHeading = QStringLiteral("GFormCountL");

// Fields in CountLook order: client and band heights, heading top and left, label left, seven
// label and value tops, OK top, counter left and top, emblem top, emblem lefts, emblem size, and
// the account badge's left and top.
constexpr CountLook kPurple{
    500,
    64,
    120,
    5,
    55,
    {158, 180, 219, 248, 279, 309, 339}, // label tops
    {155, 185, 215, 245, 275, 305, 335}, // value tops
    465,
    115,
    370,
    380,
    {10, 245},
    kPurpleEmblem,
    270,
    22,
};

constexpr CountLook kConcise{
    510,
    60,
    120,
    10,
    63,
    {155, 180, 220, 245, 270, 295, 320}, // label tops
    {152, 181, 217, 242, 267, 292, 317}, // value tops
    475,
    112,
    330,
    350,
    {50, 215},
    kGrayEmblem,
    23,
    0,
};

// Also the layout for any design value CountLookOf does not list.
constexpr CountLook kAristocratic{
    525,
    64,
    135,
    10,
    63,
    {170, 195, 235, 260, 285, 310, 335}, // label tops
    {167, 196, 232, 257, 282, 307, 332}, // value tops
    490,
    112,
    345,
    365,
    {50, 215},
    kGrayEmblem,
    25,
    7,
};

// The ribbons band is the tallest at 100, so its rows start lowest; the badge sits at the far
// left, clear of the ribbon that starts at x 50.
constexpr CountLook kRibbons{
    560,
    100,
    170,
    10,
    63,
    {205, 230, 270, 295, 320, 345, 370}, // label tops
    {202, 231, 267, 292, 317, 342, 367}, // value tops
    525,
    112,
    380,
    400,
    {50, 215},
    kGrayEmblem,
    0,
    25,
};

// State 3 and state 2 each have a lamp of their own; 1 and any other value take the third.
QString lampName(int accountState) {
    switch (accountState) {
    case 3:
        return QStringLiteral("LampG24");
    case 2:
        return QStringLiteral("LampY24");
    default:
        return QStringLiteral("LampR24");
    }
}

// The cap is centred on the band: a 300-wide cap on a 500-wide band starts at x 100. band.info is
// written over it even when the cap picture is missing.
void paintCap(QPainter& p, int width, const CountBand& band, const CardPictureStore& pictures) {
    const QImage& cap = pictures.Decorations().picture(WindowLook::CapPictureName(300));
    if (!cap.isNull())
        p.drawImage((width - cap.width()) / 2, 0, cap);
    const FontRoles& fonts = pictures.Fonts();
    const QFont big = fonts.font(FontRole::Serif, fonts.FontSize(40, FontRole::Serif), true);
    p.setFont(big);
    DrawShadowedText(p, QRect(0, 10, width, QFontMetrics(big).height()),
                     Qt::AlignHCenter | Qt::AlignTop, band.info, Qt::yellow);
}

// The ribbon always starts at x 50. With the lettered heading present, band.info is not written at
// all.
void paintRibbon(QPainter& p, const CountBand& band, const WindowGraphics& graphics,
                 const CardPictureStore& pictures) {
    constexpr int left = 50;
    const QImage& ribbon = pictures.Decorations().picture(WindowLook::RibbonPictureName(200, 100));
    if (!ribbon.isNull())
        p.drawImage(left, 0, ribbon);
    const QImage& heading = graphics.png(kLetteredHeading);
    if (!heading.isNull()) {
        p.drawImage(left, -7, heading);
        return;
    }
    // Without the library the ribbon carries the cap's word.
    const FontRoles& fonts = pictures.Fonts();
    p.setFont(fonts.font(FontRole::Serif, fonts.FontSize(28, FontRole::Serif), true));
    DrawShadowedText(p, QRect(left, 8, 200, 50), Qt::AlignCenter, band.info, Qt::white);
}

} // namespace

// GrayAristocratic leaves the switch to share the final return, so out-of-range values land there
// too.
const CountLook& CountLookOf(WindowDesign design) {
    switch (design) {
    case WindowDesign::Purple:
        return kPurple;
    case WindowDesign::GrayConcise:
        return kConcise;
    case WindowDesign::GrayRibbons:
        return kRibbons;
    case WindowDesign::GrayAristocratic:
        break;
    }
    return kAristocratic;
}

// Ribbons and aristocratic are never demoted: they draw the program's own pictures or fall back to
// text.
WindowDesign ShownCountDesign(WindowDesign wanted, const WindowGraphics& graphics) {
    const bool missing =
        (wanted == WindowDesign::Purple &&
         (graphics.jpeg(kBackdrop).isNull() || graphics.png(kIconStrip).isNull())) ||
        (wanted == WindowDesign::GrayConcise && graphics.png(kConciseHeading).isNull());
    return missing ? WindowDesign::GrayAristocratic : wanted;
}

// An empty right name means no right emblem. Example: a computer game in the purple design gives
// "GifC" and "GifF". A value outside the enum gives two empty names.
std::array<QString, 2> CountEmblemNames(CountGame game, bool purple) {
    const QString prefix = purple ? QStringLiteral("Gif") : QStringLiteral("GClub");
    switch (game) {
    case CountGame::Computer:
        return {prefix + u'C', prefix + u'F'};
    case CountGame::RatedOnline:
        return {prefix + u'A', prefix + u'B'};
    case CountGame::Tournament:
        return {prefix + u'E', QString()};
    case CountGame::Lan:
        return {prefix + u'G', QString()};
    }
    return {};
}

void PaintCountBand(QPainter& p, const CountBand& band, int width, const WindowGraphics& graphics,
                    const CardPictureStore& pictures) {
    const CountLook& look = CountLookOf(band.design);
    switch (band.design) {
    case WindowDesign::Purple: {
        // The backdrop is stretched over the whole client height, not just the band, so the rows
        // are drawn on it.
        p.drawImage(QRect(0, 0, width, look.clientHeight), graphics.jpeg(kBackdrop));
        const QImage& strip = graphics.png(kIconStrip);
        // The guard keeps the modulo off zero when the strip is missing or narrower than a frame.
        // Example: a 480-wide strip has 10 frames, and iconFrame 23 shows frame 3, taken from x
        // 144.
        const int frames = strip.width() / kIconSize;
        if (frames > 0)
            p.drawImage(kIconAt, strip,
                        QRect((band.iconFrame % frames) * kIconSize, 0, kIconSize, kIconSize));
        // The lettered heading between the icon and the badge, as in the other purple windows.
        const QImage& heading = graphics.png(kLetteredHeading);
        // With the purple layout the box runs from x 66 (9 + 48 + 9) and is 270 − 48 − 27 = 195
        // wide. That ends it at x 261, 9 short of the badge at 270.
        const QRect between(kIconAt.x() + kIconSize + 9, 6, look.accountLeft - kIconSize - 27, 80);
        if (!heading.isNull()) {
            // The heading is shrunk or grown to fit the box with its proportions kept, then
            // centred by lining up the two centres.
            const QImage shown =
                heading.scaled(between.size(), Qt::KeepAspectRatio, Qt::SmoothTransformation);
            p.drawImage(between.center() - shown.rect().center(), shown);
        }
        break;
    }
    case WindowDesign::GrayConcise: {
        // Flush right, so that the lettering clears the badge at the band's left.
        const QImage& heading = graphics.png(kConciseHeading);
        // Centred vertically in the band: a 40-high heading in the 60-high concise band is drawn
        // at y 10.
        p.drawImage(width - heading.width(), (look.bandHeight - heading.height()) / 2, heading);
        break;
    }
    case WindowDesign::GrayAristocratic:
        paintCap(p, width, band, pictures);
        break;
    case WindowDesign::GrayRibbons:
        paintRibbon(p, band, graphics, pictures);
        break;
    }
    // A 2-pixel rule just below the band; the purple backdrop has none.
    if (band.design != WindowDesign::Purple)
        p.fillRect(QRect(0, look.bandHeight, width, 2), kRule);

    const PictureCache& own = pictures.Decorations();
    const QPoint badge(look.accountLeft, look.accountTop);
    // The lamp sits 24 pixels right of the badge's left edge.
    p.drawImage(badge, own.picture(QStringLiteral("Account48")));
    p.drawImage(badge + QPoint(24, 0), own.picture(lampName(band.accountState)));
}

} // namespace varko
