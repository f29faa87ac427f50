/*
 * Hosts a TourTopTenPanel with an OK button in a dialog. The panel does the reading and showing;
 * the dialog only asks it to load when the program shows the window.
 */
#include "tformtourtop10.h"

#include "cardpicturestore.h"
#include "fontroles.h"
#include "tourtoptenpanel.h"
#include "tqelcardsbutton.h"
#include "wordtable.h"

#include <QShowEvent>
#include <QVBoxLayout>

namespace varko {

TFormTourTop10::TFormTourTop10(OnlineSession& online, const WordTable& words,
                               const CardPictureStore& pictures, const TQelClient& player,
                               QWidget* parent)
    : QDialog(parent), m_panel(new TourTopTenPanel(online, words, pictures, player, this)),
      m_ok(new TQelCardsButton(words.Word("Ok"), this)) {
    setObjectName(QStringLiteral("TFormTourTop10"));
    setWindowTitle(words.Word("TournamentTopTen"));
    const FontRoles& fonts = pictures.Fonts();
    const QFont buttons = fonts.font(FontRole::Decor, fonts.FontSize(18, FontRole::Decor), true);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(16, 10, 16, 12);
    layout->addWidget(m_panel, 1);
    m_ok->setObjectName(QStringLiteral("Ok"));
    m_ok->setFont(buttons);
    // The button is at least 200 px wide, otherwise as wide as its caption plus 60.
    m_ok->setFixedSize(qMax(200, QFontMetrics(buttons).horizontalAdvance(m_ok->text()) + 60), 30);
    m_ok->setDefault(true);
    layout->addWidget(m_ok, 0, Qt::AlignHCenter);
    connect(m_ok, &QPushButton::clicked, this, &QDialog::accept);
}

void TFormTourTop10::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    // Only non-spontaneous shows, from the program's own show() or open(), reload the panel. A
    // window restored by the window system keeps its rows.
    if (!event->spontaneous())
        m_panel->load();
}

} // namespace varko
