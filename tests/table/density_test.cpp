// On a high-density screen every picture the store makes has the screen's pixels: cards drawn
// for them, not 1x pictures blown up.

#include "cardpicturestore.h"
#include "handpicture.h"
#include "nameplate.h"

#include <QPainter>
#include <gtest/gtest.h>

namespace varko {
namespace {

class Density : public testing::Test {
  protected:
    void SetUp() override {
#ifndef VARKO_HAVE_OWN_ART
        GTEST_SKIP() << "the program's artwork is not built";
#endif
    }
    static CardPictureStore& load(CardPictureStore& store, int windowSize, qreal ratio) {
        store.setScale(TableScale::forWindowSize(windowSize));
        store.setDevicePixelRatio(ratio);
        PictureSettings settings;
        store.LoadFaces(settings);
        store.LoadBackground(settings);
        return store;
    }
};

// Share of the 2 x 2 blocks that are not one colour: none in a nearest-neighbour blow-up.
double mixedBlocks(const QImage& picture) {
    const QImage image = picture.convertToFormat(QImage::Format_ARGB32);
    int mixed = 0, blocks = 0;
    for (int y = 0; y + 1 < image.height(); y += 2) {
        for (int x = 0; x + 1 < image.width(); x += 2) {
            const QRgb c = image.pixel(x, y);
            mixed += c != image.pixel(x + 1, y) || c != image.pixel(x, y + 1) ||
                     c != image.pixel(x + 1, y + 1);
            ++blocks;
        }
    }
    return double(mixed) / blocks;
}

// Mean difference of the colour channels, 0..255.
double meanDifference(const QImage& a, const QImage& b) {
    const QImage x = a.convertToFormat(QImage::Format_ARGB32);
    const QImage y = b.convertToFormat(QImage::Format_ARGB32);
    double sum = 0;
    for (int row = 0; row < x.height(); ++row) {
        for (int col = 0; col < x.width(); ++col) {
            const QRgb p = x.pixel(col, row), q = y.pixel(col, row);
            sum += std::abs(qRed(p) - qRed(q)) + std::abs(qGreen(p) - qGreen(q)) +
                   std::abs(qBlue(p) - qBlue(q)) + std::abs(qAlpha(p) - qAlpha(q));
        }
    }
    return sum / (4.0 * x.width() * x.height());
}

TEST_F(Density, CardsAtScaleTwoAreDrawnWithTwiceThePixels) {
    const CardCode queen = CardCode(Rank::Queen, Suit::Spades);
    for (int windowSize : {kWindowSmall, kWindowAverage1, kWindowLarge}) {
        for (CardCode code : {queen, CardCode(Rank::Seven, Suit::Hearts), kBackCode}) {
            SCOPED_TRACE(testing::Message()
                         << "window size " << windowSize << " card " << int(quint8(code.rank))
                         << "/" << int(quint8(code.suit)));
            CardPictureStore one, two;
            const QImage single = load(one, windowSize, 1).CellPicture(code);
            const QImage dense = load(two, windowSize, 2).CellPicture(code);
            ASSERT_FALSE(single.isNull());
            EXPECT_EQ(dense.size(), single.size() * 2);
            EXPECT_EQ(dense.devicePixelRatio(), 2);
            // Laid out like the single picture ...
            EXPECT_EQ(dense.deviceIndependentSize(), QSizeF(single.size()));
            // ... showing the same card ...
            const QImage back =
                dense.scaled(single.size(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
            EXPECT_LT(meanDifference(back, single), 12);
            // ... with detail of its own where a blow-up would repeat each pixel.
            EXPECT_EQ(mixedBlocks(single.scaled(dense.size())), 0);
            EXPECT_GT(mixedBlocks(dense), 0.03);
        }
    }
}

// A place takes the cloth behind it from the same spot of the table at any density.
TEST_F(Density, PlacesShowTheClothBehindThem) {
    CardPictureStore one, two;
    load(one, kWindowAverage1, 1);
    load(two, kWindowAverage1, 2);
    const QRect place(230, 500, 546, 125);
    HandPicture single, dense;
    single.place(place, one);
    dense.place(place, two);
    single.draw(one, std::array<CardCode, 1>{CardCode(Rank::Ace, Suit::Hearts)}, 1, true);
    dense.draw(two, std::array<CardCode, 1>{CardCode(Rank::Ace, Suit::Hearts)}, 1, true);
    ASSERT_EQ(dense.image().size(), place.size() * 2);
    EXPECT_EQ(dense.area(), QRect(QPoint(0, 0), place.size()));
    const QImage back =
        dense.image().scaled(place.size(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    EXPECT_LT(meanDifference(back, single.image()), 8);
}

// Plates are stretched decorations with text on them: both at the screen's pixels.
TEST_F(Density, PlatesAreDrawnAtTheScreensPixels) {
    CardPictureStore one, two;
    load(one, kWindowSmall, 1);
    load(two, kWindowSmall, 2);
    NamePlate single, dense;
    single.place(QRect(300, 355, 160, 20), one);
    dense.place(QRect(300, 355, 160, 20), two);
    single.ShowSay(one, QStringLiteral("Ivana"), 'y');
    dense.ShowSay(two, QStringLiteral("Ivana"), 'y');
    ASSERT_EQ(dense.image().size(), QSize(320, 40));
    const QImage back =
        dense.image().scaled(QSize(160, 20), Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    EXPECT_LT(meanDifference(back, single.image()), 20);
    EXPECT_GT(mixedBlocks(dense.image()), 0.05);
}

} // namespace
} // namespace varko
