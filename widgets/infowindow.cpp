/*
 * Builds the common body of the small information dialogs: a wrapped heading label, a vertical
 * layout that subclasses fill through addLine, and a centred Ok button that accepts the dialog.
 * The heading's colour is chosen in showEvent rather than here, because it reads the purple mark
 * that a WindowLook puts on the window, and that mark may be set after this constructor runs.
 */
#include "infowindow.h"

#include "fontroles.h"
#include "tqelcardsbutton.h"
#include "windowlook.h"
#include "wordtable.h"

#include <QLabel>
#include <QVBoxLayout>

namespace varko {

// m_fonts is kept as a reference, so the FontRoles passed in must outlive the window, since
// addLine reads it later.
InfoWindow::InfoWindow(const QString& objectName, const QString& title, const QString& heading,
                       QSize size, const WordTable& words, const FontRoles& fonts, QWidget* parent)
    : QDialog(parent), m_fonts(fonts), m_lines(new QVBoxLayout),
      m_ok(new TQelCardsButton(words.Word("Ok"), this)) {
    setObjectName(objectName);
    setWindowTitle(title);
    setFixedSize(size);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(24, 12, 24, 14);
    auto* head = new QLabel(heading, this);
    head->setObjectName(QStringLiteral("Heading"));
    head->setAlignment(Qt::AlignCenter);
    head->setWordWrap(true);
    // The heading uses the serif role at base height 26, bold, scaled through FontSize like every
    // other text here.
    head->setFont(fonts.font(FontRole::Serif, fonts.FontSize(26, FontRole::Serif), true));
    m_heading = head;
    layout->addWidget(head);
    layout->addSpacing(8);
    m_lines->setSpacing(10);
    layout->addLayout(m_lines);
    layout->addStretch();
    m_ok->setObjectName(QStringLiteral("Ok"));
    m_ok->setDefault(true);
    // The button is 40 pixels narrower than the window but never wider than 200: a 220-wide window
    // gets 180, a 400-wide one gets 200.
    m_ok->setFixedSize(qMin(size.width() - 40, 200), 30);
    m_ok->setFont(fonts.font(FontRole::Decor, fonts.FontSize(20, FontRole::Decor), true));
    layout->addWidget(m_ok, 0, Qt::AlignHCenter);
    connect(m_ok, &QPushButton::clicked, this, &QDialog::accept);
}

void InfoWindow::showEvent(QShowEvent* event) {
    // Maroon on the gray designs, gold on the dark purple one.
    QPalette heading = m_heading->palette();
    // The palette is read and written at show time, so a look applied at any point before showing
    // still decides the colour.
    heading.setColor(QPalette::WindowText,
                     WindowLook::IsPurple(*this) ? QColor(255, 215, 110) : QColor(128, 0, 0));
    m_heading->setPalette(heading);
    // The colour is set before the base call so the first paint already uses it.
    QDialog::showEvent(event);
}

QLabel* InfoWindow::addLine(const QString& text, int height, bool bold) {
    auto* label = new QLabel(text, this);
    label->setAlignment(Qt::AlignCenter);
    label->setWordWrap(true);
    // Lines default to base height 16 and go through the same FontSize scaling as the heading.
    label->setFont(m_fonts.font(FontRole::Serif, m_fonts.FontSize(height, FontRole::Serif), bold));
    m_lines->addWidget(label);
    return label;
}

} // namespace varko
