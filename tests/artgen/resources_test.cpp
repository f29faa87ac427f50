// The compiled-in pictures: every name the table looks up is there at the size it is drawn
// at, and the pictures keep the properties the drawing code relies on.

#include <QColor>
#include <QImage>
#include <QString>
#include <QTransform>

#include <gtest/gtest.h>

#include <utility>
#include <vector>

namespace {

// One picture the table must hold: its name under ":/res/" and the width and height in pixels it
// must load at.
struct Expected {
    QString name;
    int width;
    int height;
};

// Each suit prefix joined with each rank part gives one face's base name, 4 × 9 = 36 faces. For
// example, "Ch" + "2J" gives "Ch2J".
const char* const kSuitPrefixes[] = {"Ch", "Bu", "Kr", "Pi"};
const char* const kRankParts[] = {"06", "07", "08", "09", "10", "2J", "3Q", "4K", "5A"};
// The seven card backs. CardsAndBacksAreAllDifferent requires each to differ from every other back
// and face.
const char* const kBacks[] = {"Ob01Mo", "Ob02Tu", "Ob03We", "Ob04Th", "Ob05Fr", "Ob06Su", "Ob07Su"};
const char* const kSymbols[] = {"Cher", "Bubi", "Kres", "Piki"};
// Every set has digits 0 to 9. Only the sets at indices 1 to 7 also have an "M" caption, which is
// why the loops over captions start at 1.
const char* const kDigitSets[] = {"GBClock", "GRClock", "GAClock", "GGClock",
                                  "GYClock", "GVClock", "GLClock", "GNClock"};
// Each mark colour names two pictures: "GCard<mark>Sm" at the small card size and "GCard<mark>Bg"
// at the large one.
const char* const kMarks[] = {"Black", "Red", "Navy", "Green", "Yellow", "Violet", "Aqua", "Orang"};

// Turns a Latin-1 literal into a QString so that names can be joined with +.
QString s(const char* text) {
    return QString::fromLatin1(text);
}

// The order is suit-major: all nine ranks of "Ch" come before the first "Bu" face.
std::vector<QString> faceNames() {
    std::vector<QString> names;
    for (const char* suit : kSuitPrefixes)
        for (const char* rank : kRankParts)
            names.push_back(s(suit) + s(rank));
    return names;
}

// Collects every expected picture with its size. Variants follow fixed rules: "B" is the large
// picture, "@2x" doubles each side of its base, and "R" swaps width and height for a turned back.
// For example, a back at 69×94 gives "R" at 94×69, and "B@2x" at 292×396 is twice the 146×198 of
// "B".
std::vector<Expected> expectedPictures() {
    std::vector<Expected> all;
    for (const QString& face : faceNames()) {
        all.push_back({face, 69, 94});
        all.push_back({face + "B", 146, 198});
        all.push_back({face + "@2x", 138, 188});
        all.push_back({face + "B@2x", 292, 396});
    }
    for (const char* back : kBacks) {
        all.push_back({s(back), 69, 94});
        all.push_back({s(back) + "B", 146, 198});
        // "BR" and "RB" are both the large turned back at 198×146.
        // TurnedBacksAreTheUprightBacksTurned requires them to hold the same picture.
        all.push_back({s(back) + "R", 94, 69});
        all.push_back({s(back) + "BR", 198, 146});
        all.push_back({s(back) + "RB", 198, 146});
        all.push_back({s(back) + "@2x", 138, 188});
        all.push_back({s(back) + "R@2x", 188, 138});
        all.push_back({s(back) + "B@2x", 292, 396});
        all.push_back({s(back) + "RB@2x", 396, 292});
    }
    for (const char* symbol : kSymbols) {
        all.push_back({s(symbol), 20, 20});
        all.push_back({s(symbol) + "B", 60, 60});
    }
    // 8 sets × 10 digits gives 80 digit pictures, each 18×34.
    for (const char* set : kDigitSets)
        for (int d = 0; d <= 9; ++d)
            all.push_back({s(set) + QString::number(d), 18, 34});
    // Index 0, GBClock, is skipped because it has no "M" caption.
    for (int i = 1; i < 8; ++i)
        all.push_back({s(kDigitSets[i]) + "M", 60, 12});
    for (const char* plate : {"SPBlue", "SPGreen", "SPRed", "SPYellow", "SPFiolet"}) {
        all.push_back({s(plate), 160, 20});
        all.push_back({s(plate) + "B", 320, 40});
    }
    for (const char* mark : kMarks) {
        all.push_back({"GCard" + s(mark) + "Sm", 69, 94});
        all.push_back({"GCard" + s(mark) + "Bg", 146, 198});
    }
    // Pictures that belong to no family, each with its own size. The star strips, for example,
    // hold 8 frames of 32×32 side by side.
    const Expected fixed[] = {
        {"FonG", 760, 500},         {"FonGB", 1520, 1000},    {"TabloSm", 155, 95},
        {"TabloBg", 310, 190},      {"RamkaDBSm", 130, 70},   {"RamkaDBBg", 260, 140},
        {"RamkaERSm", 130, 90},     {"RamkaERBg", 260, 180},  {"GKolodaSmall", 59, 25},
        {"GKolodaSmallB", 118, 50}, {"GKolodaLarge", 60, 60}, {"GKolodaLargeB", 120, 120},
        {"Hand_Right", 60, 40},     {"ImageList3_1", 20, 30}, {"ImageList3Add_1", 30, 20},
        {"GTimerR", 40, 40},        {"GTimerY", 40, 40},      {"GClockBG", 115, 64},
        {"GBClockP", 6, 18},        {"GCard0Sm", 69, 94},     {"GCard0Bg", 146, 198},
        {"GKnockYSm", 69, 94},      {"GKnockNSm", 69, 94},    {"GKnockYBg", 146, 198},
        {"GKnockNBg", 146, 198},    {"CURARROW", 32, 32},     {"CURHAND", 32, 32},
        {"CURWAIT", 32, 32},        {"CUREDIT", 32, 32},      {"Intro", 760, 500},
        {"IntroB", 1520, 1000},     {"PngMenu1", 200, 150},   {"PngMenu2", 200, 150},
        {"AppIcon", 256, 256},      {"GCap300", 300, 64},     {"GSvitok", 315, 400},
        {"Account48", 48, 48},      {"LampR24", 24, 24},      {"LampY24", 24, 24},
        {"LampG24", 24, 24},        {"StarR0", 8 * 32, 32},   {"StarY0", 8 * 32, 32},
        {"StarG0", 8 * 32, 32},     {"GAcNoM", 200, 250},     {"GAcNoF", 200, 250},
        {"GAcFrame", 240, 290},     {"FaceMan16", 16, 16},    {"FaceWoman16", 16, 16},
        {"AdvBar1", 400, 80},       {"AdvButG", 120, 32},     {"Windows", 16, 16},
        {"Android", 16, 16},        {"GQels128", 128, 128}};
    all.insert(all.end(), std::begin(fixed), std::end(fixed));
    for (const char* lamp : {"GTourOn", "GTourOff"})
        all.push_back({s(lamp), 48, 48});
    for (const char* icon : {"GAcName1", "GAcName2", "GAcAbout", "GAcTelephone", "GAcEMail",
                             "GAcWebSite", "GAcSkype", "GAcOK", "GAcVK", "GAcTelegram",
                             "GAcFaceBook", "GAcTwitter", "GAcInstagramm", "GAcYouTube"})
        all.push_back({s(icon), 20, 20});
    // Animations hold their frames side by side.
    all.push_back({"GGenCount", 20 * 100, 90});
    // Each club emblem is a strip of 12 frames, each 60×75.
    for (const char* emblem : {"GClubA", "GClubB", "GClubC", "GClubE", "GClubF", "GClubG"})
        all.push_back({s(emblem), 12 * 60, 75});
    all.push_back({s("GTopTen"), 16 * 240, 120});
    for (const char* end : {"GEndBest", "GEndGood", "GEndBads"})
        all.push_back({s(end), 16 * 160, 120});
    all.push_back({s("GMedal"), 100, 100});
    // Place numbers are padded to two digits, giving "GPlace01" up to "GPlace10".
    for (int place = 1; place <= 10; ++place)
        all.push_back({QStringLiteral("GPlace%1").arg(place, 2, 10, QChar(u'0')), 100, 100});
    return all;
}

// Loads the picture in its stored format. Tests that read alpha or compare pixels convert to
// ARGB32 themselves.
QImage load(const QString& name) {
    return QImage(":/res/" + name);
}

// A missing picture stops the test at once, because its size would mean nothing. A wrong size is
// reported and the loop goes on.
TEST(ArtResources, EveryPictureLoadsAtItsSize) {
    for (const Expected& e : expectedPictures()) {
        const QImage image = load(e.name);
        ASSERT_FALSE(image.isNull()) << e.name.toStdString();
        EXPECT_EQ(image.size(), QSize(e.width, e.height)) << e.name.toStdString();
    }
}

// The counter's captions are drawn whole: nothing lit touches the canvas's left or right edge.
TEST(ArtResources, CounterCaptionsAreNotCutAtTheEnds) {
    // Uses the same 1 to 7 range as the "M" entries in expectedPictures.
    for (int i = 1; i < 8; ++i) {
        const QString name = s(kDigitSets[i]) + "M";
        const QImage caption = load(name).convertToFormat(QImage::Format_ARGB32);
        ASSERT_FALSE(caption.isNull()) << name.toStdString();
        // Only the first and last column of each row are read, and alpha below 40 counts as unlit.
        for (int y = 0; y < caption.height(); ++y)
            for (int x : {0, caption.width() - 1})
                EXPECT_LT(qAlpha(caption.pixel(x, y)), 40) << name.toStdString() << " at " << x;
    }
}

// The photo frame leaves the photo's window clear.
TEST(ArtResources, PhotoFrameIsClearWhereThePhotoLies) {
    // The three points run from near the top left, through the middle, to near the bottom right of
    // the 240×290 frame. Each must be fully transparent, while (10, 145) on the left border must
    // be fully opaque.
    const QImage frame = load("GAcFrame").convertToFormat(QImage::Format_ARGB32);
    for (QPoint at : {QPoint(21, 21), QPoint(120, 145), QPoint(218, 268)})
        EXPECT_EQ(qAlpha(frame.pixel(at)), 0) << at.x() << "," << at.y();
    EXPECT_EQ(qAlpha(frame.pixel(10, 145)), 255);
}

// Small card pictures are copied into opaque bitmaps, large ones are drawn over the cloth
// through their rounded transparent corners.
TEST(ArtResources, SmallCardsAreOpaqueAndLargeCardsHaveRoundCorners) {
    // The 36 faces followed by the 7 backs make 43 names, each checked at both sizes.
    std::vector<QString> cards = faceNames();
    for (const char* back : kBacks)
        cards.push_back(s(back));
    for (const QString& name : cards) {
        const QImage small = load(name).convertToFormat(QImage::Format_ARGB32);
        // The four corners and the centre of the 69×94 small picture must all be fully opaque.
        for (QPoint at :
             {QPoint(0, 0), QPoint(68, 0), QPoint(0, 93), QPoint(68, 93), QPoint(34, 47)})
            EXPECT_EQ(qAlpha(small.pixel(at)), 255) << name.toStdString();
        const QImage large = load(name + "B").convertToFormat(QImage::Format_ARGB32);
        // The corners of the 146×198 large picture must be fully transparent. The edge midpoints,
        // the centre and (16, 16) just inside the rounding must be fully opaque.
        for (QPoint at : {QPoint(0, 0), QPoint(145, 0), QPoint(0, 197), QPoint(145, 197)})
            EXPECT_EQ(qAlpha(large.pixel(at)), 0) << name.toStdString();
        for (QPoint at : {QPoint(73, 0), QPoint(0, 99), QPoint(73, 99), QPoint(16, 16)})
            EXPECT_EQ(qAlpha(large.pixel(at)), 255) << name.toStdString();
    }
}

// Every card must be told apart from every other, courts included, and every weekday has its
// own back.
TEST(ArtResources, CardsAndBacksAreAllDifferent) {
    std::vector<QString> names = faceNames();
    for (const char* back : kBacks)
        names.push_back(s(back));
    // Runs once for the small pictures (empty suffix) and once for the large "B" ones. Within one
    // size, 43 names give 903 pairs.
    for (const QString& suffix : {QString(), QString("B")}) {
        std::vector<QImage> images;
        for (const QString& name : names)
            images.push_back(load(name + suffix));
        // Each pair is compared once, with i always below j.
        for (size_t i = 0; i < names.size(); ++i)
            for (size_t j = i + 1; j < names.size(); ++j)
                EXPECT_NE(images[i], images[j]) << (names[i] + suffix).toStdString() << " "
                                                << (names[j] + suffix).toStdString();
    }
}

TEST(ArtResources, TurnedBacksAreTheUprightBacksTurned) {
    // Qt's y axis points down, so a positive 90-degree rotation turns the picture clockwise on
    // screen.
    const QTransform clockwise = QTransform().rotate(90);
    for (const char* back : kBacks) {
        const QString name = s(back);
        const QImage upright = load(name).convertToFormat(QImage::Format_ARGB32);
        const QImage large = load(name + "B").convertToFormat(QImage::Format_ARGB32);
        EXPECT_EQ(load(name + "R").convertToFormat(QImage::Format_ARGB32),
                  upright.transformed(clockwise))
            << name.toStdString();
        EXPECT_EQ(load(name + "BR").convertToFormat(QImage::Format_ARGB32),
                  large.transformed(clockwise))
            << name.toStdString();
        // Both names are loaded without conversion, so the two stored pictures themselves must
        // match.
        EXPECT_EQ(load(name + "RB"), load(name + "BR")) << name.toStdString();
    }
}

// The small symbols are keyed: whatever is not the symbol must be exactly the key colour.
TEST(ArtResources, SmallSuitSymbolsStandOnTheKeyColour) {
    // Converting to RGB32 makes every pixel opaque, so a key pixel reads exactly as qRgb(192, 192,
    // 192).
    const QRgb key = qRgb(192, 192, 192);
    for (const char* symbol : kSymbols) {
        const QImage image = load(s(symbol)).convertToFormat(QImage::Format_RGB32);
        // Reads the top row, the left column and the right column of the 20×20 symbol. The centre
        // (10, 10) must then differ from the key.
        for (int i = 0; i < 20; ++i) {
            EXPECT_EQ(image.pixel(i, 0), key) << symbol;
            EXPECT_EQ(image.pixel(0, i), key) << symbol;
            EXPECT_EQ(image.pixel(19, i), key) << symbol;
        }
        EXPECT_NE(image.pixel(10, 10), key) << symbol;
    }
}

// Texts are written into the score board's four fields, so each field must be a light area at
// exactly its place, with the darker board around it.
TEST(ArtResources, ScoreBoardFieldsLieWhereTheNumbersAreWritten) {
    // Field rectangles in the small board's coordinates: one wide field on top and three side by
    // side below it.
    const QRect fields[] = {QRect(15, 15, 125, 31), QRect(15, 50, 35, 31), QRect(55, 50, 45, 31),
                            QRect(105, 50, 35, 31)};
    const QPoint board[] = {QPoint(8, 30), QPoint(52, 65), QPoint(102, 65), QPoint(77, 48),
                            QPoint(77, 88)};
    // The large board is the small one doubled, so every point is scaled by the factor. For
    // example, the centre of QRect(15, 15, 125, 31) is (77, 30) on "TabloSm" and (154, 60) on
    // "TabloBg".
    for (const auto& [name, factor] : {std::pair{"TabloSm", 1}, std::pair{"TabloBg", 2}}) {
        const QImage image = load(s(name));
        for (const QRect& f : fields) {
            // Three points per field, 3 pixels inside two opposite corners plus the centre, must
            // each have a grey level above 200.
            for (QPoint at :
                 {f.topLeft() + QPoint(3, 3), f.center(), f.bottomRight() - QPoint(3, 3)})
                EXPECT_GT(qGray(image.pixel(at * factor)), 200)
                    << name << " field " << f.x() << "," << f.y();
        }
        // Points between and around the fields, such as (8, 30) left of the top field, must have a
        // grey level below 120.
        for (QPoint at : board)
            EXPECT_LT(qGray(image.pixel(at * factor)), 120)
                << name << " board " << at.x() << "," << at.y();
    }
}

} // namespace
