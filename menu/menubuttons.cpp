/*
 * Creates the menu screen's buttons as children of the screen: kProfileSlots profile buttons, six
 * command buttons and a header panel. place positions them from the table scale and then recolours
 * them through applyDesign. applyTexts sets the command labels, and showProfiles fills the profile
 * list and the header from club data and account lines, using the fonts of the scale stored by the
 * last place.
 */
#include "menubuttons.h"

#include "buttonstyle.h"
#include "cardpicturestore.h"
#include "clubfile.h"
#include "clubgame.h"
#include "options.h"
#include "profileline.h"
#include "rounding.h"
#include "tqelcardsbutton.h"
#include "wordtable.h"

#include <QFontMetrics>

namespace varko {

MenuButtons::MenuButtons(const Options& options, const WordTable& words,
                         const CardPictureStore& pictures, QWidget& screen)
    : QObject(&screen), m_options(options), m_words(words), m_pictures(pictures), m_screen(screen),
      m_newPlayer(new TQelCardsButton(&screen)), m_panel4(new TQelCardsButton(&screen)),
      m_exit(new TQelCardsButton(&screen)), m_optionsButton(new TQelCardsButton(&screen)),
      m_topTen(new TQelCardsButton(&screen)), m_history(new TQelCardsButton(&screen)),
      m_mode(new TQelCardsButton(&screen)) {
    // Profile slots count from 1, and profileClicked carries that 1-based slot. Each starts
    // disabled until showProfiles finds a profile line for it.
    for (int k = 1; k <= kProfileSlots; ++k) {
        auto* button = new TQelCardsButton(&screen);
        button->setColorSB(TColorSB::DCards);
        button->setObjectName(QStringLiteral("Button%1").arg(k));
        button->setEnabled(false);
        connect(button, &QPushButton::clicked, this, [this, k] { emit profileClicked(k); });
        m_profileButtons.append(button);
    }
    m_panel4->setObjectName(QStringLiteral("Panel4"));
    // Panel4 is the list's header: clicks pass through it and Tab skips it.
    m_panel4->setAttribute(Qt::WA_TransparentForMouseEvents);
    m_panel4->setFocusPolicy(Qt::NoFocus);
    m_newPlayer->setObjectName(QStringLiteral("Button6"));
    m_exit->setObjectName(QStringLiteral("Button11"));
    m_optionsButton->setObjectName(QStringLiteral("Button10"));
    m_topTen->setObjectName(QStringLiteral("Button9"));
    // The top ten is made of cycles of this many games.
    m_topTen->setToolTip(QString::number(kCycleLength));
    m_history->setObjectName(QStringLiteral("BHistory"));
    m_mode->setObjectName(QStringLiteral("BMode"));
    connect(m_newPlayer, &QPushButton::clicked, this, &MenuButtons::newPlayerClicked);
    connect(m_exit, &QPushButton::clicked, this, &MenuButtons::exitClicked);
    connect(m_optionsButton, &QPushButton::clicked, this, &MenuButtons::optionsClicked);
    connect(m_topTen, &QPushButton::clicked, this, &MenuButtons::topTenClicked);
    connect(m_history, &QPushButton::clicked, this, &MenuButtons::historyClicked);
    connect(m_mode, &QPushButton::clicked, this, &MenuButtons::modeClicked);
    // Tab and the arrows follow the screen's columns, each from the top: the left one, the club
    // list with "New Player" and "Exit" below it, then the right one; and round again.
    QList<QWidget*> order{m_topTen, m_history};
    order.append(QList<QWidget*>(m_profileButtons.begin(), m_profileButtons.end()));
    order << m_newPlayer << m_exit << m_optionsButton << m_mode;
    // Each button is chained to the next in the list, so Tab runs down the left column, through
    // the profiles, New Player and Exit, then down the right column.
    for (qsizetype i = 1; i < order.size(); ++i)
        QWidget::setTabOrder(order[i - 1], order[i]);
}

void MenuButtons::focusFirst() {
    // Focus goes to the first enabled profile, or to New Player when there is none.
    for (QPushButton* b : m_profileButtons)
        if (b->isEnabled()) {
            b->setFocus(Qt::OtherFocusReason);
            return;
        }
    m_newPlayer->setFocus(Qt::OtherFocusReason);
}

QList<TQelCardsButton*> MenuButtons::commandButtons() const {
    return {m_newPlayer, m_exit, m_optionsButton, m_topTen, m_history, m_mode};
}

int MenuButtons::lastProfileBottom() const {
    // This is the bottom of the last slot's rectangle, whether or not that slot shows a profile.
    return m_profileButtons.back()->geometry().bottom();
}

void MenuButtons::place(const TableScale& scale) {
    m_scale = scale;
    // Heights scale with scale.len, lefts and widths with sx, and tops with sy. For example, sx
    // 1.5 puts the profile list at x 270, 600 px wide.
    const int h = scale.len(30);
    // Across by sx and down by sy; the profile list's rows follow each other at the row height.
    auto place = [&](QPushButton* b, int left, int top, int width) {
        b->setGeometry(Round(left * scale.sx), top, Round(width * scale.sx), h);
    };
    auto down = [&](int top) { return Round(top * scale.sy); };
    const int listTop = down(265);
    for (int k = 1; k <= kProfileSlots; ++k)
        place(m_profileButtons[k - 1], 180, listTop + (k - 1) * h, 400);
    // New Player sits five rows below the list's top, plus a scaled gap of 10.
    place(m_newPlayer, 280, listTop + 5 * h + scale.len(10), 200);
    place(m_exit, 330, down(465), 100);
    place(m_optionsButton, 620, down(225), 100);
    place(m_topTen, 40, down(225), 100);
    place(m_history, 40, down(255), 100);
    place(m_mode, 620, down(255), 100);
    // The header sits one row above the list, with a scaled gap of 10 between them.
    place(m_panel4, 180, listTop - h - scale.len(10), 400);
    const QFont decor = ButtonFont(m_pictures.Fonts(), scale.s, scale.windowSize == kWindowSmall);
    for (QPushButton* b : commandButtons())
        b->setFont(decor);
    applyDesign();
}

void MenuButtons::applyDesign() {
    // The picture design uses the card face with one text colour throughout; otherwise profiles
    // are navy with cyan text and commands red with white text.
    const bool picture = m_options.menuPictureDesign;
    for (TQelCardsButton* button : m_profileButtons) {
        button->setColorSB(picture ? TColorSB::DCards : TColorSB::DNavy);
        button->setTextColour(picture ? kPictureDesignText : QColor(0, 255, 255));
    }
    for (TQelCardsButton* button : commandButtons()) {
        button->setColorSB(picture ? TColorSB::DCards : TColorSB::DRed);
        button->setTextColour(picture ? kPictureDesignText : QColor(Qt::white));
    }
    m_panel4->setColorSB(picture ? TColorSB::DCards : TColorSB::DBlue);
    m_panel4->setTextColour(picture ? QColor(128, 50, 50) : QColor(Qt::white));
    m_panel4->setKLightSB(picture ? 50 : 0);
    // This reaches every TQelCardsButton child of the screen, including those created elsewhere.
    for (auto* button : m_screen.findChildren<TQelCardsButton*>()) {
        button->setColorMouse(Qt::yellow);
        button->setLightFont(true);
    }
}

void MenuButtons::applyTexts() {
    const WordTable& w = m_words;
    m_newPlayer->setText(w.Word("NewPlayer"));
    m_exit->setText(w.Word("Exit"));
    m_optionsButton->setText(w.Word("Options"));
    m_topTen->setText(w.Word("TopTen"));
    m_history->setText(w.Word("History"));
    m_mode->setText(w.Word("Mode"));
}

void MenuButtons::showProfiles(const std::optional<QByteArray>& club, int displayMode) {
    // The texts are laid out, and shortened, in the fixed face at height 11 whatever the window's
    // size; larger windows show them in the larger fixed-pitch face.
    const FontRoles& fonts = m_pictures.Fonts();
    const QFont fixed = fonts.font(FontRole::Fixed, fonts.FontSize(11, FontRole::Fixed));
    const QFont face = PanelFont(fonts, m_scale.s, m_scale.windowSize == kWindowSmall);
    const QFontMetrics metrics(fixed);
    const auto width = [&metrics](const QString& text) { return metrics.horizontalAdvance(text); };
    const auto texts =
        club ? ProfileButtonTexts(*club, displayMode, width) : std::array<QString, kProfileSlots>{};
    for (int k = 1; k <= kProfileSlots; ++k) {
        QPushButton* b = m_profileButtons[k - 1];
        b->setFont(face);
        // A name is shown as typed: an ampersand in it is no mnemonic.
        b->setText(QString(texts[std::size_t(k - 1)]).replace(u'&', QStringLiteral("&&")));
        // A slot is enabled only when its line in the club data parses as a profile.
        b->setEnabled(club && ParseProfileLine(ProfileLineAt(*club, k)).has_value());
    }
    // Display mode 2 uses the second account line and every other mode the first. A non-empty line
    // overrides the last slot's text and enables it, even when there is no club.
    const QByteArray& account = m_accountLines[displayMode == 2 ? 1 : 0];
    if (!account.isEmpty()) {
        QPushButton* fifth = m_profileButtons[kProfileSlots - 1];
        fifth->setText(ProfileButtonText(account, displayMode, width));
        fifth->setEnabled(true);
    }
    m_panel4->setFont(face);
    // The header's text is the word for the display mode's header key.
    m_panel4->setText(m_words.Word(ProfileHeaderKey(displayMode)));
}

} // namespace varko
