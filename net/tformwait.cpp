/*
 * Shows the LAN wait dialog and follows the session's signals. For a host, guestConnected shows
 * the connected line, turns Ok on and Cancel off, and so leaves the user to confirm the game. A
 * guest's dialog accepts itself on hostAnswered. A one-second timer polls a guest's failure flag,
 * and Cancel closes the session before rejecting.
 */
#include "tformwait.h"

#include "fontroles.h"
#include "lansession.h"
#include "tqelcardsbutton.h"
#include "wordtable.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QTimer>
#include <QVBoxLayout>

namespace varko {

TFormWait::TFormWait(const WordTable& words, const FontRoles& fonts, LanSession& session,
                     QWidget* parent)
    : QDialog(parent), m_words(words), m_session(session), m_status(new QLabel(this)),
      m_connected(new QLabel(words.Word("SecondPlayerConnected"), this)),
      m_ok(new TQelCardsButton(words.Word("Ok"), this)),
      m_cancel(new TQelCardsButton(words.Word("Cancel"), this)), m_timer(new QTimer(this)) {
    setObjectName(QStringLiteral("TFormWait"));
    setWindowTitle(words.Word("PleaseWait"));
    // The role is read once, so host() or join() must have run before the dialog is built.
    const bool host = session.role() == LanSession::Role::Host;
    m_status->setText(words.Word(host ? "ExpectationOfConnection" : "ExpectationOfGame"));
    m_connected->setVisible(false);
    // Ok stays off until a guest connects, so a host cannot start alone.
    m_ok->setEnabled(false);

    // A low, wide window: the two lines at the left, Ok above Cancel at the right.
    const QFont labelFont = fonts.font(FontRole::Serif, fonts.FontSize(16, FontRole::Serif));
    const QFont buttonFont = fonts.font(FontRole::Decor, fonts.FontSize(20, FontRole::Decor), true);
    for (QLabel* label : {m_status, m_connected})
        label->setFont(labelFont);
    for (TQelCardsButton* button : {m_ok, m_cancel}) {
        button->setFont(buttonFont);
        button->setMinimumWidth(100);
    }
    auto* lines = new QVBoxLayout;
    lines->setSpacing(2);
    lines->addStretch();
    lines->addWidget(m_status);
    lines->addWidget(m_connected);
    lines->addStretch();
    auto* buttons = new QVBoxLayout;
    buttons->setSpacing(2);
    buttons->addWidget(m_ok);
    buttons->addWidget(m_cancel);
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(10, 3, 10, 3);
    layout->addLayout(lines, 1);
    layout->addLayout(buttons);
    setMinimumSize(540, 70);
    resize(540, 70);

    connect(&session, &LanSession::guestConnected, this, [this] {
        m_connected->setVisible(true);
        m_ok->setEnabled(true);
        // Once a guest is in, the host can only go on.
        m_cancel->setEnabled(false);
        m_ok->setFocus();
    });
    // A guest that leaves before the game puts the host back to waiting for the next one.
    connect(&session, &LanSession::peerDisconnected, this, [this] {
        // A guest ignores this; its dialog shows failure through the polled flag instead.
        if (m_session.role() != LanSession::Role::Host)
            return;
        m_status->setText(m_words.Word("ExpectationOfConnection"));
        m_connected->setVisible(false);
        m_ok->setEnabled(false);
        m_cancel->setEnabled(true);
        m_cancel->setFocus();
    });
    connect(&session, &LanSession::hostAnswered, this, &QDialog::accept);
    connect(m_ok, &QPushButton::clicked, this, &QDialog::accept);
    connect(m_cancel, &QPushButton::clicked, this, [this] {
        // Closing first ends the connection, so nothing more arrives once the dialog is rejected.
        m_session.close();
        reject();
    });
    connect(m_timer, &QTimer::timeout, this, &TFormWait::onSecond);
    m_timer->start(1000);
}

QString TFormWait::status() const {
    return m_status->text();
}

void TFormWait::onSecond() {
    // Because join() sets the flag at once, a guest sees the failure text after the first second
    // unless the host has answered by then.
    if (m_session.role() == LanSession::Role::Guest && m_session.connectionFailed())
        m_status->setText(m_words.Word("NoAccessibleGames"));
}

} // namespace varko
