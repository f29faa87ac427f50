#include "tformwait.h"

#include "lansession.h"
#include "tqelcardsbutton.h"
#include "wordtable.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QTimer>
#include <QVBoxLayout>

namespace varko {

TFormWait::TFormWait(const WordTable& words, LanSession& session, QWidget* parent)
    : QDialog(parent), m_words(words), m_session(session), m_status(new QLabel(this)),
      m_connected(new QLabel(words.Word("SecondPlayerConnected"), this)),
      m_ok(new TQelCardsButton(words.Word("Ok"), this)),
      m_cancel(new TQelCardsButton(words.Word("Cancel"), this)), m_timer(new QTimer(this)) {
    setObjectName(QStringLiteral("TFormWait"));
    setWindowTitle(words.Word("PleaseWait"));
    const bool host = session.role() == LanSession::Role::Host;
    m_status->setText(words.Word(host ? "ExpectationOfConnection" : "ExpectationOfGame"));
    m_connected->setVisible(false);
    m_ok->setEnabled(false);

    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(m_ok);
    buttons->addWidget(m_cancel);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_status);
    layout->addWidget(m_connected);
    layout->addLayout(buttons);
    setMinimumWidth(360);

    connect(&session, &LanSession::guestConnected, this, [this] {
        m_connected->setVisible(true);
        m_ok->setEnabled(true);
        m_cancel->setEnabled(false);
        m_ok->setFocus();
    });
    // A guest that leaves before the game puts the host back to waiting for the next one.
    connect(&session, &LanSession::peerDisconnected, this, [this] {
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
    if (m_session.role() == LanSession::Role::Guest && m_session.connectionFailed())
        m_status->setText(m_words.Word("NoAccessibleGames"));
}

} // namespace varko
