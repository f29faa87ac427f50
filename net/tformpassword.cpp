/*
 * Builds the Welcome dialog for a new player, with name, password and repetition fields. Ok runs
 * CheckNewPlayer on the entry. A passing entry accepts the dialog, and result() then gives the
 * trimmed name and the password. A failing entry keeps the dialog open, focuses the field at fault
 * and emits refused, which the constructor turns into a warning box.
 */
#include "tformpassword.h"

#include "tqelcardsbutton.h"
#include "welcomerules.h"
#include "wordtable.h"

#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QVBoxLayout>

namespace varko {

TFormPassword::TFormPassword(const WordTable& words, const QString& offeredName, bool networkPlay,
                             QWidget* parent)
    : QDialog(parent), m_words(words), m_name(new QLineEdit(this)),
      m_password(new QLineEdit(this)), m_repetition(new QLineEdit(this)),
      m_ok(new TQelCardsButton(words.Word("Ok"), this)) {
    setWindowTitle(words.Word("Welcome"));
    setObjectName(QStringLiteral("TFormPassword"));
    m_name->setObjectName(QStringLiteral("Edit1"));
    m_password->setObjectName(QStringLiteral("Edit2"));
    m_repetition->setObjectName(QStringLiteral("Edit3"));
    // The name's length limit depends on networkPlay.
    m_name->setMaxLength(MaxNameLength(networkPlay));
    m_name->setText(offeredName);
    // Selected so that typing replaces the offered name.
    m_name->selectAll();
    m_password->setEchoMode(QLineEdit::Password);
    m_repetition->setEchoMode(QLineEdit::Password);

    auto* form = new QFormLayout;
    form->setRowWrapPolicy(QFormLayout::WrapAllRows);
    form->addRow(words.Word("EnterYourName"), m_name);
    form->addRow(words.Word("EnterYourPassword"), m_password);
    form->addRow(words.Word("AndOnceAgainForCheck"), m_repetition);

    auto* cancel = new TQelCardsButton(words.Word("Cancel"), this);
    m_ok->setObjectName(QStringLiteral("Button1"));
    cancel->setObjectName(QStringLiteral("Button2"));
    m_ok->setDefault(true);
    auto* buttons = new QDialogButtonBox(this);
    buttons->addButton(m_ok, QDialogButtonBox::AcceptRole);
    buttons->addButton(cancel, QDialogButtonBox::RejectRole);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(form);
    layout->addWidget(buttons);
    setMinimumWidth(320);

    // Ok accepts only through onOk, after the entry is checked.
    connect(m_ok, &QPushButton::clicked, this, &TFormPassword::onOk);
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
    // Enter in any field presses the default button, Ok; Esc rejects.
    connect(this, &TFormPassword::refused, this, [this](const QString& message) {
        QMessageBox::warning(this, windowTitle(), message);
    });
    m_name->setFocus();
}

TFormPassword::Result TFormPassword::result() const {
    // Only the name is trimmed, the same value onOk checked; the password keeps every character.
    return {m_name->text().trimmed(), m_password->text()};
}

void TFormPassword::onOk() {
    const NewPlayerEntry entry{m_name->text().trimmed(), m_password->text(), m_repetition->text()};
    const WelcomeProblem problem = CheckNewPlayer(entry);
    if (problem == WelcomeProblem::None) {
        accept();
        return;
    }
    (problem == WelcomeProblem::IncorrectName ? m_name : m_password)->setFocus();
    // The message text comes from the word table under the problem's key.
    emit refused(m_words.Word(WelcomeProblemKey(problem)));
}

} // namespace varko
