/*
 * Implements the account dialog with six tab pages over the session's current user record. Form
 * edits write straight into that shared record as CP1251 bytes. Network requests are wrapped as
 * Steps, each a function that takes a continuation. They are queued in m_flow and run strictly one
 * at a time by stepDone. A command whose reply calls for more requests splices follow-up steps
 * onto the front of m_flow, so they run before anything queued earlier. The first show of the
 * window starts the opening flow, and after every reply the pages are redrawn.
 */
#include "tfacc1.h"

#include "accountpictures.h"
#include "cardpicturestore.h"
#include "countrytables.h"
#include "cp1251.h"
#include "onlinesession.h"
#include "tfacc2.h"
#include "tformlink.h"
#include "tqelcardsbutton.h"
#include "validatefield.h"
#include "wordmessagebox.h"
#include "wordtable.h"

#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QDate>
#include <QDesktopServices>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QSpinBox>
#include <QTabWidget>
#include <QTimer>
#include <QUrl>
#include <QVBoxLayout>

namespace varko {

// The page builders create the fields and must run before resetForm, which writes into them.
// askYesNo and openPage are public members set here, and they can be replaced after construction.
TFAcc1::TFAcc1(OnlineSession& online, const WordTable& words, const CardPictureStore& pictures,
               bool forRatedGame, bool gameInProgress, QWidget* parent)
    : QDialog(parent), m_online(online), m_words(words), m_pictures(pictures),
      m_forRatedGame(forRatedGame), m_gameInProgress(gameInProgress) {
    setObjectName(QStringLiteral("TFAcc1"));
    setWindowTitle(words.Word("MyAccount"));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(12, 8, 12, 10);
    auto* top = new QHBoxLayout;
    m_heading = makeLabel(words.Word("ClubName"), true);
    m_heading->setObjectName(QStringLiteral("Heading"));
    const FontRoles& fonts = pictures.Fonts();
    m_heading->setFont(fonts.font(FontRole::Serif, fonts.FontSize(22, FontRole::Serif), true));
    m_heading->setAlignment(Qt::AlignCenter);
    m_star = new QLabel(this);
    m_star->setObjectName(QStringLiteral("Star"));
    m_star->setFixedSize(32, 32);
    // The star's glint turns while the window is open.
    auto* starTimer = new QTimer(this);
    starTimer->setObjectName(QStringLiteral("StarTimer"));
    starTimer->setInterval(150);
    // The frame counter advances each tick. The picture also depends on the account state, so the
    // star changes when the player signs in or out.
    connect(starTimer, &QTimer::timeout, this, [this] {
        ++m_starFrame;
        m_star->setPixmap(QPixmap::fromImage(
            StarPicture(m_online.account().state, m_pictures.Decorations(), m_starFrame)));
    });
    starTimer->start();
    top->addWidget(m_star);
    top->addWidget(m_heading, 1);
    layout->addLayout(top);
    m_pages = new QTabWidget(this);
    m_pages->setObjectName(QStringLiteral("Pages"));
    m_pages->addTab(buildAccountPage(), words.Word("MyAccount"));
    m_pages->addTab(buildResultsPage(), words.Word("MyResults"));
    m_pages->addTab(buildTopTenPage(), words.Word("Top10"));
    m_pages->addTab(buildQelsPage(), words.Word("Qels"));
    m_pages->addTab(buildProfilePage(false), words.Word("AboutMe"));
    m_pages->addTab(buildProfilePage(true), words.Word("President"));
    layout->addWidget(m_pages, 1);
    m_close = makeButton("Close", QStringLiteral("Close"));
    m_close->setDefault(true);
    layout->addWidget(m_close, 0, Qt::AlignHCenter);
    connect(m_close, &QPushButton::clicked, this, &QDialog::accept);
    // The width is at least 560 pixels, or the tab bar's width plus 40 so that all six tab titles
    // fit.
    setMinimumWidth(qMax(560, m_pages->tabBar()->sizeHint().width() + 40));
    resize(minimumWidth(), 640);
    askYesNo = [this](const QString& question) {
        return AskYesNo(this, m_words, m_words.Word("TransferQels"), question);
    };
    // The refill address is read once, so a later change in the session is not seen by an open
    // window.
    m_refillAddress = online.refillLink();
    openPage = [](const QUrl& page) { QDesktopServices::openUrl(page); };
    resetForm();
    redraw();
}

TFormLink* TFAcc1::message() const {
    return m_message;
}

TFAcc2* TFAcc1::profileWindow() const {
    return findChild<TFAcc2*>();
}

bool TFAcc1::signedIn() const {
    return m_online.account().state != AccountState::SignedOut;
}

// The style sheet is set again on every show, so it follows any palette change made since the last
// show.
void TFAcc1::showEvent(QShowEvent* event) {
    // The hidden password shows '#' for each character; a style sheet is the one way to say so,
    // and it takes the colours the window's dress gave the other fields.
    const QPalette field = m_nick->palette();
    m_password->setStyleSheet(
        QStringLiteral("QLineEdit { lineedit-password-character: 35; background: %1; color: %2 }")
            .arg(field.color(QPalette::Base).name(), field.color(QPalette::Text).name()));
    QDialog::showEvent(event);
    // Requests start on the first show rather than in the constructor, and showing the window
    // again does not repeat them.
    if (!m_opened) {
        m_opened = true;
        onOpen();
    }
}

// Only single printable characters are checked against the field's rules, and a rejected key is
// swallowed by returning true. Keys with empty or multi-character text, and keys for other watched
// objects, pass through.
bool TFAcc1::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::KeyPress) {
        const auto* key = static_cast<QKeyEvent*>(event);
        const QString text = key->text();
        const FieldKind kind = watched == m_nick       ? FieldKind::Nick
                               : watched == m_city     ? FieldKind::City
                               : watched == m_password ? FieldKind::Password
                               : watched == m_email    ? FieldKind::EMail
                                                       : FieldKind::Character;
        if (kind != FieldKind::Character && text.size() == 1 && text[0].isPrint() &&
            !KeyAccepted(text[0], kind))
            return true;
    }
    // A release on a non-empty president info label copies its text instead of passing the click
    // on.
    if (event->type() == QEvent::MouseButtonRelease)
        if (auto* line = qobject_cast<QLabel*>(watched);
            line && m_presidentInfo.contains(line) && !line->text().isEmpty()) {
            copyContact(line->text());
            return true;
        }
    return QDialog::eventFilter(watched, event);
}

// Flows --------------------------------------------------------------------------------------

void TFAcc1::runFlow(QList<Step> steps) {
    // If a flow is already running, the new steps simply wait at the end of the queue; otherwise
    // this starts the flow.
    m_flow += steps;
    if (m_steps == 0 && !m_flow.isEmpty()) {
        setWaiting(true);
        stepDone();
    }
}

// Runs once to start a flow and then as each step's continuation. Every step must call next
// exactly once; a step that never calls it leaves the window waiting for good. m_steps returns to
// 0 only when the queue is empty, and that is what ends waiting().
void TFAcc1::stepDone() {
    redraw();
    if (m_flow.isEmpty()) {
        m_steps = 0;
        setWaiting(false);
        emit flowDone();
        return;
    }
    ++m_steps;
    // The step is removed before it runs, so steps it prepends to m_flow come next.
    const Step step = m_flow.takeFirst();
    step([this] { stepDone(); });
}

void TFAcc1::setWaiting(bool on) {
    if (on)
        setCursor(Qt::BusyCursor);
    else
        unsetCursor();
    // Called after the cursor change so the form can enable or disable its commands according to
    // waiting().
    updateForm();
}

// A failed read keeps the previous rows but records topTenRead as false.
TFAcc1::Step TFAcc1::readTopTen() {
    return [this](Next next) {
        m_online.calls().readTopTen(this, [this, next](const ServiceRead<TopTenRows>& read) {
            OnlineAccount& account = m_online.account();
            account.topTenRead = read.ok;
            if (read.ok)
                account.topTen = read.value;
            next();
        });
    };
}

TFAcc1::Step TFAcc1::readGameStats() {
    return [this](Next next) {
        // Steps read the session when they run, not when they are queued, so steps queued after a
        // login use the account that login stored.
        const TQelUser& user = m_online.account().CurrentUser;
        m_online.calls().readGameStats(user.Nick, user.Pw, m_online.account().CurrentGame, this,
                                       [this, next](const ServiceRead<TQelGame>& read) {
                                           m_resultsRead = read.ok;
                                           if (read.ok)
                                               m_online.account().CurrentGame = read.value;
                                           next();
                                       });
    };
}

// Uses the rating that readGameStats stores, so every flow here queues it after that step.
TFAcc1::Step TFAcc1::readRatingPlace() {
    return [this](Next next) {
        m_online.calls().readRatingPlace(m_online.account().CurrentGame.Rating, this,
                                         [this, next](qint64 place) {
                                             m_online.account().CurrentGame.Place = place;
                                             next();
                                         });
    };
}

TFAcc1::Step TFAcc1::readMemberCount() {
    return [this](Next next) {
        m_online.calls().readMemberCount(this, [this, next](qint64 count) {
            m_online.account().memberCount = count;
            next();
        });
    };
}

TFAcc1::Step TFAcc1::readOwnProfile() {
    return [this](Next next) {
        m_online.calls().readProfile(m_online.account().CurrentUser.Nick, this,
                                     [this, next](const ServiceRead<TInfo14>& read) {
                                         // A failed read leaves the previous profile in place.
                                         if (read.ok)
                                             m_online.account().CurrentUser.Info = read.value;
                                         next();
                                     });
    };
}

TFAcc1::Step TFAcc1::downloadOwnPhoto() {
    return [this](Next next) {
        m_online.calls().downloadAvatar(m_online.account().CurrentUser.Nick, this,
                                        [this, next](const QImage& photo) {
                                            // The photo is stored whatever the download hands
                                            // back.
                                            m_online.account().ownPhoto = photo;
                                            next();
                                        });
    };
}

TFAcc1::Step TFAcc1::readPresident() {
    return [this](Next next) {
        // The president is the first top-ten row, so this step must follow readTopTen. An empty
        // nick clears the president and photo without any request.
        const QByteArray nick = m_online.account().topTen[0].Nick;
        if (nick.isEmpty()) {
            m_online.account().president = {};
            m_online.account().presidentPhoto = {};
            next();
            return;
        }
        m_online.calls().readProfile(
            nick, this, [this, nick, next](const ServiceRead<TInfo14>& read) {
                // A failed profile read resets the president to an empty record, yet the photo is
                // still requested.
                m_online.account().president = read.ok ? read.value : TInfo14{};
                m_online.calls().downloadAvatar(nick, this, [this, next](const QImage& photo) {
                    m_online.account().presidentPhoto = photo;
                    next();
                });
            });
    };
}

TFAcc1::Step TFAcc1::readAccount() {
    return [this](Next next) {
        // Nick and password are taken from the fields when the step runs.
        const QByteArray nick = ToCp1251(m_nick->text());
        const QByteArray pw = ToCp1251(m_password->text());
        m_online.calls().readAccount(
            nick, pw, this, [this, next](const ServiceRead<TQelUser>& read) {
                if (read.ok)
                    m_online.takeSignedIn(read.value, m_online.account().state);
                next();
            });
    };
}

// Commands ----------------------------------------------------------------------------------

void TFAcc1::onOpen() {
    // The top ten comes first so that readPresident has its rows. Steps that need an account are
    // added only while signed in.
    QList<Step> steps{readTopTen()};
    if (signedIn())
        steps += {readGameStats(), readRatingPlace()};
    steps += readMemberCount();
    if (signedIn())
        steps += {downloadOwnPhoto(), readOwnProfile()};
    steps += readPresident();
    runFlow(steps);
}

void TFAcc1::resetForm() {
    TQelUser& user = m_online.account().CurrentUser;
    // When signed out, the shared record gets default values before the fields are filled, but the
    // nick and password are kept.
    if (!signedIn()) {
        user.City.clear();
        user.EMail.clear();
        user.Country2 = "1-001";
        user.Country1 = "Russia";
        user.Sex = 'M';
        user.DateR = "00.00.0000";
    }
    m_nick->setText(FromCp1251(user.Nick));
    m_password->setText(FromCp1251(user.Pw));
    m_city->setText(FromCp1251(user.City));
    m_email->setText(FromCp1251(user.EMail));
    const CountryEntry* country = CountryByCode(user.Country2);
    // The continent comes from the first digit of the code, and the index from the digits after
    // the separator. For example, "1-001" gives continent 1 and index 1; an unknown code also
    // falls back to 1 and 1.
    const int continent = country ? user.Country2[0] - '0' : 1;
    const int index = country ? user.Country2.mid(2).toInt() : 1;
    m_continent->setCurrentIndex(continent - 1);
    // The country list depends on the continent, so it is refilled before the country is selected.
    fillCountries(continent);
    m_country->setCurrentIndex(index);
    m_countryKey->setText(FromCp1251(user.Country1));
    m_sex->setCurrentIndex(user.Sex == 'M' ? 0 : 1);
    m_userEdited = false;
}

void TFAcc1::onFieldEdited() {
    TQelUser& user = m_online.account().CurrentUser;
    // All four text fields are copied each time, whichever one changed.
    user.Nick = ToCp1251(m_nick->text());
    user.Pw = ToCp1251(m_password->text());
    user.City = ToCp1251(m_city->text());
    user.EMail = ToCp1251(m_email->text());
    m_userEdited = true;
    updateForm();
}

// The combo index is 0-based and continents are 1-based. The first country of the new continent is
// selected and stored.
void TFAcc1::onContinent(int index) {
    fillCountries(index + 1);
    m_country->setCurrentIndex(0);
    m_online.account().CurrentUser.Country2[0] = char('1' + index);
    onCountry(0);
}

void TFAcc1::onCountry(int index) {
    TQelUser& user = m_online.account().CurrentUser;
    const int continent = m_continent->currentIndex() + 1;
    user.Country2 = CountryCode(continent, index);
    const auto table = CountryTable(continent);
    // An out-of-range index, such as -1 from an emptied list, changes the code but keeps the
    // previous country key.
    if (index >= 0 && index < int(table.size()))
        user.Country1 = CountryKey(table[std::size_t(index)]);
    m_countryKey->setText(FromCp1251(user.Country1));
    onFieldEdited();
}

void TFAcc1::onSex(int index) {
    // Index 0 means 'M', and any other index means 'W'.
    m_online.account().CurrentUser.Sex = index == 0 ? 'M' : 'W';
    onFieldEdited();
}

void TFAcc1::onCreate() {
    TQelUser& user = m_online.account().CurrentUser;
    // The registration date is stamped and the result fields are reset before the record is sent.
    user.DateR = QDate::currentDate().toString(QStringLiteral("dd.MM.yyyy")).toLatin1();
    user.R01 = user.R02 = user.R03 = "xxx";
    user.R04 = user.R05 = user.R06 = 0;
    runFlow({[this](Next next) {
        m_online.calls().createAccount(
            m_online.account().CurrentUser, this, [this, next](int result) {
                // Result 0 means created, 1 means the nick is taken, and any other value gets the
                // generic message. On failure the date goes back to the signed-out placeholder.
                if (result == 0) {
                    showMessage({m_words.Word("AccountCreated")});
                    // The new state follows the global-rating checkbox.
                    m_online.setAccountState(m_globalRating->isChecked() ? AccountState::Rated
                                                                         : AccountState::SignedIn);
                    m_flow = QList<Step>{readMemberCount(), readAccount(), readGameStats(),
                                         readRatingPlace(), readOwnProfile()} +
                             m_flow;
                } else {
                    showMessage(
                        {m_words.Word(result == 1 ? "NickTaken" : "CouldNotCreateAccount")});
                    m_online.setAccountState(AccountState::SignedOut);
                    m_online.account().CurrentUser.DateR = "00.00.0000";
                }
                next();
            });
    }});
}

void TFAcc1::onLogin() {
    // The same command signs out when signed in; that needs no request, and results are marked
    // unread.
    if (signedIn()) {
        m_online.signOut();
        m_resultsRead = false;
        redraw();
        return;
    }
    const QByteArray nick = ToCp1251(m_nick->text());
    const QByteArray pw = ToCp1251(m_password->text());
    runFlow({[this, nick, pw](Next next) {
        m_online.calls().readAccount(
            nick, pw, this, [this, next](const ServiceRead<TQelUser>& read) {
                if (!read.ok) {
                    showMessage({m_words.Word("LoginFailed")});
                    next();
                    return;
                }
                // The state is Rated only if the window was opened before a rated game. resetForm
                // then shows the record the server returned.
                m_online.takeSignedIn(read.value, m_forRatedGame ? AccountState::Rated
                                                                 : AccountState::SignedIn);
                resetForm();
                m_flow = QList<Step>{readGameStats(),    readRatingPlace(), readMemberCount(),
                                     downloadOwnPhoto(), readOwnProfile(),  readPresident()} +
                         m_flow;
                next();
            });
    }});
}

void TFAcc1::onSave() {
    // The edited mark is cleared only if the save succeeds.
    if (m_online.saveUserFile())
        m_userEdited = false;
    updateForm();
}

void TFAcc1::onDelete() {
    m_online.deleteUserFile();
    updateForm();
}

void TFAcc1::onGlobalRating(bool checked) {
    // The checkbox changes the account state only while signed in.
    if (signedIn())
        m_online.setAccountState(checked ? AccountState::Rated : AccountState::SignedIn);
    updateForm();
}

void TFAcc1::onRefreshBalance() {
    runFlow({[this](Next next) {
        m_online.calls().readBalance(m_online.account().CurrentUser.Nick, this,
                                     [this, next](std::optional<qint64> balance) {
                                         // A failed read leaves the old balance in R04.
                                         if (balance)
                                             m_online.account().CurrentUser.R04 = *balance;
                                         next();
                                     });
    }});
}

void TFAcc1::onRefill() {
    // Does nothing when the directory named no refill page.
    if (m_refillAddress.isEmpty())
        return;
    QGuiApplication::clipboard()->setText(FromCp1251(m_online.account().CurrentUser.Nick) +
                                          QStringLiteral("#") + m_words.Word("Refill"));
    showMessage({m_words.Word("RefillComment"), m_words.Word("RefillCredited")});
    if (openPage)
        openPage(QUrl(m_refillAddress + QStringLiteral("100")));
}

void TFAcc1::onTransfer() {
    const qint64 amount = m_amount->value();
    const QString to = m_recipient->text();
    TQelUser& user = m_online.account().CurrentUser;
    // The checks run in order. An amount above the balance (R04) gets a message without a
    // question; for example, balance 50 and amount 80. Zero also gets a message. A negative
    // amount, or no question function, returns silently.
    if (amount > user.R04) {
        showMessage({m_words.Word("NotEnoughQels")});
        return;
    }
    if (amount == 0) {
        showMessage({m_words.Word("EmptyTransfer")});
        return;
    }
    if (amount < 0 || !askYesNo)
        return;
    const QString question = m_words.Word("DoYouReallyWantToTransfer") + QStringLiteral(" \"") +
                             to + QStringLiteral("\" ") + QString::number(amount) +
                             QStringLiteral(" ") + m_words.Word("Qels") + QStringLiteral("?");
    if (!askYesNo(question))
        return;
    // The recipient and amount are captured when the button is pressed.
    runFlow({[this, to, amount](Next next) {
        const TQelUser& u = m_online.account().CurrentUser;
        m_online.calls().transferQels(
            u.Nick, u.Pw, ToCp1251(to), amount, this,
            [this, next](const std::pair<TransferResult, qint64>& result) {
                switch (result.first) {
                case TransferResult::Done:
                    // The balance is updated only when the reply carries a non-negative value. A
                    // refusal shows the same message as too few Qels.
                    if (result.second >= 0)
                        m_online.account().CurrentUser.R04 = result.second;
                    showMessage({m_words.Word("TransferIsSuccessful")});
                    break;
                case TransferResult::NoSuchMember:
                    showMessage({m_words.Word("NoSuchMember")});
                    break;
                case TransferResult::Refused:
                    showMessage({m_words.Word("NotEnoughQels")});
                    break;
                case TransferResult::NoConnect:
                    showMessage({m_words.Word("NoConnectExcl")});
                    break;
                }
                next();
            });
    }});
}

void TFAcc1::onEditProfile() {
    auto* window = new TFAcc2(m_online, m_words, m_pictures, this);
    // The profile window deletes itself when closed. Whatever its result, the president is read
    // again once it finishes.
    window->setAttribute(Qt::WA_DeleteOnClose);
    connect(window, &QDialog::finished, this, [this] { runFlow({readPresident()}); });
    window->open();
}

void TFAcc1::copyContact(const QString& text) {
    QGuiApplication::clipboard()->setText(text);
    showMessage({m_words.Word("CopiedToClipboard")});
}

void TFAcc1::showMessage(const QStringList& lines) {
    // Any message still open is closed first; m_message becomes null by itself once that window is
    // destroyed.
    if (m_message)
        m_message->close();
    m_message = TFormLink::Show(this, m_words, m_pictures.Fonts(),
                                AccountIcon(m_pictures.Decorations()), lines);
}

} // namespace varko
