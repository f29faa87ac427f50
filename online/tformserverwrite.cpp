/*
 * Shows the player's passport as a card (nick, face, flag, city, score, place) and posts the score
 * to the world record service, at most once per window. The constructor builds the card and
 * buttons and draws it from the shared Options. The first show decides whether Send starts
 * enabled, and opens the passport editor when the nick is still the default. Every passport edit
 * redraws the card. A successful post stores the returned place, marks the window sent and redraws
 * again. m_sent and m_waiting together keep a second post from going out.
 */
#include "tformserverwrite.h"

#include "accountpictures.h"
#include "cardpicturestore.h"
#include "countryflags.h"
#include "cp1251.h"
#include "fontroles.h"
#include "onlinesession.h"
#include "options.h"
#include "tformlink.h"
#include "tformserverinfo.h"
#include "tqelcardsbutton.h"
#include "validatefield.h"
#include "wordtable.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

namespace varko {

namespace {

// The nick a passport carries until the player picks one; showing this window with it opens the
// passport editor straight away.
const QString kDefaultNick = QStringLiteral("Incognito");

} // namespace

TFormServerWrite::TFormServerWrite(OnlineSession& online, Options& passport, const WordTable& words,
                                   const CardPictureStore& pictures, qint64 score, QWidget* parent)
    : QDialog(parent), m_online(online), m_passport(passport), m_words(words), m_pictures(pictures),
      m_score(score), m_nick(new QLabel(this)), m_face(new QLabel(this)), m_flag(new QLabel(this)),
      m_city(new QLabel(this)), m_scoreText(new QLabel(this)), m_placeText(new QLabel(this)),
      m_send(new TQelCardsButton(words.Word("Send"), this)),
      m_passportButton(new TQelCardsButton(words.Word("Passport"), this)),
      m_close(new TQelCardsButton(words.Word("Close"), this)) {
    setObjectName(QStringLiteral("TFormServerWrite"));
    setWindowTitle(words.Word("WorldTopTen"));
    const FontRoles& fonts = pictures.Fonts();
    const QFont text = fonts.font(FontRole::Serif, fonts.FontSize(18, FontRole::Serif));
    const QFont bold = fonts.font(FontRole::Serif, fonts.FontSize(18, FontRole::Serif), true);
    const QFont buttons = fonts.font(FontRole::Decor, fonts.FontSize(20, FontRole::Decor), true);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(20, 14, 20, 14);
    auto* grid = new QGridLayout;
    grid->setHorizontalSpacing(10);
    // The null entry marks the second row, whose caption joins the Country and City words with " &
    // ". Its value column shows the city, while column 1 of that row holds the flag.
    const char* const captions[] = {"Nick", nullptr, "YourScore", "YourPlace"};
    QLabel* const values[] = {m_nick, m_city, m_scoreText, m_placeText};
    for (int row = 0; row < 4; ++row) {
        auto* caption = new QLabel(captions[row] ? words.Word(captions[row])
                                                 : words.Word("Country") + QStringLiteral(" & ") +
                                                       words.Word("City"),
                                   this);
        caption->setFont(text);
        grid->addWidget(caption, row, 0);
        values[row]->setFont(bold);
        // Plain text, so that characters typed into the nick or city are never read as markup.
        values[row]->setTextFormat(Qt::PlainText);
        grid->addWidget(values[row], row, 2);
    }
    m_nick->setObjectName(QStringLiteral("Nick"));
    m_city->setObjectName(QStringLiteral("City"));
    m_placeText->setObjectName(QStringLiteral("Place"));
    grid->addWidget(m_face, 0, 1);
    grid->addWidget(m_flag, 1, 1);
    grid->setColumnStretch(2, 1);
    layout->addLayout(grid);
    auto* commands = new QHBoxLayout;
    for (TQelCardsButton* button : {m_send, m_passportButton, m_close}) {
        button->setFont(buttons);
        // Each button is as wide as its caption plus 40 px, at a fixed height of 30.
        button->setFixedSize(QFontMetrics(buttons).horizontalAdvance(button->text()) + 40, 30);
        commands->addWidget(button);
    }
    m_send->setObjectName(QStringLiteral("Send"));
    m_passportButton->setObjectName(QStringLiteral("PassportButton"));
    layout->addLayout(commands);
    connect(m_send, &QPushButton::clicked, this, &TFormServerWrite::send);
    connect(m_passportButton, &QPushButton::clicked, this, [this] { openPassport(true); });
    connect(m_close, &QPushButton::clicked, this, &QDialog::reject);
    // Drawn once with the passport as it stands. The place row is empty because m_place is still
    // 0.
    drawCard();
}

// Refills every card field from the passport and from the window's own score and place, so it can
// run again after any passport edit or after a successful post.
void TFormServerWrite::drawCard() {
    m_nick->setText(m_passport.nick);
    // Sex "W" picks the W face; anything else, empty included, picks the M face.
    m_face->setPixmap(QPixmap::fromImage(
        FacePicture(m_passport.sex == u"W" ? 'W' : 'M', m_pictures.Decorations())));
    m_flag->setPixmap(QPixmap::fromImage(CountryFlag(m_passport.countryCode.toLatin1())));
    m_city->setText(m_passport.city);
    m_scoreText->setText(QString::number(m_score));
    // Only a positive place is shown; before sending, m_place is 0 and the label stays empty.
    m_placeText->setText(m_place > 0 ? QString::number(m_place) : QString());
}

void TFormServerWrite::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    // The checks below run on the first show only, so hiding and showing again does not undo a
    // later Send state.
    if (m_shownOnce)
        return;
    m_shownOnce = true;
    // The first check accepts any nick rated kFieldCyrillic or better. This is looser than the
    // check after the Passport button, which wants kFieldValid.
    m_send->setEnabled(PassportCheck(m_passport.nick, FieldKind::Nick) >= kFieldCyrillic &&
                       PassportCheck(m_passport.city, FieldKind::City) > kFieldInvalid);
    // The editor opened here is non-strict: closing it redraws the card but leaves Send as the
    // check above set it.
    if (m_passport.nick == kDefaultNick)
        openPassport(false);
}

// The editor deletes itself on close. m_passportWindow points at it only while it is open and is
// cleared in the finished handler. open() shows it window-modal and returns at once.
void TFormServerWrite::openPassport(bool strict) {
    auto* passport = new TFormServerInfo(m_passport, m_words, m_pictures, this);
    passport->setAttribute(Qt::WA_DeleteOnClose);
    m_passportWindow = passport;
    // The strict check also tests m_sent, so a passport edit after a successful post never enables
    // Send again.
    connect(passport, &QDialog::finished, this, [this, strict] {
        m_passportWindow = nullptr;
        drawCard();
        // After the "Passport" button a nick with Cyrillic letters is kept but cannot be sent.
        if (strict)
            m_send->setEnabled(!m_sent &&
                               PassportCheck(m_passport.nick, FieldKind::Nick) == kFieldValid &&
                               PassportCheck(m_passport.city, FieldKind::City) > kFieldInvalid);
    });
    passport->open();
}

void TFormServerWrite::send() {
    // Refuses a second post once sent, and a concurrent one while the first is still unanswered.
    if (m_sent || m_waiting)
        return;
    m_waiting = true;
    m_send->setEnabled(false);
    // The nick is cut to 12 characters, the city to 15 and the sex to 1, and each is encoded in
    // CP1251. The empty braces and both "#" arguments are passed as they stand.
    const ServiceRequest post = PostGameRecordRequest(
        kThisGameId, ToCp1251(m_passport.nick.left(12)), {}, ToCp1251(m_passport.city.left(15)),
        ToCp1251(m_passport.countryCode), m_score, "#", "#", ToCp1251(m_passport.sex.left(1)));
    m_online.calls().postGameRecord(post, this, [this](qint64 place) {
        m_waiting = false;
        // A place below 1 counts as a failure. Send is enabled again so the player can retry, a
        // message is shown, and sendDone(false) is emitted.
        if (place < 1) {
            m_send->setEnabled(true);
            TFormLink::Show(this, m_words, m_pictures.Fonts(), QImage(),
                            {m_words.Word("UnableToWriteResult")});
            emit sendDone(false);
            return;
        }
        // On success the place is kept and m_sent set before redrawing, so the card shows the
        // place and Send stays disabled.
        m_place = place;
        m_sent = true;
        drawCard();
        emit sendDone(true);
    });
}

// The order matches the card's rows: nick, city, score, place.
QStringList TFormServerWrite::cardTexts() const {
    return {m_nick->text(), m_city->text(), m_scoreText->text(), m_placeText->text()};
}

} // namespace varko
