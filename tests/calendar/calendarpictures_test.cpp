// The calendar pictures drawn from the library built beside the program.

#include "calendarpictures.h"
#include "calendartexts.h"
#include "resourcelibrary.h"

#include <QGuiApplication>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace varko;
using namespace varko::calendar;

namespace {

// The folder of the built program, given at compile time; the library is opened from there.
const QString kLibraryFolder = QStringLiteral(VARKO_APP_DIR);

// Pixels of the day number's band that are clearly red.
int redPixels(const QImage& picture) {
    // Scans rows 20 to 39 across the full width; each pixel with red above 150 and green and blue
    // below 90 adds one.
    int red = 0;
    for (int y = 20; y < 40; ++y)
        for (int x = 0; x < picture.width(); ++x) {
            const QColor c = picture.pixelColor(x, y);
            red += c.red() > 150 && c.green() < 90 && c.blue() < 90;
        }
    return red;
}

} // namespace

TEST(CalendarLibrary, HoldsEveryPictureTheCalendarAsksFor) {
    const auto library = OpenLibrary(kCalendarLibrary, kLibraryFolder);
    // OpenLibrary returns null when the library cannot be opened.
    ASSERT_NE(library, nullptr);
    // The names asked for are R_BASE, the twelve signs, twelve animal pictures and every holiday's
    // picture.
    QStringList names{QStringLiteral("R_BASE")};
    for (int sign = 1; sign <= 12; ++sign)
        names.append(QStringLiteral("R_%1").arg(sign, 2, 10, QLatin1Char('0')));
    for (const char* animal :
         {"R_VOSKRIS", "R_VOSBULL", "R_VOSTIGR", "R_VOSRABB", "R_VOSDRAG", "R_VOSSNAK", "R_VOSHORS",
          "R_VOSKOZA", "R_VOSMONK", "R_VOSPETU", "R_VOSDOG0", "R_VOSPIG0"})
        names.append(QLatin1String(animal));
    for (const HolidayEntry& entry : BuiltInHolidays())
        names.append(QString::fromStdString(entry.picture));
    for (const QString& name : names)
        EXPECT_FALSE(LoadResourcePng(name, library.get()).isNull()) << name.toStdString();
    // The base picture already has the size of a finished calendar picture.
    EXPECT_EQ(LoadResourcePng(QStringLiteral("R_BASE"), library.get()).size(),
              QSize(kCalendarPictureWidth, kCalendarPictureHeight));
}

TEST(BuildCalendar, PicturesAndHintsOfADay) {
    const WordTable words = WordTable::builtIn();
    CalendarPictures built;
    const Date easter{2026, 4, 12};
    ASSERT_TRUE(BuildCalendar(QStringLiteral("Comic Sans MS"), words, Language::English, easter,
                              kLibraryFolder, built));
    const QStringList hints = CalendarHints(easter, BuiltInHolidays(), words, Language::English);
    // One picture per hint, in the same order as the hints.
    ASSERT_EQ(built.count, hints.size());
    for (int i = 0; i < built.count; ++i) {
        EXPECT_EQ(built.hints[std::size_t(i)], hints[i]);
        EXPECT_EQ(built.pictures[std::size_t(i)].size(),
                  QSize(kCalendarPictureWidth, kCalendarPictureHeight));
    }
    // The number of a Sunday is red, of any other day black.
    EXPECT_GT(redPixels(built.pictures[0]), 10) << "12 April 2026 is a Sunday";
    // The same object is built again for Monday 13 April, so the second build replaces the first
    // one's pictures.
    ASSERT_TRUE(BuildCalendar(QStringLiteral("Comic Sans MS"), words, Language::English,
                              {2026, 4, 13}, kLibraryFolder, built));
    EXPECT_EQ(redPixels(built.pictures[0]), 0);
}

TEST(BuildCalendar, FailsWithoutTheLibraryAndKeepsWhatWasBuilt) {
    // The program path below lies inside an empty folder, so no library can be found for it.
    QTemporaryDir empty;
    CalendarPictures built;
    // The count is preset to 5 so that a failed build can be seen to leave it untouched.
    built.count = 5;
    EXPECT_FALSE(BuildCalendar(QStringLiteral("Comic Sans MS"), WordTable::builtIn(),
                               Language::English, {2026, 4, 12},
                               empty.path() + QStringLiteral("/program"), built));
    EXPECT_EQ(built.count, 5);
}

int main(int argc, char** argv) {
    // The offscreen platform needs no display, and a QGuiApplication must exist before text is
    // drawn into the pictures.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
