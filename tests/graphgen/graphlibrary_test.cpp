// The window-graphics library as the program opens it: every picture the purple windows look
// up is there, in the format and at the size they are drawn at.

#include "resourcelibrary.h"

#include <QColor>
#include <QImage>
#include <QImageReader>
#include <QString>

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <vector>

namespace {

using varko::LoadResourceJpeg;
using varko::LoadResourcePng;
using varko::OpenLibrary;
using varko::ResourceLibrary;

struct Expected {
    QString name;
    QSize size;
    bool jpeg;
    int frames; // frames side by side; 1 for a still picture
};

struct Backdrop {
    const char* word;
    int width;
    int height;
};

const Backdrop kBackdrops[] = {
    {"About", 420, 360}, {"Acc1", 500, 450}, {"Adv", 500, 400},     {"Chat", 560, 480},
    {"Count", 325, 500}, {"EndG", 500, 400}, {"History", 700, 500}, {"Opt", 500, 400},
    {"Pass", 400, 330},  {"Pw", 400, 330},   {"Radio", 500, 400},   {"ServerW", 450, 400},
    {"Speed", 340, 280}, {"Stat", 560, 480}, {"Thank", 500, 400},   {"TopTen", 500, 520},
    {"Tour", 640, 480},  {"Wait", 540, 70},  {"Link", 460, 200},    {"Stats", 760, 680},
};

const char* const kLanguageCodes[] = {"Eng", "Rus", "Deu", "Fra", "Spa", "Chi", "Ita", "Cze"};

QString s(const char* text) {
    return QString::fromLatin1(text);
}

std::vector<Expected> expectedPictures() {
    std::vector<Expected> all;
    for (const Backdrop& b : kBackdrops)
        all.push_back({"GForm" + s(b.word), QSize(b.width, b.height), true, 1});
    all.push_back({"BGLilu", QSize(1520, 1000), true, 1});
    for (const char* word : {"Chat", "Pw", "Radio", "ServerW", "Stat", "TopTen", "Tour", "Stats"})
        all.push_back({"GForm" + s(word) + "L", QSize(250, 90), false, 1});
    all.push_back({"GFormCountL", QSize(200, 90), false, 1});
    for (const char* code : kLanguageCodes)
        for (const char* title : {"GFormAcc1", "GFormOpt", "GFormPass"})
            all.push_back({s(title) + s(code), QSize(300, 60), false, 1});
    all.push_back({"CountInfo", QSize(300, 60), false, 1});
    const std::pair<const char*, int> icons[] = {
        {"", 10},        {"Acc", 10},  {"Adv", 10},  {"COunt", 60}, {"Chat", 10},
        {"History", 10}, {"Opt", 10},  {"Pass", 10}, {"Speed", 10}, {"Stat", 10},
        {"Thank", 10},   {"Tour", 10}, {"WT", 10},   {"EndG", 20}};
    for (const auto& [word, frames] : icons)
        all.push_back({"GIcon48" + s(word), QSize(48 * frames, 48), false, frames});
    all.push_back({"GTouch", QSize(3000, 100), false, 30});
    for (char letter = 'A'; letter <= 'G'; ++letter)
        all.push_back({"Gif" + QString(QLatin1Char(letter)), QSize(840, 70), false, 12});
    return all;
}

class GraphLibrary : public ::testing::Test {
  protected:
    static void SetUpTestSuite() {
        library = OpenLibrary(QStringLiteral("QelCGraph1.dll"), QStringLiteral(VARKO_GRAPH_DIR));
    }
    static void TearDownTestSuite() { library.reset(); }

    static QImage load(const Expected& e) {
        return e.jpeg ? LoadResourceJpeg(e.name, library.get())
                      : LoadResourcePng(e.name, library.get());
    }

    static std::unique_ptr<ResourceLibrary> library;
};

std::unique_ptr<ResourceLibrary> GraphLibrary::library;

TEST_F(GraphLibrary, EveryPictureIsStoredInItsFormatAtItsSize) {
    ASSERT_TRUE(library) << "no QelCGraph1.dll in " VARKO_GRAPH_DIR;
    for (const Expected& e : expectedPictures()) {
        SCOPED_TRACE(e.name.toStdString());
        QImageReader reader(library->path(e.name));
        EXPECT_EQ(reader.format(), e.jpeg ? QByteArray("jpeg") : QByteArray("png"));
        const QImage image = load(e);
        ASSERT_FALSE(image.isNull());
        EXPECT_EQ(image.size(), e.size);
    }
}

TEST_F(GraphLibrary, AnAbsentNameGivesANullImage) {
    ASSERT_TRUE(library);
    EXPECT_TRUE(LoadResourcePng(QStringLiteral("GFormNothing"), library.get()).isNull());
    // Names are case-sensitive: the counter's icon is spelt with a capital O.
    EXPECT_TRUE(LoadResourcePng(QStringLiteral("GIcon48Count"), library.get()).isNull());
}

// Each frame of an animation is drawn in its own place: a frame left empty means the strip was
// laid out with the wrong step. The click burst is the exception at its very end, where it has
// faded out, so it must fade rather than stop short.
TEST_F(GraphLibrary, EveryFrameOfAStripHoldsAPicture) {
    ASSERT_TRUE(library);
    for (const Expected& e : expectedPictures()) {
        if (e.frames == 1)
            continue;
        SCOPED_TRACE(e.name.toStdString());
        const QImage strip = load(e).convertToFormat(QImage::Format_ARGB32);
        const int w = strip.width() / e.frames;
        std::vector<long> cover(e.frames, 0);
        for (int f = 0; f < e.frames; ++f)
            for (int y = 0; y < strip.height(); ++y)
                for (int x = f * w; x < (f + 1) * w; ++x)
                    cover[f] += qAlpha(strip.pixel(x, y));
        const int needed = e.name == QLatin1String("GTouch") ? e.frames * 2 / 3 : e.frames;
        for (int f = 0; f < needed; ++f) {
            EXPECT_GT(cover[f], 255L * w * strip.height() / 50) << "frame " << f;
        }
        if (e.name == QLatin1String("GTouch")) {
            EXPECT_LT(cover.back() * 10, cover.front());
        }
    }
}

// Headings and titles lie over the backdrop's band: clear around the lettering, which must be
// there.
TEST_F(GraphLibrary, LetteredPicturesHaveClearCorners) {
    ASSERT_TRUE(library);
    for (const Expected& e : expectedPictures()) {
        if (e.jpeg || e.frames > 1)
            continue;
        SCOPED_TRACE(e.name.toStdString());
        const QImage image = load(e).convertToFormat(QImage::Format_ARGB32);
        const int r = image.width() - 1;
        const int b = image.height() - 1;
        for (QPoint at : {QPoint(0, 0), QPoint(r, 0), QPoint(0, b), QPoint(r, b)})
            EXPECT_EQ(qAlpha(image.pixel(at)), 0);
        int solid = 0;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x)
                solid += qAlpha(image.pixel(x, y)) > 128;
        EXPECT_GT(solid, image.width() * image.height() / 25) << "no lettering";
    }
}

double luminance(QRgb c) {
    auto channel = [](int v) {
        const double x = v / 255.0;
        return x <= 0.03928 ? x / 12.92 : std::pow((x + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * channel(qRed(c)) + 0.7152 * channel(qGreen(c)) + 0.0722 * channel(qBlue(c));
}

// The windows write their labels in gold (RGB 200,175,50) straight onto the backdrop body, so
// even the lightest patch of every body must leave that text clearly readable.
TEST_F(GraphLibrary, GoldTextStaysReadableOnEveryBackdropBody) {
    ASSERT_TRUE(library);
    const double text = luminance(qRgb(200, 175, 50));
    for (const Backdrop& b : kBackdrops) {
        SCOPED_TRACE(b.word);
        const QImage image = LoadResourceJpeg("GForm" + s(b.word), library.get());
        ASSERT_FALSE(image.isNull());
        const int top = b.height > 100 ? 110 : 10;
        const QRect body(12, top, b.width - 24, b.height - top - 12);
        // Patches of 10 x 10: single ornament pixels may be bright, patches may not.
        const QImage patches = image.copy(body).scaled(
            body.width() / 10, body.height() / 10, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
        double lightest = 0;
        for (int y = 0; y < patches.height(); ++y)
            for (int x = 0; x < patches.width(); ++x)
                lightest = std::max(lightest, luminance(patches.pixel(x, y)));
        EXPECT_GE((text + 0.05) / (lightest + 0.05), 4.5);
    }
}

} // namespace
