/*
 * Shows the ten newest chat messages from the chat game's record table and posts new ones under
 * the passport's nick, city, country and sex. The constructor builds ten hidden bands of labels;
 * readList() fetches the records into m_rows, and drawList() turns them into visible bands,
 * reversing them when the newest should sit at the bottom. Sending takes two round trips: send()
 * first rereads the table to learn the newest message's number, and sendAfter() then posts one
 * numbered above it. The m_waiting flag covers every request in flight. The repeating m_pause
 * timer, together with m_sendPaused, holds back the message field after a post and brings back the
 * refresh button.
 */
#include "tformchat.h"

#include "accountpictures.h"
#include "cardpicturestore.h"
#include "chatnewschecks.h"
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

#include <QCheckBox>
#include <QDateTime>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPainter>
#include <QTimer>
#include <QVBoxLayout>

namespace varko {

namespace {

// The fixed height of each message band; the ten bands are stacked in one column.
constexpr int kBandHeight = 50;
// The period of the repeating m_pause timer. After a post, the message field stays disabled until
// the next timeout.
constexpr std::chrono::seconds kSendPause{15};
// The game's name in every message, whatever the sender's language.
const QString kGameName = QStringLiteral("Varko");

// Returns the decoration picture "GNew" when the store has it. Otherwise it draws a red 34×16 tag
// with "NEW" in bold 11-pixel text, in the family of the given font.
QPixmap NewMark(const CardPictureStore& pictures, const QFont& font) {
    const QImage own = pictures.Decorations().picture(QStringLiteral("GNew"));
    if (!own.isNull())
        return QPixmap::fromImage(own);
    // Without the picture a drawn tag says the same.
    QPixmap tag(34, 16);
    tag.fill(QColor(0xD0, 0x20, 0x20));
    QPainter p(&tag);
    p.setPen(Qt::white);
    QFont small = font;
    small.setPixelSize(11);
    small.setBold(true);
    p.setFont(small);
    p.drawText(tag.rect(), Qt::AlignCenter, QStringLiteral("NEW"));
    return tag;
}

} // namespace

// Both status lines, all ten bands and the refresh button start hidden. drawList() decides what
// shows, and the first timer timeout shows the refresh button.
TFormChat::TFormChat(OnlineSession& online, ChatNewsChecks& checks, Options& passport,
                     const WordTable& words, const CardPictureStore& pictures, QWidget* parent)
    : QDialog(parent), m_online(online), m_checks(checks), m_passport(passport), m_words(words),
      m_pictures(pictures), m_noConnect(new QLabel(words.Word("NoConnect"), this)),
      m_noMessages(new QLabel(words.Word("NoChatMessages"), this)),
      m_lastAtBottom(new QCheckBox(words.Word("LastMessageAtTheBottom"), this)),
      m_openOnNew(new QCheckBox(words.Word("OpenWhenNewMessage"), this)),
      m_message(new QLineEdit(this)), m_send(new TQelCardsButton(words.Word("Send"), this)),
      m_refresh(new TQelCardsButton(words.Word("Refresh"), this)),
      m_passportButton(new TQelCardsButton(words.Word("Passport"), this)),
      m_close(new TQelCardsButton(words.Word("Close"), this)), m_pause(new QTimer(this)) {
    setObjectName(QStringLiteral("TFormChat"));
    setWindowTitle(words.Word("QelGamesChat"));
    const FontRoles& fonts = pictures.Fonts();
    const QFont text = fonts.font(FontRole::Serif, fonts.FontSize(16, FontRole::Serif));
    const QFont bold = fonts.font(FontRole::Serif, fonts.FontSize(16, FontRole::Serif), true);
    const QFont buttons = fonts.font(FontRole::Decor, fonts.FontSize(18, FontRole::Decor), true);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(12, 10, 12, 10);
    layout->setSpacing(4);
    m_noConnect->setObjectName(QStringLiteral("NoConnect"));
    m_noConnect->setFont(bold);
    m_noConnect->setAlignment(Qt::AlignCenter);
    m_noConnect->hide();
    layout->addWidget(m_noConnect);
    m_noMessages->setObjectName(QStringLiteral("NoMessages"));
    m_noMessages->setFont(bold);
    m_noMessages->setAlignment(Qt::AlignCenter);
    m_noMessages->hide();
    layout->addWidget(m_noMessages);
    const QPixmap mark = NewMark(pictures, bold);
    for (int i = 0; i < 10; ++i) {
        Band& b = m_bands[size_t(i)];
        b.frame = new QWidget(this);
        b.frame->setObjectName(QStringLiteral("Band%1").arg(i + 1));
        b.frame->setFixedHeight(kBandHeight);
        auto* grid = new QGridLayout(b.frame);
        grid->setContentsMargins(4, 2, 4, 2);
        grid->setHorizontalSpacing(6);
        grid->setVerticalSpacing(0);
        b.number = new QLabel(b.frame);
        b.number->setFont(bold);
        // Wide enough for a five-digit number and its dot, so that the header column does not
        // shift between bands.
        b.number->setMinimumWidth(QFontMetrics(bold).horizontalAdvance(QStringLiteral("00000.")));
        b.flag = new QLabel(b.frame);
        b.face = new QLabel(b.frame);
        b.header = new QLabel(b.frame);
        b.header->setObjectName(QStringLiteral("Header"));
        // What the members wrote is shown as written, never read as markup.
        b.header->setTextFormat(Qt::PlainText);
        b.header->setFont(text);
        b.text = new QLabel(b.frame);
        b.text->setObjectName(QStringLiteral("Text"));
        b.text->setTextFormat(Qt::PlainText);
        b.text->setFont(bold);
        b.mark = new QLabel(b.frame);
        b.mark->setObjectName(QStringLiteral("New"));
        b.mark->setPixmap(mark);
        grid->addWidget(b.number, 0, 0);
        grid->addWidget(b.flag, 0, 1);
        grid->addWidget(b.face, 0, 2);
        grid->addWidget(b.header, 0, 3);
        grid->addWidget(b.mark, 0, 4);
        grid->addWidget(b.text, 1, 3, 1, 2);
        grid->setColumnStretch(3, 1);
        b.frame->hide();
        layout->addWidget(b.frame);
    }
    layout->addStretch(1);
    for (QCheckBox* box : {m_lastAtBottom, m_openOnNew}) {
        box->setFont(text);
        layout->addWidget(box);
    }
    m_lastAtBottom->setObjectName(QStringLiteral("LastAtBottom"));
    m_openOnNew->setObjectName(QStringLiteral("OpenOnNew"));
    m_message->setObjectName(QStringLiteral("Message"));
    m_message->setMaxLength(kChatMessageLength);
    m_message->setFont(text);
    // Room for about sixty average characters of a message.
    m_message->setMinimumWidth(QFontMetrics(text).averageCharWidth() * 60);
    layout->addWidget(m_message);
    auto* commands = new QHBoxLayout;
    for (TQelCardsButton* button : {m_send, m_refresh, m_passportButton, m_close}) {
        button->setFont(buttons);
        // Each button is as wide as its caption plus 40 pixels, and 30 pixels high.
        button->setFixedSize(QFontMetrics(buttons).horizontalAdvance(button->text()) + 40, 30);
        commands->addWidget(button);
    }
    m_send->setObjectName(QStringLiteral("Send"));
    m_refresh->setObjectName(QStringLiteral("Refresh"));
    m_passportButton->setObjectName(QStringLiteral("PassportButton"));
    m_close->setObjectName(QStringLiteral("Close"));
    m_refresh->hide();
    layout->addLayout(commands);

    m_pause->setInterval(kSendPause);
    // The timer repeats, so this runs every period. It offers a manual refresh and ends any post
    // pause. The field comes back only if the passport is still valid.
    connect(m_pause, &QTimer::timeout, this, [this] {
        m_refresh->show();
        m_sendPaused = false;
        m_message->setEnabled(passportValid());
        m_send->setEnabled(m_message->isEnabled());
    });
    connect(m_message, &QLineEdit::returnPressed, this, &TFormChat::send);
    connect(m_send, &QPushButton::clicked, this, &TFormChat::send);
    connect(m_refresh, &QPushButton::clicked, this, [this] {
        m_refresh->hide();
        readList();
    });
    // The passport window is window-modal and frees itself when closed. passportWindow() reports
    // it until it finishes; then the message field is re-judged against the possibly changed
    // passport.
    connect(m_passportButton, &QPushButton::clicked, this, [this] {
        auto* passport = new TFormServerInfo(m_passport, m_words, m_pictures, this);
        passport->setAttribute(Qt::WA_DeleteOnClose);
        m_passportWindow = passport;
        connect(passport, &QDialog::finished, this, [this] {
            m_passportWindow = nullptr;
            passportChanged();
        });
        passport->open();
    });
    connect(m_close, &QPushButton::clicked, this, &QDialog::reject);
    // Both options are stored together on every toggle. Only the order option redraws, because it
    // changes which band each row lands in.
    connect(m_lastAtBottom, &QCheckBox::toggled, this, [this] {
        m_checks.setChatOptions(m_lastAtBottom->isChecked(), m_openOnNew->isChecked());
        drawList();
    });
    connect(m_openOnNew, &QCheckBox::toggled, this, [this] {
        m_checks.setChatOptions(m_lastAtBottom->isChecked(), m_openOnNew->isChecked());
    });
}

// The nick must reach the kFieldCyrillic level. The city only has to be above kFieldInvalid.
bool TFormChat::passportValid() const {
    return PassportCheck(m_passport.nick, FieldKind::Nick) >= kFieldCyrillic &&
           PassportCheck(m_passport.city, FieldKind::City) > kFieldInvalid;
}

// Restarting an active timer makes the new period count from now. An inactive timer only keeps the
// period for the next start in showEvent().
void TFormChat::setRefreshInterval(std::chrono::milliseconds interval) {
    m_pause->setInterval(interval);
    if (m_pause->isActive())
        m_pause->start();
}

// The field is off while the passport is invalid or a post pause runs. The send button always
// follows the field.
void TFormChat::passportChanged() {
    m_message->setEnabled(passportValid() && !m_sendPaused);
    m_send->setEnabled(m_message->isEnabled());
}

void TFormChat::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    const ChatState state = m_checks.chatState();
    // Signals are blocked so that loading the stored options neither writes them back to m_checks
    // nor redraws an unread list.
    const QSignalBlocker a(m_lastAtBottom), b(m_openOnNew);
    m_lastAtBottom->setChecked(state.lastAtBottom);
    m_openOnNew->setChecked(state.openOnNew);
    passportChanged();
    // Every showing restarts the period and reads the list anew.
    m_pause->start();
    readList();
}

void TFormChat::readList() {
    m_waiting = true;
    // m_waiting stays set until this reply arrives. A failed read keeps whatever rows were stored
    // last, but drawList() hides them because m_rowsRead is false.
    m_online.calls().readGameRecords(kChatGameId, this,
                                     [this](const ServiceRead<std::array<TQelRecord, 10>>& read) {
                                         m_waiting = false;
                                         m_rowsRead = read.ok;
                                         m_rows = read.value;
                                         drawList();
                                         emit listDrawn(read.ok);
                                     });
}

// Rows whose Nick is "#" are empty slots and are skipped. The "no messages" line only appears
// after a successful read that left nothing to show.
void TFormChat::drawList() {
    m_noConnect->setVisible(!m_rowsRead);
    QList<const TQelRecord*> shown;
    if (m_rowsRead)
        for (const TQelRecord& row : m_rows)
            if (row.Nick != "#")
                shown.append(&row);
    m_noMessages->setVisible(m_rowsRead && shown.isEmpty());
    if (m_lastAtBottom->isChecked())
        std::reverse(shown.begin(), shown.end());
    const qint64 lastSeen = m_checks.lastSeenChat();
    for (int i = 0; i < 10; ++i) {
        Band& b = m_bands[size_t(i)];
        // With the newest at the bottom the bands fill from the bottom, so it stays in the tenth.
        const int at = m_lastAtBottom->isChecked() ? i - (10 - int(shown.size())) : i;
        const TQelRecord* row = at >= 0 && at < shown.size() ? shown[at] : nullptr;
        b.frame->setVisible(row != nullptr);
        if (!row)
            continue;
        // A row's Score serves as its message number. It is shown here and compared against the
        // last number seen for the "new" mark.
        b.number->setText(QString::number(row->Score) + u'.');
        b.flag->setPixmap(QPixmap::fromImage(CountryFlag(row->Country)));
        b.face->setPixmap(QPixmap::fromImage(
            FacePicture(row->R07.isEmpty() ? 'M' : row->R07[0], m_pictures.Decorations())));
        b.header->setText(FromCp1251(row->City) + QStringLiteral(" : ") +
                          ShowChatText(FromCp1251(row->R09)) + u' ' + FromCp1251(row->R08) +
                          QStringLiteral(" : ") + FromCp1251(row->Nick));
        b.text->setText(ShowChatText(FromCp1251(row->R10)));
        b.mark->setVisible(row->Score > lastSeen);
    }
}

void TFormChat::send() {
    const QString typed = m_message->text();
    // Nothing happens for an empty text, a disabled field (invalid passport or post pause), or
    // while any request is pending.
    if (typed.isEmpty() || !m_message->isEnabled() || m_waiting)
        return;
    m_waiting = true;
    // The typed text is captured now, so edits made during the round trips do not change what is
    // posted.
    m_online.calls().readGameRecords(
        kChatGameId, this, [this, typed](const ServiceRead<std::array<TQelRecord, 10>>& read) {
            // On failure the user gets a message window, and m_waiting is cleared so that another
            // attempt can start.
            if (!read.ok) {
                m_waiting = false;
                TFormLink::Show(this, m_words, m_pictures.Fonts(), QImage(),
                                {m_words.Word("UnableToSendMessage")});
                emit sent(false);
                return;
            }
            // The first row's Score is taken as the newest number: with 1234 there, the message is
            // posted as 1235. m_waiting stays set until the post replies.
            sendAfter(read.value[0].Score, typed);
        });
}

void TFormChat::sendAfter(qint64 newest, const QString& message) {
    const QDateTime now = QDateTime::currentDateTime();
    const QLocale locale;
    // The stamp carries the local short time and date plus the game's name.
    const QString stamp = ChatStamp(locale.toString(now.time(), QLocale::ShortFormat),
                                    locale.toString(now.date(), QLocale::ShortFormat), kGameName);
    const ServiceRequest post = PostGameRecordRequest(
        kChatGameId, ToCp1251(m_passport.nick.left(12)), {}, ToCp1251(m_passport.city.left(15)),
        ToCp1251(m_passport.countryCode), newest + 1, ToCp1251(stamp),
        ToCp1251(EncodeChatText(message)), ToCp1251(m_passport.sex.left(1)));
    m_online.calls().postGameRecord(post, this, [this, newest](qint64 place) {
        m_waiting = false;
        // A negative place means the post failed.
        if (place < 0) {
            TFormLink::Show(this, m_words, m_pictures.Fonts(), QImage(),
                            {m_words.Word("UnableToSendMessage")});
            emit sent(false);
            return;
        }
        m_message->clear();
        m_message->setEnabled(false);
        m_send->setEnabled(false);
        m_refresh->hide();
        // The next message waits a whole period.
        m_sendPaused = true;
        // Restarting the timer makes the pause last a full period from this post.
        m_pause->start();
        // Marks the own message as seen, so that it does not get the "new" mark on the reread that
        // follows.
        m_checks.setLastSeenChat(newest + 1);
        emit sent(true);
        readList();
    });
}

QStringList TFormChat::bandTexts() const {
    QStringList texts;
    // isVisibleTo(this) judges the bands against the dialog, so the answers hold even while the
    // dialog itself is hidden.
    for (const Band& b : m_bands)
        if (b.frame->isVisibleTo(this))
            texts << b.header->text() + u'\n' + b.text->text();
    return texts;
}

QList<bool> TFormChat::newMarks() const {
    QList<bool> marks;
    for (const Band& b : m_bands)
        if (b.frame->isVisibleTo(this))
            marks << b.mark->isVisibleTo(b.frame);
    return marks;
}

bool TFormChat::noMessages() const {
    return m_noMessages->isVisibleTo(this);
}

bool TFormChat::noConnect() const {
    return m_noConnect->isVisibleTo(this);
}

} // namespace varko
