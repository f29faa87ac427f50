/*
 * Runs the Welcome dialog, which checks a player's name and password before a game. For network
 * play it also takes the host or guest role, the server address and the port, and it can list this
 * machine's own addresses. The network widgets are built only in network play, so those members
 * stay null otherwise and the methods that touch them check for that. Callers may set a known
 * profile, remembered values and service addresses before showing the dialog. Ok runs the checks
 * in order and reports the first failure through refused, which the dialog itself shows as a
 * warning.
 */
#include "tformpassword.h"

#include "ownaddresses.h"
#include "tqelcardsbutton.h"
#include "welcomerules.h"
#include "wordmessagebox.h"
#include "wordtable.h"

#include <QDesktopServices>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QVBoxLayout>

namespace varko {

TFormPassword::TFormPassword(const WordTable& words, const QString& offeredName, bool networkPlay,
                             QWidget* parent)
    : QDialog(parent), m_words(words), m_network(networkPlay), m_name(new QLineEdit(this)),
      m_password(new QLineEdit(this)), m_repetition(new QLineEdit(this)),
      m_ok(new TQelCardsButton(words.Word("Ok"), this)) {
    setWindowTitle(words.Word("Welcome"));
    setObjectName(QStringLiteral("TFormPassword"));
    m_name->setObjectName(QStringLiteral("Edit1"));
    m_password->setObjectName(QStringLiteral("Edit2"));
    m_repetition->setObjectName(QStringLiteral("Edit3"));
    // The name's length limit depends on whether the game is played over the network.
    m_name->setMaxLength(MaxNameLength(networkPlay));
    m_name->setText(offeredName);
    // With the offered name selected, the first keystroke replaces it.
    m_name->selectAll();
    m_password->setEchoMode(QLineEdit::Password);
    m_repetition->setEchoMode(QLineEdit::Password);

    auto* form = new QFormLayout;
    form->setRowWrapPolicy(QFormLayout::WrapAllRows);
    form->addRow(words.Word("EnterYourName"), m_name);
    form->addRow(words.Word("EnterYourPassword"), m_password);
    form->addRow(words.Word("AndOnceAgainForCheck"), m_repetition);

    if (networkPlay) {
        auto* roles = new QGroupBox(words.Word("ServerClient"), this);
        m_host = new QRadioButton(words.Word("ServerCreateTheGame"), roles);
        m_guest = new QRadioButton(words.Word("ClientEntersToGame"), roles);
        // Host is the default role, so the address field starts disabled until chooseGuest enables
        // it.
        m_host->setChecked(true);
        auto* roleLayout = new QVBoxLayout(roles);
        roleLayout->addWidget(m_host);
        roleLayout->addWidget(m_guest);
        m_address = new QLineEdit(this);
        m_address->setObjectName(QStringLiteral("Edit4"));
        m_address->setEnabled(false);
        // The port starts from the remembered port, which setRemembered may replace later; five
        // characters are enough for any port number up to 65535.
        m_port = new QLineEdit(m_rememberedPort, this);
        m_port->setObjectName(QStringLiteral("Edit5"));
        m_port->setMaxLength(5);
        form->addRow(roles);
        form->addRow(words.Word("EnterIpOfServer"), m_address);
        form->addRow(words.Word("EnterPortOfServer"), m_port);
        // A network game of Varko is always one game: the count shows 1 and cannot change.
        auto* games = new QSpinBox(this);
        games->setObjectName(QStringLiteral("SpinEdit1"));
        games->setRange(1, 1);
        games->setEnabled(false);
        form->addRow(words.Word("NumberGames"), games);
        auto* receive = new TQelCardsButton(words.Word("ToReceiveTheIpAddresses"), this);
        receive->setObjectName(QStringLiteral("Button3"));
        auto* help = new TQelCardsButton(QStringLiteral("?"), this);
        help->setObjectName(QStringLiteral("Button4"));
        help->setFixedWidth(30);
        auto* addressRow = new QHBoxLayout;
        addressRow->addWidget(receive, 1);
        addressRow->addWidget(help);
        form->addRow(addressRow);
        auto* fields = new QGridLayout;
        for (int i = 0; i < kOwnAddressFields; ++i) {
            auto* field = new QLineEdit(this);
            field->setObjectName(QStringLiteral("EditIP%1").arg(i + 1));
            field->setReadOnly(true);
            field->hide();
            // Two fields go in each row: field i goes to row i / 2, column i % 2, so the third
            // field starts the second row. Each field stays hidden until receiveOwnAddresses fills
            // it.
            fields->addWidget(field, i / 2, i % 2);
            m_ownAddresses << field;
        }
        form->addRow(fields);
        connect(receive, &QPushButton::clicked, this, &TFormPassword::receiveOwnAddresses);
        connect(help, &QPushButton::clicked, this, [this] {
            // The help button does nothing until setServiceAddresses gives a valid, non-empty
            // address.
            if (m_routerHelp.isValid() && !m_routerHelp.isEmpty())
                QDesktopServices::openUrl(m_routerHelp);
        });
        connect(m_guest, &QRadioButton::toggled, this, &TFormPassword::chooseGuest);
        connect(m_address, &QLineEdit::textEdited, this, [this](const QString& typed) {
            // FilterAddress decides how much of the typed text may stay, falling back on the
            // remembered address. setText does not emit textEdited, so putting the kept text back
            // does not loop. Only accepted, non-empty text typed as a guest becomes the remembered
            // address.
            const QString kept = FilterAddress(typed, m_rememberedAddress);
            if (kept != typed)
                m_address->setText(kept);
            else if (m_guest->isChecked() && !typed.isEmpty())
                m_rememberedAddress = typed;
        });
        connect(m_port, &QLineEdit::textEdited, this, [this](const QString& typed) {
            // The port is filtered the same way, but every accepted text, an empty one included,
            // becomes the remembered port.
            const QString kept = FilterPort(typed, m_rememberedPort);
            if (kept != typed)
                m_port->setText(kept);
            else
                m_rememberedPort = typed;
        });
    }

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

    connect(m_ok, &QPushButton::clicked, this, &TFormPassword::onOk);
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
    // Enter in any field presses the default button, Ok; Esc rejects.
    connect(this, &TFormPassword::refused, this, [this](const QString& message) {
        // Each refusal emitted by onOk is shown here as a warning box owned by the dialog.
        ShowMessage(this, QMessageBox::Warning, m_words, message);
    });
    m_name->setFocus();
}

void TFormPassword::setKnownProfile(const QByteArray& profileLine) {
    m_profileLine = profileLine;
    // If the profile line cannot be parsed, the name field is left empty.
    const auto profile = ParseProfileLine(profileLine);
    m_name->setText(profile ? profile->name.trimmed() : QString());
    m_name->setEnabled(false);
    // A known profile is not asked for the repetition: onOk passes the password as its own
    // repetition.
    m_repetition->setEnabled(false);
    // When the form layout and the labels are found, the labels are disabled too, so that the
    // greyed rows read as unused.
    if (auto* form = findChild<QFormLayout*>()) {
        if (QWidget* label = form->labelForField(m_name))
            label->setEnabled(false);
        if (QWidget* label = form->labelForField(m_repetition))
            label->setEnabled(false);
    }
    m_password->setFocus();
}

void TFormPassword::setRemembered(const QString& address, const QString& port) {
    m_rememberedAddress = address;
    m_rememberedPort = port;
    // The port field exists only in network play. The address field is not filled here;
    // chooseGuest fills it when the guest role is picked.
    if (m_port)
        m_port->setText(port);
}

void TFormPassword::setServiceAddresses(const QUrl& publicAddressService, const QUrl& routerHelp) {
    m_publicAddressService = publicAddressService;
    m_routerHelp = routerHelp;
}

void TFormPassword::receiveOwnAddresses() {
    if (m_ownAddresses.isEmpty())
        return;
    // Earlier results are cleared first, so any field this run leaves unused stays hidden.
    for (QLineEdit* field : m_ownAddresses) {
        field->clear();
        field->setToolTip(QString());
        field->hide();
    }
    int next = 0;
    auto show = [this, &next](const QString& address, const QString& hint) {
        // Addresses beyond the number of fields are dropped.
        if (next >= m_ownAddresses.size())
            return;
        QLineEdit* field = m_ownAddresses[next++];
        field->setText(address);
        field->setToolTip(hint);
        field->show();
    };
    for (const QString& address : InterfaceAddresses())
        show(address, QString());
    // The public address comes when the service answers; its field waits before the loopback one.
    QLineEdit* publicField = next < m_ownAddresses.size() ? m_ownAddresses[next++] : nullptr;
    // With two interface addresses and enough fields, fields 1 and 2 show them, field 3 waits for
    // the public address and field 4 shows the loopback address.
    show(QStringLiteral("127.0.0.1"), m_words.Word("Loop"));
    // When the interface addresses used up every field, no public address is asked for.
    if (!publicField)
        return;
    auto* query = new PublicAddressQuery(this);
    connect(query, &PublicAddressQuery::answered, this,
            [publicField, query](const QString& address) {
                // An empty answer leaves the public field hidden; either way the query is deleted
                // after it answers.
                if (!address.isEmpty()) {
                    publicField->setText(address);
                    publicField->show();
                }
                query->deleteLater();
            });
    query->start(m_publicAddressService);
}

QStringList TFormPassword::shownOwnAddresses() const {
    QStringList out;
    // Hidden fields were cleared and the public field stays empty until its answer comes, so only
    // shown addresses are listed, in field order.
    for (const QLineEdit* field : m_ownAddresses)
        if (!field->text().isEmpty())
            out << field->text();
    return out;
}

void TFormPassword::chooseGuest(bool guest) {
    if (!m_address)
        return;
    // When called directly, this brings the radio button into line. When called from its toggled
    // signal the state already matches, so the call does not recurse.
    if (m_guest->isChecked() != guest)
        m_guest->setChecked(guest);
    m_address->setEnabled(guest);
    // A guest starts from the remembered address; for the host the field is emptied.
    m_address->setText(guest ? m_rememberedAddress : QString());
}

TFormPassword::Result TFormPassword::result() const {
    Result r;
    r.name = m_name->text().trimmed();
    r.password = m_password->text();
    if (m_network) {
        // Outside network play the role stays 1 and the address and port stay empty.
        r.role = m_guest->isChecked() ? 2 : 1;
        r.address = m_address->text();
        r.port = m_port->text();
    }
    return r;
}

void TFormPassword::onOk() {
    // The name is reported before any check, so even a refused Ok passes it on.
    if (const QString name = m_name->text().trimmed(); !name.isEmpty())
        emit nameTyped(name);
    if (!m_profileLine.isEmpty()) {
        // For a known profile the password must match the profile line; m_known keeps the identity
        // on success and is empty on failure.
        m_known = CheckKnownPassword(m_profileLine, m_password->text());
        if (!m_known) {
            m_password->setFocus();
            emit refused(m_words.Word("TheIncorrectPassword"));
            return;
        }
    }
    const NewPlayerEntry entry{m_name->text().trimmed(), m_password->text(),
                               m_profileLine.isEmpty() ? m_repetition->text() : m_password->text()};
    const WelcomeProblem problem = CheckNewPlayer(entry);
    if (problem != WelcomeProblem::None) {
        (problem == WelcomeProblem::IncorrectName ? m_name : m_password)->setFocus();
        emit refused(m_words.Word(WelcomeProblemKey(problem)));
        return;
    }
    // Without network play, a valid entry closes the dialog at once.
    if (!m_network) {
        accept();
        return;
    }
    // The address is checked only for a guest; the port is checked for both roles.
    if (m_guest->isChecked() && !IsAcceptableAddress(m_address->text())) {
        m_address->setFocus();
        emit refused(m_words.Word("IncorrectIpAddress"));
        return;
    }
    if (!IsAcceptablePort(m_port->text())) {
        m_port->setFocus();
        emit refused(m_words.Word("IncorrectPort"));
        return;
    }
    // If connectToPeer is not set, or it returns false, the dialog stays open.
    if (connectToPeer && connectToPeer(result()))
        accept();
}

} // namespace varko
