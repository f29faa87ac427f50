/*
 * Checks the button helpers and the TQelCardsButton widget: which picture and end width a height
 * selects, how each colour style recolours one pixel of artwork, which text colour the button
 * shows for mouse-over and disabled states, and what its rendered body looks like. Painted checks
 * render the widget into a QImage and sample single pixels, so no window has to be shown.
 */
#include "buttonstyle.h"
#include "tqelcardsbutton.h"

#include <QApplication>
#include <QEnterEvent>
#include <QImage>

#include <gtest/gtest.h>

using namespace varko;

// The picture class changes between 45 and 46 and again between 30 and 36, so these rows sit on
// both sides of each step; 24 still uses the smallest class.
TEST(ButtonStyle, PictureClassAndEndWidthByHeight) {
    struct Row {
        int height;
        const char* left;
        int end;
    };
    const Row rows[] = {{30, "R29_L", 8},  {24, "R29_L", 6},  {36, "R44_L", 10},
                        {45, "R44_L", 13}, {46, "R59_L", 13}, {60, "R59_L", 17}};
    for (const Row& r : rows) {
        EXPECT_EQ(ButtonPictureName(r.height, 'L', false), QLatin1String(r.left)) << r.height;
        EXPECT_EQ(ButtonEndWidth(r.height), r.end) << r.height;
    }
    // A true last argument turns the R prefix into Q, and the character passed in becomes the
    // suffix; 36 keeps the same class 44 as with 'L'.
    EXPECT_EQ(ButtonPictureName(36, '2', true), QStringLiteral("Q44_2"));
}

TEST(ButtonStyle, RecolouringByStyle) {
    // Red 200, green 40 and blue 10 are all different, so each row shows which channel moved
    // where: green swaps red and green, navy swaps red and blue, yellow copies red into green, and
    // violet copies red into blue.
    const QRgb artwork = qRgb(200, 40, 10);
    struct Row {
        TColorSB style;
        QRgb expected;
    };
    const Row rows[] = {
        {TColorSB::DRed, qRgb(200, 40, 10)},
        {TColorSB::DGreen, qRgb(40, 200, 10)},
        {TColorSB::DBlue, qRgb(10, 200, 200)},
        {TColorSB::DNavy, qRgb(10, 40, 200)},
        {TColorSB::DYellow, qRgb(200, 200, 10)},
        {TColorSB::DViolet, qRgb(200, 40, 200)},
        // B' = Round(0.7 x 10) = 7; G' = 7 + Round(0.4 x 193) = 84
        {TColorSB::DOrang, qRgb(200, 84, 7)},
        {TColorSB::DCards, qRgb(140, 0, 200)},
    };
    for (const Row& r : rows)
        EXPECT_EQ(RecolourPixel(artwork, r.style, 0, false), r.expected) << int(r.style);
    // Orange leaves pixels that are not reddish as they are.
    EXPECT_EQ(RecolourPixel(qRgb(50, 90, 20), TColorSB::DOrang, 0, false), qRgb(50, 90, 20));
    // Lightening halves each channel's distance to white (half-even rounding).
    EXPECT_EQ(RecolourPixel(qRgb(200, 41, 0), TColorSB::DRed, 50, false), qRgb(228, 148, 128));
    // With the new buttons only pixels near pure red change.
    EXPECT_EQ(RecolourPixel(qRgb(90, 90, 90), TColorSB::DCards, 50, true), qRgb(90, 90, 90));
    // A near-pure red pixel does change under the new buttons, so the check above is not passing
    // only because nothing changes at all.
    EXPECT_NE(RecolourPixel(qRgb(230, 10, 10), TColorSB::DCards, 0, true), qRgb(230, 10, 10));
}

TEST(CardsButton, TextColoursFollowTheMouseAndTheDisabledState) {
    // The order matters: the mouse colour is expected only after the enter event sets mouseInPos,
    // and the grey only while the button is disabled and GrayDis is on.
    TQelCardsButton button(QStringLiteral("Ok"));
    button.setTextColour(Qt::white);
    button.setColorMouse(Qt::yellow);
    EXPECT_EQ(button.currentTextColour(), QColor(Qt::white));
    button.setLightFont(true);
    QEnterEvent enter(QPointF(5, 5), QPointF(5, 5), QPointF(5, 5));
    QApplication::sendEvent(&button, &enter);
    EXPECT_TRUE(button.mouseInPos());
    EXPECT_EQ(button.currentTextColour(), QColor(Qt::yellow));
    button.setEnabled(false);
    EXPECT_EQ(button.currentTextColour(), QColor(0xC0, 0xC0, 0xC0));
    button.setGrayDis(false);
    // The pointer never left, so with GrayDis off the disabled button falls back to the mouse
    // colour and not to white.
    EXPECT_EQ(button.currentTextColour(), QColor(Qt::yellow)) << "no grey without GrayDis";
    // Choosing a height class through setHeightSB sets the widget's height to that class.
    button.setHeightSB(THeightSB::D45);
    EXPECT_EQ(button.height(), 45);
    // Painting at an exact and at an odd height leaves no hole in the middle.
    for (int h : {45, 36}) {
        // The fixed height and the size are set together, so the rendered size is exactly 120 by
        // h.
        button.setFixedHeight(h);
        button.resize(120, h);
        QImage shot(button.size(), QImage::Format_ARGB32_Premultiplied);
        shot.fill(Qt::transparent);
        button.render(&shot);
        // Over a transparent fill, high alpha at the centre means the middle section was painted
        // there.
        EXPECT_GT(qAlpha(shot.pixel(60, h / 2)), 200) << h;
    }
}

// A disabled button's body is grey, plainly apart from the same button enabled, in every colour
// and at the exact and the stretched heights.
TEST(CardsButton, ADisabledButtonIsGreyInEveryStyle) {
    // Every style with both values of nata at two heights gives 32 buttons, each checked on its
    // own.
    const TColorSB styles[] = {TColorSB::DRed,   TColorSB::DGreen,  TColorSB::DBlue,
                               TColorSB::DNavy,  TColorSB::DYellow, TColorSB::DViolet,
                               TColorSB::DOrang, TColorSB::DCards};
    // Renders over black and samples the centre column at a third of the height, so a part left
    // unpainted would read as black.
    auto body = [](TQelCardsButton& button) {
        QImage shot(button.size(), QImage::Format_ARGB32_Premultiplied);
        shot.fill(Qt::black);
        button.render(&shot);
        return QColor(shot.pixel(button.width() / 2, button.height() / 3));
    };
    for (TColorSB style : styles)
        for (bool nata : {false, true})
            for (int h : {30, 36}) {
                TQelCardsButton button;
                button.setColorSB(style);
                button.setNata(nata);
                button.setFixedHeight(h);
                button.resize(120, h);
                const QColor enabled = body(button);
                button.setEnabled(false);
                const QColor disabled = body(button);
                const auto where = ::testing::Message()
                                   << "style " << int(style) << " nata " << nata << " h " << h;
                // Zero saturation means a pure grey, and a value of at most 127 keeps it on the
                // dark side.
                EXPECT_EQ(disabled.saturation(), 0) << where;
                EXPECT_LE(disabled.value(), 127) << where;
                // The channel differences are summed; for example, enabled (200,40,10) against
                // disabled (90,90,90) gives 110 + 50 + 80 = 240.
                const int apart = std::abs(enabled.red() - disabled.red()) +
                                  std::abs(enabled.green() - disabled.green()) +
                                  std::abs(enabled.blue() - disabled.blue());
                EXPECT_GT(apart, 90) << where;
                button.setEnabled(true);
                // Enabling the button again gives back exactly the first colour, so the disabled
                // look does not stay behind.
                EXPECT_EQ(body(button), enabled) << where;
            }
}
