/*
 * Builds an editor for an online server address: a line edit, a "Test" button and a status line
 * beneath them. A finished edit is trimmed and checked, and only a new valid address is stored and
 * announced through addressChanged. Testing is handed to the Tester callback given by setTester,
 * and its answer comes back to the status line. The status keeps its word key rather than its
 * text, so applyTexts can show it again in another language. Each test gets a run number, so only
 * the newest answer is shown, and a QPointer drops answers that arrive after the field is
 * destroyed.
 */
#include "onlineserverfield.h"

#include "tqelcardsbutton.h"
#include "wordtable.h"

#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QUrl>

namespace varko {

OnlineServerField::OnlineServerField(const WordTable& words, QWidget* parent)
    : QWidget(parent), m_words(words), m_edit(new QLineEdit(this)),
      m_test(new TQelCardsButton(this)), m_status(new QLabel(this)) {
    m_edit->setObjectName(QStringLiteral("OnlineServer"));
    // The cap limits what a user can type; IsServerAddress still decides whether it is accepted.
    m_edit->setMaxLength(300);
    m_test->setObjectName(QStringLiteral("TestServer"));
    m_test->setMinimumWidth(90);
    // Stays disabled until setTester supplies a non-empty callback.
    m_test->setEnabled(false);
    m_status->setObjectName(QStringLiteral("ServerStatus"));
    m_status->setWordWrap(true);
    auto* layout = new QGridLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_edit, 0, 0);
    layout->addWidget(m_test, 0, 1);
    layout->addWidget(m_status, 1, 0, 1, 2);
    connect(m_edit, &QLineEdit::editingFinished, this, &OnlineServerField::onEdited);
    connect(m_test, &QPushButton::clicked, this, &OnlineServerField::onTest);
    // Fills the button text now, and again whenever the language changes.
    applyTexts();
}

bool OnlineServerField::IsServerAddress(const QString& text) {
    const QUrl url(text.trimmed(), QUrl::StrictMode);
    return url.isValid() && (url.scheme() == u"http" || url.scheme() == u"https") &&
           !url.host().isEmpty();
}

void OnlineServerField::setAddress(const QString& address) {
    // Taken as given, with no check, no status change and no addressChanged; later edits are
    // compared against this value.
    m_address = address;
    m_edit->setText(address);
}

void OnlineServerField::setTester(Tester tester) {
    m_tester = std::move(tester);
    // An empty std::function converts to false, so clearing the tester disables the button again.
    m_test->setEnabled(bool(m_tester));
}

void OnlineServerField::applyTexts() {
    m_test->setText(m_words.Word("Test"));
    // Rebuilt from the stored key, so a status set before a language switch is shown in the new
    // language.
    m_status->setText(m_statusWord ? m_words.Word(m_statusWord) : QString());
}

QString OnlineServerField::status() const {
    return m_status->text();
}

void OnlineServerField::setStatus(const char* word) {
    // Only the pointer is kept; each caller in this file passes a string literal or null, which
    // clears the line.
    m_statusWord = word;
    m_status->setText(word ? m_words.Word(word) : QString());
}

void OnlineServerField::onEdited() {
    const QString typed = m_edit->text().trimmed();
    // Retyping the accepted address changes nothing, so a status shown earlier stays as it was.
    if (typed == m_address)
        return;
    if (!IsServerAddress(typed)) {
        setStatus("BadServerAddress");
        return;
    }
    // The trimmed form is stored and emitted, so later comparisons ignore spaces the user added.
    m_address = typed;
    setStatus(nullptr);
    emit addressChanged(typed);
}

void OnlineServerField::onTest() {
    const QString typed = m_edit->text().trimmed();
    if (!IsServerAddress(typed)) {
        setStatus("BadServerAddress");
        return;
    }
    // The typed text is tested even when it was never accepted through onEdited, and the test does
    // not change m_address.
    setStatus("PleaseWait");
    // Only the last test's answer is shown; the field may be gone before it comes.
    const int run = ++m_testRun;
    QPointer<OnlineServerField> self(this);
    m_tester(typed, [self, run](bool answered) {
        if (self && run == self->m_testRun)
            self->setStatus(answered ? "ServerAnswered" : "ServerDidNotAnswer");
    });
}

} // namespace varko
