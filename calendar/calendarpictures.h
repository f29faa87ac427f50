#pragma once
// The calendar pictures of a day, drawn from the calendar library: the date with its sign, the
// year's animal, and one picture for each of the day's holidays, each with its hint.

#include "calendardate.h"
#include "wordtable.h"

#include <QImage>
#include <QString>

#include <array>

namespace varko {

inline constexpr int kCalendarPictureWidth = 60;
inline constexpr int kCalendarPictureHeight = 100;
inline constexpr int kMaxCalendarPictures = 8;

struct CalendarPictures {
    std::array<QImage, kMaxCalendarPictures> pictures;
    std::array<QString, kMaxCalendarPictures> hints;
    int count = 0; // 2 + the number of today's entries
};

// Name of the optional library the pictures come from.
inline const QString kCalendarLibrary = QStringLiteral("QelCalendar01.dll");

// Builds the pictures of today in the given face and language; false, with nothing built, when
// the library cannot be opened or lacks a picture the day needs.
bool BuildCalendar(const QString& faceName, const WordTable& words, Language language,
                   const calendar::Date& today, const QString& programFolder,
                   CalendarPictures& out);

} // namespace varko
