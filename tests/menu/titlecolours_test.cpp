/*
 * Checks title recolouring on single pixels for variants 1 to 7, including variant 2's test for
 * reddish pixels and alpha passing through unchanged. It also checks that a recoloured picture
 * keeps its transparent pixels and that NextTitleColour wraps from 7 back to 1.
 */
#include "titlecolours.h"

#include <gtest/gtest.h>

using namespace varko;

TEST(TitleColours, EachVariantOnSamplePixels) {
    struct Case {
        QRgb in;
        int variant;
        QRgb out;
    };
    // On the sample (200, 40, 30), variant 1 leaves the pixel alone, 4 swaps red and green, 6
    // swaps red and blue, and 3, 5 and 7 copy one channel into another. In the second variant-2
    // case, G' = 4 + Round(0.4 * 196) = 82.
    const Case cases[] = {
        {qRgb(200, 40, 30), 1, qRgb(200, 40, 30)},
        // Orange: B' = Round(0.7 * 30) = 21, G' = 21 + Round(0.4 * 179) = 93.
        {qRgb(200, 40, 30), 2, qRgb(200, 93, 21)},
        // Half to even: 0.7 * 5 = 3.5 gives 4.
        {qRgb(200, 5, 15), 2, qRgb(200, 82, 4)},
        // Not reddish: left alone.
        {qRgb(100, 150, 50), 2, qRgb(100, 150, 50)},
        {qRgb(200, 200, 30), 2, qRgb(200, 200, 30)},
        {qRgb(200, 40, 30), 3, qRgb(200, 200, 30)},
        {qRgb(200, 40, 30), 4, qRgb(40, 200, 30)},
        {qRgb(200, 40, 30), 5, qRgb(30, 200, 200)},
        {qRgb(200, 40, 30), 6, qRgb(30, 40, 200)},
        {qRgb(200, 40, 30), 7, qRgb(200, 40, 200)},
        {qRgba(200, 40, 30, 90), 4, qRgba(40, 200, 30, 90)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.variant);
        EXPECT_EQ(RecolourTitlePixel(c.in, c.variant), c.out);
    }
}

TEST(TitleColours, WholePictureKeepsTransparencyAndClickCycles) {
    QImage picture(2, 1, QImage::Format_ARGB32);
    picture.setPixel(0, 0, qRgba(200, 40, 30, 255));
    // This pixel is fully transparent; only its alpha is checked after recolouring.
    picture.setPixel(1, 0, qRgba(0, 0, 0, 0));
    const QImage green = RecolourTitle(picture, 4);
    EXPECT_EQ(green.pixel(0, 0), qRgba(40, 200, 30, 255));
    EXPECT_EQ(qAlpha(green.pixel(1, 0)), 0);
    EXPECT_EQ(NextTitleColour(6), 7);
    // Variant 7 is the last, so the next click goes back to variant 1.
    EXPECT_EQ(NextTitleColour(7), 1);
}
