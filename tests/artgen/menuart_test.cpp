// The menu screen's decorations: sizes, animation strips, the red emblem the program recolours,
// the lights on the scrolls and the medallion icons.

#include "scrolllights.h"

#include <QImage>
#include <QString>

#include <gtest/gtest.h>

#include <algorithm>

namespace {

QImage load(const QString& name) {
    return QImage(":/res/" + name).convertToFormat(QImage::Format_ARGB32);
}

const char* const kIcons[] = {"IconWorldTop", "IconStatistics", "IconTournament", "IconNews",
                              "IconChat",     "IconRadio",      "IconHome",       "IconGames",
                              "IconSupport",  "IconDownload",   "IconLink"};

TEST(MenuArt, PicturesLoadAtTheirSizes) {
    struct Expected {
        const char* name;
        int width;
        int height;
    };
    const Expected fixed[] = {{"MenuTitle", 600, 180},     {"SvLeft", 200, 400},
                              {"SvRight", 200, 400},       {"GifMenu1", 16 * 160, 200},
                              {"GifMenu2", 16 * 160, 200}, {"GifMenu1Still", 160, 200},
                              {"GifMenu2Still", 160, 200}};
    for (const Expected& e : fixed) {
        const QImage image = load(QString::fromLatin1(e.name));
        ASSERT_FALSE(image.isNull()) << e.name;
        EXPECT_EQ(image.size(), QSize(e.width, e.height)) << e.name;
    }
    for (const char* icon : kIcons)
        EXPECT_EQ(load(QString::fromLatin1(icon)).size(), QSize(96, 96)) << icon;
}

// The player cuts a strip into frames the size of its still picture; each frame must move on
// from the one before, and the last must not repeat the first, or the loop would stutter.
TEST(MenuArt, AnimationsAreWholeFramesThatMove) {
    for (const char* name : {"GifMenu1", "GifMenu2"}) {
        const QImage strip = load(QString::fromLatin1(name));
        const QSize frame = load(QString::fromLatin1(name) + "Still").size();
        ASSERT_FALSE(frame.isEmpty()) << name;
        EXPECT_EQ(strip.height(), frame.height()) << name;
        ASSERT_EQ(strip.width() % frame.width(), 0) << name;
        const int count = strip.width() / frame.width();
        EXPECT_GE(count, 2) << name;
        for (int f = 0; f < count; ++f) {
            const QImage a = strip.copy(f * frame.width(), 0, frame.width(), frame.height());
            const int next = (f + 1) % count;
            const QImage b = strip.copy(next * frame.width(), 0, frame.width(), frame.height());
            EXPECT_NE(a, b) << name << " frames " << f << " and " << next;
        }
    }
}

// The seven colour variants are made by swapping channels, so the emblem may hold only reds,
// greys and black: wherever green or blue outweighs red, a variant would show a stray hue.
TEST(MenuArt, TitleEmblemIsRedArtwork) {
    const QImage title = load(QStringLiteral("MenuTitle"));
    const int tolerance = 6;
    int drawn = 0, reddish = 0;
    for (int y = 0; y < title.height(); ++y)
        for (int x = 0; x < title.width(); ++x) {
            const QRgb px = title.pixel(x, y);
            if (qAlpha(px) == 0)
                continue;
            ++drawn;
            ASSERT_LE(qGreen(px), qRed(px) + tolerance) << x << "," << y;
            ASSERT_LE(qBlue(px), qRed(px) + tolerance) << x << "," << y;
            if (qRed(px) > std::max(qGreen(px), qBlue(px)) + 60)
                ++reddish;
        }
    // Not a blank or grey picture either: it must have a body of red to recolour.
    EXPECT_GT(drawn, title.width() * title.height() / 8);
    EXPECT_GT(reddish, drawn / 3);
}

// The lights are drawn over the scrolls by the program: every one must sit on the scroll, not
// on the transparent cloth around it, and both scrolls share the set, mirrored.
TEST(MenuArt, ScrollLightsSitOnBothScrolls) {
    const QImage left = load(QStringLiteral("SvLeft"));
    const QImage right = load(QStringLiteral("SvRight"));
    ASSERT_FALSE(left.isNull());
    ASSERT_FALSE(right.isNull());
    const qreal scale = left.width() / varko::kScrollBaseSize.width();
    EXPECT_EQ(left.height(), qRound(varko::kScrollBaseSize.height() * scale));
    for (const QPointF& light : varko::kScrollLights) {
        const QPoint onLeft = (light * scale).toPoint();
        const QPointF mirror(varko::kScrollBaseSize.width() - light.x(), light.y());
        const QPoint onRight = (mirror * scale).toPoint();
        EXPECT_GT(qAlpha(left.pixel(onLeft)), 200) << light.x() << "," << light.y();
        EXPECT_GT(qAlpha(right.pixel(onRight)), 200) << light.x() << "," << light.y();
        EXPECT_NE(std::find(varko::kScrollLights.begin(), varko::kScrollLights.end(), mirror),
                  varko::kScrollLights.end())
            << light.x() << "," << light.y();
    }
}

// The icons stand on whatever lies behind them: clear corners, a solid medallion.
TEST(MenuArt, IconsAreMedallionsOnClearGround) {
    for (const char* name : kIcons) {
        const QImage icon = load(QString::fromLatin1(name));
        ASSERT_FALSE(icon.isNull()) << name;
        for (QPoint corner : {QPoint(0, 0), QPoint(95, 0), QPoint(0, 95), QPoint(95, 95)})
            EXPECT_EQ(qAlpha(icon.pixel(corner)), 0) << name;
        for (QPoint inside : {QPoint(48, 48), QPoint(48, 8), QPoint(8, 48), QPoint(88, 48)})
            EXPECT_EQ(qAlpha(icon.pixel(inside)), 255) << name;
    }
}

} // namespace
