/*
 * Builds the support window with a word of thanks and always four caption-and-field rows for
 * support details, showing only as many rows as there are details.
 */
#include "tformthank.h"

#include "fontroles.h"
#include "wordtable.h"

#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

namespace varko {

TFormThank::TFormThank(const WordTable& words, const FontRoles& fonts, QWidget* parent,
                       const QList<Detail>& details)
    : InfoWindow(QStringLiteral("TFormThank"), words.Word("Support"), words.Word("SupportUs"),
                 QSize(500, 400), words, fonts, parent) {
    addLine(words.Word("WeHaveBeenWorking") + u' ' + words.Word("AndWeWillBeHappy"), 18);
    const QFont text = fonts.font(FontRole::Serif, fonts.FontSize(16, FontRole::Serif));
    for (int row = 0; row < kDetailRows; ++row) {
        // Rows past the given details are built empty and hidden, and details beyond the fourth
        // are not shown. With two details, rows 1 and 2 are shown and rows 3 and 4 stay hidden.
        const bool shown = row < details.size();
        QLabel* caption = addLine(shown ? details[row].first : QString(), 16, true);
        caption->setObjectName(QStringLiteral("DetailCaption%1").arg(row + 1));
        auto* field = new QLineEdit(shown ? details[row].second : QString(), this);
        field->setObjectName(QStringLiteral("Detail%1").arg(row + 1));
        field->setReadOnly(true);
        field->setFont(text);
        lines()->addWidget(field);
        caption->setVisible(shown);
        field->setVisible(shown);
        // All four fields go into m_fields in row order, whether hidden or not.
        m_fields.append(field);
    }
    addLine(words.Word("ThankYouForYourSupport"), 20, true);
}

} // namespace varko
