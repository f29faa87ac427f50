// The menu screen with its calendar pictures on a day with holidays, and that day's pictures
// side by side with their hints.

#include "appcontext.h"
#include "menucalendar.h"
#include "menuscreen.h"
#include "shots.h"
#include "tform1.h"

#include <QPainter>
#include <QTemporaryDir>
#include <QTimer>

namespace varko {

bool calendarScreens(const QString& folder) {
    SampleWindow shot(1, [](AppContext& context) {
        context.pictures.setProgramFolder(LibraryFolder());
        context.graphics = WindowGraphics(LibraryFolder());
    });
    TForm1& window = *shot.window;
    settle(window);
    leaveIntro(window);
    MenuScreen* menu = window.findChild<MenuScreen*>();
    if (!menu)
        return false;
    // 12 April 2026: Orthodox Easter, a spaceflight's anniversary and Cosmonautics Day.
    menu->calendar().today = [] { return QDate(2026, 4, 12); };
    // The first tick builds the new day, the second shows its first holiday on the right.
    for (int i = 0; i < 2; ++i)
        QMetaObject::invokeMethod(window.calendarTimer(), "timeout");
    bool ok = save(window, folder + QStringLiteral("/menu-calendar.png"));

    const CalendarPictures& day = menu->calendar().pictures();
    constexpr int kColumn = 130, kTextHeight = 64;
    QImage strip(kColumn * day.count, kCalendarPictureHeight + kTextHeight + 16,
                 QImage::Format_ARGB32_Premultiplied);
    strip.fill(QColor(40, 60, 48));
    QPainter p(&strip);
    p.setPen(Qt::white);
    QFont font = p.font();
    font.setPixelSize(12);
    p.setFont(font);
    for (int i = 0; i < day.count; ++i) {
        const int left = i * kColumn;
        p.drawImage(left + (kColumn - kCalendarPictureWidth) / 2, 8, day.pictures[std::size_t(i)]);
        p.drawText(QRect(left + 4, kCalendarPictureHeight + 14, kColumn - 8, kTextHeight),
                   Qt::AlignHCenter | Qt::AlignTop | Qt::TextWordWrap, day.hints[std::size_t(i)]);
    }
    p.end();
    ok &= saveImage(strip, folder + QStringLiteral("/calendar-day.png"));
    window.confirm = [](const QString&) { return true; };
    window.close();
    return ok;
}

} // namespace varko
