/*
 * Builds the day's calendar pictures from images in a resource library. One base page is loaded
 * and then copied for each picture. The first copy gets the day number, the month name and the
 * zodiac sign. The second gets the year's animal, and each of today's holiday entries gets its own
 * picture after that. Sign and animal numbers choose resource names, and each hint comes from the
 * word table. The result is gathered in a local CalendarPictures and moved into the caller's
 * object only after every picture has loaded, so a failed build leaves `out` as it was.
 */
#include "calendarpictures.h"

#include "calendartexts.h"
#include "fontroles.h"
#include "resourcelibrary.h"

#include <QPainter>

namespace varko {

namespace {

// Text sizes of the page, in points on a 96-dpi page: the day at 12, the month at 8, or 7 when
// the name is long.
constexpr int kDayPixels = 16;
constexpr int kMonthPixels = 11;
constexpr int kLongMonthPixels = 9;
constexpr int kDayTop = 22;
constexpr int kMonthTop = 42;
const QPoint kSignAt(17, 65);
const QPoint kInsetAt(3, 27);

// The text box spans the full picture width and one font line in height from `top`, so any text is
// centred horizontally whatever its length.
void drawCentred(QPainter& p, int top, const QString& text, const QFont& font,
                 const QColor& colour) {
    p.setFont(font);
    p.setPen(colour);
    const QFontMetrics metrics(font);
    p.drawText(QRect(0, top, kCalendarPictureWidth, metrics.height()),
               Qt::AlignHCenter | Qt::AlignTop, text);
}

// Paints onto a premultiplied ARGB copy of the base, which QPainter can draw on efficiently; the
// const `base` itself stays as it is.
QImage withInset(const QImage& base, const QImage& inset, QPoint at) {
    QImage picture = base.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    QPainter p(&picture);
    p.drawImage(at, inset);
    return picture;
}

} // namespace

bool BuildCalendar(const QString& faceName, const WordTable& words, Language language,
                   const calendar::Date& today, const QString& programFolder,
                   CalendarPictures& out) {
    using namespace calendar;
    const auto library = OpenLibrary(kCalendarLibrary, programFolder);
    if (!library)
        return false;
    const QImage base = LoadResourcePng(QStringLiteral("R_BASE"), library.get());
    // The sign is formatted as two zero-padded digits, so sign 3 loads "R_03" and sign 12 loads
    // "R_12".
    const int sign = ZodiacSign(today.month, today.day);
    const int animal = YearAnimal(today.year);
    const QImage signPicture =
        LoadResourcePng(QStringLiteral("R_%1").arg(sign, 2, 10, QLatin1Char('0')), library.get());
    // Indexed by YearAnimal's 0..11, so the order of these names must follow the animal order, rat
    // first.
    static const char* const kAnimals[12] = {"R_VOSKRIS", "R_VOSBULL", "R_VOSTIGR", "R_VOSRABB",
                                             "R_VOSDRAG", "R_VOSSNAK", "R_VOSHORS", "R_VOSKOZA",
                                             "R_VOSMONK", "R_VOSPETU", "R_VOSDOG0", "R_VOSPIG0"};
    const QImage animalPicture = LoadResourcePng(QLatin1String(kAnimals[animal]), library.get());
    // A library that lacks a picture is not one this program made: show no calendar rather
    // than empty pages.
    if (base.isNull() || signPicture.isNull() || animalPicture.isNull())
        return false;

    const std::vector<HolidayEntry>& entries = BuiltInHolidays();
    const std::vector<int> todays = TodaysEntries(entries, today);
    CalendarPictures built;

    // Picture 0: the day number, the month name below it, and the sign picture, all on one copy of
    // the base.
    QImage date = base.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    {
        QPainter p(&date);
        p.setRenderHint(QPainter::TextAntialiasing);
        // DayOfWeek gives 1 for Sunday, so Sundays are drawn in red and other days in black.
        const bool sunday = DayOfWeek(today) == 1;
        drawCentred(p, kDayTop, QString::number(today.day),
                    MakeFont(faceName, language, kDayPixels),
                    sunday ? QColor(255, 0, 0) : QColor(0, 0, 0));
        const QString month = words.word(MonthNameKey(today.month), language);
        // Month names longer than eight characters get the smaller size, so a nine-letter name is
        // drawn at 9 pixels instead of 11.
        drawCentred(
            p, kMonthTop, month,
            MakeFont(faceName, language, month.size() > 8 ? kLongMonthPixels : kMonthPixels),
            QColor(0, 0, 0));
        p.drawImage(kSignAt, signPicture);
    }
    built.pictures[0] = date;
    built.hints[0] = words.word(ZodiacNameKey(sign), language);
    built.pictures[1] = withInset(base, animalPicture, kInsetAt);
    built.hints[1] = words.word(YearNameKey(animal), language);
    built.count = 2;
    // TodaysEntries returns at most six indexes, so the count stops at 2 + 6 = 8, which is exactly
    // the size of the picture arrays.
    for (int index : todays) {
        const HolidayEntry& entry = entries[std::size_t(index)];
        const QImage picture =
            LoadResourcePng(QString::fromStdString(entry.picture), library.get());
        // Failing here after pictures 0 and 1 are built still leaves `out` untouched, because only
        // `built` was filled.
        if (picture.isNull())
            return false;
        built.pictures[std::size_t(built.count)] = withInset(base, picture, kInsetAt);
        built.hints[std::size_t(built.count)] = EntryHint(entry, today.year, words, language);
        ++built.count;
    }
    // Replaces the caller's pictures only on full success.
    out = std::move(built);
    return true;
}

} // namespace varko
