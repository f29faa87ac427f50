#pragma once
// The two calendar pictures of the menu screen: `ImCalL` shows the date with its sign, `ImCalR`
// the year's animal and then, in turn, the holidays of the day. The menu screen places them and
// builds them; the main window's `TimerCal` advances them.

#include "calendarpictures.h"
#include "tablescale.h"

#include <QDate>
#include <QObject>

#include <functional>

class QLabel;
class QWidget;

namespace varko {

class MenuCalendar : public QObject {
    Q_OBJECT
  public:
    // The pictures become children of the menu screen, so they show and hide with it.
    MenuCalendar(const WordTable& words, QWidget* menuScreen);

    // Today, asked at every build and tick; tests set another day.
    std::function<QDate()> today = [] { return QDate::currentDate(); };

    void place(const TableScale& scale);
    // Builds the pictures of today in the face and the words' current language, from the
    // library in the folder (or its parent); when that fails both pictures stay hidden.
    bool build(const QString& faceName, const QString& libraryFolder);
    bool shown() const { return m_shown; }
    // One tick of `TimerCal` (10 s): the right picture shows the next one, and a new day is
    // built afresh.
    void tick();

    const CalendarPictures& pictures() const { return m_pictures; }
    // Index of the picture on `ImCalR`, 1 .. count - 1.
    int rightIndex() const { return m_right; }
    QLabel* left() const { return m_left; }
    QLabel* right() const { return m_rightLabel; }

  private:
    void showPicture(QLabel* label, int index);

    const WordTable& m_words;
    QString m_face;
    QString m_libraryFolder;
    QLabel* m_left;
    QLabel* m_rightLabel;
    CalendarPictures m_pictures;
    QDate m_builtFor;
    bool m_shown = false;
    int m_right = 1;
};

} // namespace varko
