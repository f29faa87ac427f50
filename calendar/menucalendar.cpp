#include "menucalendar.h"

#include "rounding.h"

#include <QCursor>
#include <QLabel>
#include <QPixmap>
#include <QToolTip>

namespace varko {

MenuCalendar::MenuCalendar(const WordTable& words, QWidget* menuScreen)
    : QObject(menuScreen), m_words(words), m_left(new QLabel(menuScreen)),
      m_rightLabel(new QLabel(menuScreen)) {
    m_left->setObjectName(QStringLiteral("ImCalL"));
    m_rightLabel->setObjectName(QStringLiteral("ImCalR"));
    for (QLabel* label : {m_left, m_rightLabel}) {
        label->resize(kCalendarPictureWidth, kCalendarPictureHeight);
        label->hide();
    }
}

void MenuCalendar::place(const TableScale& scale) {
    // Kept at their size, and moved right and down by half of what the stretch adds.
    const int top = Round(95 * scale.sy) + Round((scale.sy - 1) * 50);
    const int shift = Round((scale.sx - 1) * 30);
    m_left->move(Round(150 * scale.sx) + shift, top);
    m_rightLabel->move(Round(550 * scale.sx) + shift, top);
}

bool MenuCalendar::build(const QString& faceName, const QString& libraryFolder) {
    m_face = faceName;
    m_libraryFolder = libraryFolder;
    const QDate date = today();
    m_builtFor = date;
    m_shown = BuildCalendar(faceName, m_words, m_words.language(),
                            {date.year(), date.month(), date.day()}, m_libraryFolder, m_pictures);
    m_right = 1;
    m_left->setVisible(m_shown);
    m_rightLabel->setVisible(m_shown);
    if (m_shown) {
        showPicture(m_left, 0);
        showPicture(m_rightLabel, m_right);
    }
    return m_shown;
}

void MenuCalendar::tick() {
    if (!m_builtFor.isValid())
        return;
    // A calendar left over from yesterday is built again, whenever the menu is next seen after
    // midnight.
    if (today() != m_builtFor) {
        build(m_face, m_libraryFolder);
        return;
    }
    if (!m_shown)
        return;
    m_right = m_right + 1 < m_pictures.count ? m_right + 1 : 1;
    showPicture(m_rightLabel, m_right);
}

void MenuCalendar::showPicture(QLabel* label, int index) {
    const QString hint = m_pictures.hints[std::size_t(index)];
    label->setPixmap(QPixmap::fromImage(m_pictures.pictures[std::size_t(index)]));
    label->setToolTip(hint);
    // A hint already up over the picture would go on naming the one before.
    if (label->underMouse() && QToolTip::isVisible())
        QToolTip::showText(QCursor::pos(), hint, label);
}

} // namespace varko
