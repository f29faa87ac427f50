// The pages of the account window and how they show the account records.

#include "accountpictures.h"
#include "cardpicturestore.h"
#include "countryflags.h"
#include "countrytables.h"
#include "cp1251.h"
#include "onlinesession.h"
#include "ratedgame.h"
#include "tfacc1.h"
#include "tformserverinfo.h"
#include "tqelcardsbutton.h"
#include "validatefield.h"
#include "wordtable.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QSpinBox>
#include <QTabWidget>
#include <QTableWidget>
#include <QVBoxLayout>

#include <cmath>

namespace varko {

namespace {

// The combo box lists these in this order, so an item's index is its position in this array.
const char* const kContinentWords[] = {"Europe",       "Asia",    "NorthAmerica",
                                       "SouthAmerica", "Oceania", "Africa"};
// One row per word on the results page; redraw fills the value labels by position, so this order
// must match the list it builds there: program title, nick, rating, place, played games, best
// score, cycles, current deal, current score.
const char* const kResultWords[] = {"Game",         "Player",      "Rating",
                                    "Place",        "PlayedGames", "MyBestScore",
                                    "PlayedCycles", "CurrentDeal", "CurrentScore"};
// Pixel height asked of the font roles for every label that makeLabel makes.
constexpr int kTextHeight = 16;

// Puts a stretching widget beside a fixed one; the returned layout gets its owner when the caller
// adds it to a form row.
QHBoxLayout* Row(QWidget* a, QWidget* b) {
    auto* row = new QHBoxLayout;
    row->addWidget(a, 1);
    row->addWidget(b);
    return row;
}

} // namespace

// Makes a button parented to this window, captioned with the looked-up word in the bold decorative
// role at size 18. Its minimum size is the caption's advance plus 70 pixels by 28 pixels, so a
// caption 100 pixels wide gives at least 170 x 28.
TQelCardsButton* TFAcc1::makeButton(const char* word, const QString& name) {
    auto* button = new TQelCardsButton(m_words.Word(word), this);
    button->setObjectName(name);
    const FontRoles& fonts = m_pictures.Fonts();
    const QFont font = fonts.font(FontRole::Decor, fonts.FontSize(18, FontRole::Decor), true);
    button->setFont(font);
    button->setMinimumSize(QFontMetrics(font).horizontalAdvance(button->text()) + 70, 28);
    return button;
}

// Every label is parented to this window and uses the serif role at kTextHeight, bold only on
// request.
QLabel* TFAcc1::makeLabel(const QString& text, bool bold) {
    auto* label = new QLabel(text, this);
    // Profiles, nicks and cities are other players' words: never read as markup.
    label->setTextFormat(Qt::PlainText);
    const FontRoles& fonts = m_pictures.Fonts();
    label->setFont(fonts.font(FontRole::Serif, fonts.FontSize(kTextHeight, FontRole::Serif), bold));
    return label;
}

// Builds the sign-up and sign-in page and keeps its editors, lamps, combo boxes and buttons in
// members that updateForm and redraw read later. The page has no parent until the caller adds it
// somewhere.
QWidget* TFAcc1::buildAccountPage() {
    auto* page = new QWidget;
    auto* layout = new QVBoxLayout(page);
    auto* title = makeLabel(m_words.Word("YourAccountInformation"), true);
    title->setAlignment(Qt::AlignCenter);
    title->setWordWrap(true);
    layout->addWidget(title);

    auto* form = new QFormLayout;
    // Each call makes a length-limited editor watched by this window's event filter, with edits
    // reported to onFieldEdited, and a 24 x 24 lamp for updateForm to fill. The lamp joins m_lamps
    // when this lambda runs, not when its row is placed.
    const auto field = [&](QLineEdit*& edit, const QString& name, int maxLength) {
        edit = new QLineEdit(page);
        edit->setObjectName(name);
        edit->setMaxLength(maxLength);
        edit->installEventFilter(this);
        connect(edit, &QLineEdit::textEdited, this, &TFAcc1::onFieldEdited);
        auto* lamp = new QLabel(page);
        lamp->setFixedSize(24, 24);
        lamp->setObjectName(name + QStringLiteral("Lamp"));
        m_lamps.append(lamp);
        return Row(edit, lamp);
    };
    // Lamps in the order nick, city, password, e-mail.
    form->addRow(makeLabel(m_words.Word("Nick")), field(m_nick, QStringLiteral("Nick"), 12));
    // These three rows are built here, before any is placed, so their lamps get m_lamps indexes 1,
    // 2 and 3 in the order updateForm expects. The form itself shows password first and city and
    // e-mail further down.
    auto* cityRow = field(m_city, QStringLiteral("City"), 15);
    auto* passwordRow = field(m_password, QStringLiteral("Password"), 12);
    auto* emailRow = field(m_email, QStringLiteral("EMail"), 30);
    form->addRow(makeLabel(m_words.Word("Password")), passwordRow);
    // Starts checked, matching the Password echo mode that is set after the connections below.
    m_hidePassword = new QCheckBox(m_words.Word("HidePassword"), page);
    m_hidePassword->setObjectName(QStringLiteral("HidePassword"));
    m_hidePassword->setChecked(true);
    form->addRow(QString(), m_hidePassword);
    m_continent = new QComboBox(page);
    m_continent->setObjectName(QStringLiteral("Continent"));
    for (const char* word : kContinentWords)
        m_continent->addItem(m_words.Word(word));
    m_country = new QComboBox(page);
    m_country->setObjectName(QStringLiteral("CountryList"));
    m_country->setMaxVisibleItems(16);
    // Read-only: the player cannot type here; only code sets this text.
    m_countryKey = new QLineEdit(page);
    m_countryKey->setObjectName(QStringLiteral("CountryKey"));
    m_countryKey->setReadOnly(true);
    form->addRow(makeLabel(m_words.Word("Country")), m_continent);
    form->addRow(QString(), m_country);
    form->addRow(QString(), m_countryKey);
    form->addRow(makeLabel(m_words.Word("City")), cityRow);
    m_sex = new QComboBox(page);
    m_sex->setObjectName(QStringLiteral("Sex"));
    m_sex->addItem(m_words.Word("Male"));
    m_sex->addItem(m_words.Word("Female"));
    form->addRow(makeLabel(m_words.Word("Sex")), m_sex);
    form->addRow(makeLabel(m_words.Word("EMail")), emailRow);
    // Empty until redraw writes user.DateR into it.
    m_registration = makeLabel(QString());
    m_registration->setObjectName(QStringLiteral("Registration"));
    form->addRow(makeLabel(m_words.Word("Registration")), m_registration);
    layout->addLayout(form);

    m_globalRating = new QCheckBox(m_words.Word("PlayGlobalRating"), page);
    m_globalRating->setObjectName(QStringLiteral("GlobalRating"));
    layout->addWidget(m_globalRating);
    m_create = makeButton("CreateAnAccount", QStringLiteral("Create"));
    m_login = makeButton("LoginToAccount", QStringLiteral("Login"));
    m_save = makeButton("Save", QStringLiteral("Save"));
    m_delete = makeButton("Delete", QStringLiteral("Delete"));
    // The one button reads "Sign out" while signed in: room for the longer caption.
    m_login->setMinimumWidth(
        qMax(m_login->minimumWidth(),
             m_login->fontMetrics().horizontalAdvance(m_words.Word("SignOut")) + 70));
    auto* buttons = new QGridLayout;
    buttons->addWidget(m_create, 0, 0);
    buttons->addWidget(m_login, 0, 1);
    buttons->addWidget(m_save, 1, 0);
    buttons->addWidget(m_delete, 1, 1);
    layout->addLayout(buttons);
    // Filled by redraw with the club member count, or with the no-connection word when the count
    // is negative.
    m_members = makeLabel(QString());
    m_members->setObjectName(QStringLiteral("Members"));
    m_members->setAlignment(Qt::AlignCenter);
    layout->addWidget(m_members);
    layout->addStretch();

    // The explicit setEchoMode after this connection sets the starting mode, because the
    // setChecked(true) above ran before the connection existed and so did not reach this lambda.
    connect(m_hidePassword, &QCheckBox::toggled, this, [this](bool hide) {
        m_password->setEchoMode(hide ? QLineEdit::Password : QLineEdit::Normal);
    });
    m_password->setEchoMode(QLineEdit::Password);
    // activated fires only when the user chooses an item, not on programmatic index changes, so
    // filling these lists does not call the handlers.
    connect(m_continent, &QComboBox::activated, this, &TFAcc1::onContinent);
    connect(m_country, &QComboBox::activated, this, &TFAcc1::onCountry);
    connect(m_sex, &QComboBox::activated, this, &TFAcc1::onSex);
    // clicked, unlike toggled, is not emitted by the setChecked in updateForm, so only the
    // player's own click reaches onGlobalRating.
    connect(m_globalRating, &QCheckBox::clicked, this, &TFAcc1::onGlobalRating);
    connect(m_create, &QPushButton::clicked, this, &TFAcc1::onCreate);
    connect(m_login, &QPushButton::clicked, this, &TFAcc1::onLogin);
    connect(m_save, &QPushButton::clicked, this, &TFAcc1::onSave);
    connect(m_delete, &QPushButton::clicked, this, &TFAcc1::onDelete);
    return page;
}

// Builds a two-column grid with a caption and an empty right-aligned value label for each
// kResultWords entry. The value labels join m_results in the same order and are named Result1 to
// Result9.
QWidget* TFAcc1::buildResultsPage() {
    auto* page = new QWidget;
    auto* layout = new QVBoxLayout(page);
    auto* title = makeLabel(m_words.Word("InformationAboutYourGames"), true);
    title->setAlignment(Qt::AlignCenter);
    title->setWordWrap(true);
    layout->addWidget(title);
    auto* grid = new QGridLayout;
    int row = 0;
    for (const char* word : kResultWords) {
        grid->addWidget(makeLabel(m_words.Word(word)), row, 0);
        auto* value = makeLabel(QString(), true);
        value->setObjectName(QStringLiteral("Result%1").arg(row + 1));
        value->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        value->setMinimumWidth(140);
        grid->addWidget(value, row++, 1);
        m_results.append(value);
    }
    layout->addLayout(grid);
    layout->addStretch();
    m_refreshResults = makeButton("Refresh", QStringLiteral("RefreshResults"));
    layout->addWidget(m_refreshResults, 0, Qt::AlignHCenter);
    // Does nothing when signed out; otherwise reads game stats and rating place as one flow.
    connect(m_refreshResults, &QPushButton::clicked, this, [this] {
        if (signedIn())
            runFlow({readGameStats(), readRatingPlace()});
    });
    return page;
}

// Builds a fixed read-only table of 10 rows by 6 columns with no selection. The first two headers
// are blank because redraw puts the rank number and a flag icon in those columns.
QWidget* TFAcc1::buildTopTenPage() {
    auto* page = new QWidget;
    auto* layout = new QVBoxLayout(page);
    auto* title = makeLabel(m_words.Word("Top10BestRatedPlayers"), true);
    title->setAlignment(Qt::AlignCenter);
    title->setWordWrap(true);
    layout->addWidget(title);
    m_topTen = new QTableWidget(10, 6, page);
    m_topTen->setObjectName(QStringLiteral("TopTen"));
    m_topTen->setHorizontalHeaderLabels({QString(), QString(), m_words.Word("Nick"),
                                         m_words.Word("City"), m_words.Word("Sex"),
                                         m_words.Word("Rating")});
    m_topTen->verticalHeader()->hide();
    m_topTen->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_topTen->setSelectionMode(QAbstractItemView::NoSelection);
    m_topTen->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    m_topTen->horizontalHeader()->setStretchLastSection(true);
    layout->addWidget(m_topTen, 1);
    m_refreshTopTen = makeButton("Refresh", QStringLiteral("RefreshTopTen"));
    layout->addWidget(m_refreshTopTen, 0, Qt::AlignHCenter);
    // Unlike the results refresh, this read runs whether or not a player is signed in.
    connect(m_refreshTopTen, &QPushButton::clicked, this, [this] { runFlow({readTopTen()}); });
    return page;
}

// Builds the balance page: the balance label with its refresh and refill buttons, then the
// transfer amount, the recipient nick and the transfer button, each wired to its own handler.
QWidget* TFAcc1::buildQelsPage() {
    auto* page = new QWidget;
    auto* layout = new QVBoxLayout(page);
    m_balance = makeLabel(QString(), true);
    m_balance->setObjectName(QStringLiteral("Balance"));
    m_balance->setAlignment(Qt::AlignCenter);
    layout->addWidget(m_balance);
    m_refreshBalance = makeButton("Refresh", QStringLiteral("RefreshBalance"));
    layout->addWidget(m_refreshBalance, 0, Qt::AlignHCenter);
    m_refill = makeButton("AddQels", QStringLiteral("Refill"));
    layout->addWidget(m_refill, 0, Qt::AlignHCenter);
    layout->addSpacing(12);
    auto* heading = makeLabel(m_words.Word("TransferQels"), true);
    heading->setAlignment(Qt::AlignCenter);
    layout->addWidget(heading);
    auto* amountLabel = makeLabel(m_words.Word("TransferAmount"));
    amountLabel->setWordWrap(true);
    layout->addWidget(amountLabel);
    m_amount = new QSpinBox(page);
    m_amount->setObjectName(QStringLiteral("Amount"));
    // Whole qels from zero to one billion, which stays inside the spin box's int range.
    m_amount->setRange(0, 1'000'000'000);
    layout->addWidget(m_amount);
    auto* nickLabel = makeLabel(m_words.Word("TransferToNick"));
    nickLabel->setWordWrap(true);
    layout->addWidget(nickLabel);
    m_recipient = new QLineEdit(page);
    m_recipient->setObjectName(QStringLiteral("Recipient"));
    // Same limit of 12 as the nick editor on the account page.
    m_recipient->setMaxLength(12);
    layout->addWidget(m_recipient);
    m_transfer = makeButton("Transfer", QStringLiteral("Transfer"));
    layout->addWidget(m_transfer, 0, Qt::AlignHCenter);
    layout->addStretch();
    connect(m_refreshBalance, &QPushButton::clicked, this, &TFAcc1::onRefreshBalance);
    connect(m_refill, &QPushButton::clicked, this, &TFAcc1::onRefill);
    connect(m_transfer, &QPushButton::clicked, this, &TFAcc1::onTransfer);
    return page;
}

// Builds either the own profile page or the president's. Both get a framed photo label and one
// text line per kInfoFields entry; they differ in which members store the widgets and in the extra
// title, nick, note and button.
QWidget* TFAcc1::buildProfilePage(bool president) {
    auto* page = new QWidget;
    auto* layout = new QHBoxLayout(page);
    auto* left = new QVBoxLayout;
    auto* photo = new QLabel(page);
    // The photo is drawn inside its frame picture.
    photo->setFixedSize(kPhotoSize + QSize(2 * kPhotoInFrame.x(), 2 * kPhotoInFrame.y()));
    photo->setAlignment(Qt::AlignCenter);
    photo->setObjectName(president ? QStringLiteral("PresidentPhoto") : QStringLiteral("OwnPhoto"));
    if (president) {
        auto* title = makeLabel(m_words.Word("PresidentOfTheOrder"), true);
        title->setWordWrap(true);
        title->setAlignment(Qt::AlignCenter);
        // Holds the title to the photo's width, so a long title wraps instead of widening the
        // column.
        title->setFixedWidth(photo->width());
        left->addWidget(title);
        m_presidentNick = makeLabel(QString(), true);
        m_presidentNick->setObjectName(QStringLiteral("PresidentNick"));
        m_presidentNick->setAlignment(Qt::AlignCenter);
        left->addWidget(m_presidentNick);
    }
    left->addWidget(photo);
    left->addStretch();
    layout->addLayout(left);
    auto* lines = new QVBoxLayout;
    lines->setSpacing(2);
    // Lines are appended in kInfoFields order, which redraw relies on when it indexes them by the
    // same position.
    QList<QLabel*>& info = president ? m_presidentInfo : m_ownInfo;
    for (std::size_t i = 0; i < kInfoFields.size(); ++i) {
        const InfoField& field = kInfoFields[i];
        auto* row = new QHBoxLayout;
        row->setSpacing(6);
        auto* icon = new QLabel(page);
        icon->setObjectName(QStringLiteral("Icon") + QLatin1String(field.word));
        icon->setFixedSize(20, 20);
        icon->setPixmap(QPixmap::fromImage(ProfileFieldIcon(i, m_pictures.Decorations())));
        icon->setToolTip(m_words.Word(field.word));
        row->addWidget(icon, 0, Qt::AlignTop);
        auto* line = makeLabel(QString());
        line->setObjectName(QLatin1String(field.word));
        line->setWordWrap(true);
        line->setToolTip(m_words.Word(field.word));
        // Only the president's lines react to the mouse: a hand cursor, with clicks handled by
        // this window's event filter.
        if (president) {
            line->setCursor(Qt::PointingHandCursor);
            line->installEventFilter(this);
        }
        row->addWidget(line, 1);
        lines->addLayout(row);
        info.append(line);
    }
    lines->addStretch();
    if (president) {
        m_presidentPhoto = photo;
    } else {
        m_ownPhoto = photo;
        auto* note = makeLabel(m_words.Word("InfoMayBeVisible"));
        note->setWordWrap(true);
        lines->addWidget(note);
        // The own page gets a button captioned with the Refresh word, wired to onEditProfile.
        m_editProfile = makeButton("Refresh", QStringLiteral("EditProfile"));
        lines->addWidget(m_editProfile, 0, Qt::AlignHCenter);
        connect(m_editProfile, &QPushButton::clicked, this, &TFAcc1::onEditProfile);
    }
    layout->addLayout(lines, 1);
    return page;
}

// Uses TFormServerInfo::FillCountries, so this list is filled for a continent index the same way
// as in that class.
void TFAcc1::fillCountries(int continent) {
    TFormServerInfo::FillCountries(m_country, continent, m_words);
}

// Derives every lamp picture, enabled state and caption from the editors, the account record and
// the waiting and game flags. It keeps no state of its own, so it is safe to call again after any
// change.
void TFAcc1::updateForm() {
    const OnlineAccount& account = m_online.account();
    const bool in = signedIn();
    const int nick = ValidateField(m_nick->text(), FieldKind::Nick);
    const int city = ValidateField(m_city->text(), FieldKind::City);
    const int password = ValidateField(m_password->text(), FieldKind::Password);
    const int email = ValidateField(m_email->text(), FieldKind::EMail);
    const int checks[] = {nick, city, password, email};
    // Each lamp picture is chosen from its field's validation value, in the same nick, city,
    // password, e-mail order as m_lamps.
    for (int i = 0; i < 4; ++i)
        m_lamps[i]->setPixmap(QPixmap::fromImage(LampPicture(checks[i], m_pictures.Decorations())));
    const bool idle = !waiting();
    const bool locked = m_gameInProgress;
    // Creating needs no session, nick and city scoring above 1, and password and e-mail scoring
    // exactly 3. For example, a nick scoring 2 with the rest passing enables the button, but a
    // city scoring 1 does not.
    m_create->setEnabled(idle && !locked && !in && nick > 1 && city > 1 && password == 3 &&
                         email == 3);
    // While signed in the button signs out, so no field has to be valid then.
    m_login->setEnabled(idle && !locked && (in || (nick > 1 && password == 3)));
    m_login->setText(m_words.Word(in ? "SignOut" : "LoginToAccount"));
    // Save is offered after an edit by the user, or when a signed-in account has no user file yet.
    m_save->setEnabled(idle && !locked && (m_userEdited || (in && !account.userFileExists)));
    m_delete->setEnabled(idle && !locked && account.userFileExists);
    m_globalRating->setEnabled(idle && !locked && in && m_forRatedGame);
    // The check mark always shows the account state, not the player's last click.
    m_globalRating->setChecked(account.state == AccountState::Rated);
    // A signed-in account's nick and password are the ones the services know.
    for (QLineEdit* edit : {m_nick, m_password})
        edit->setReadOnly(in);
    // A game in progress also freezes every account editor, not only the buttons above.
    for (QWidget* w : std::initializer_list<QWidget*>{
             m_nick, m_password, m_city, m_email, m_continent, m_country, m_sex, m_hidePassword})
        w->setEnabled(!locked);
    m_star->setPixmap(
        QPixmap::fromImage(StarPicture(account.state, m_pictures.Decorations(), m_starFrame)));
    for (TQelCardsButton* b : {m_refreshResults, m_refreshTopTen})
        b->setEnabled(idle);
    // The balance actions need a session; refill also needs a refill address to be known.
    m_refreshBalance->setEnabled(idle && in);
    m_transfer->setEnabled(idle && in);
    m_refill->setEnabled(idle && in && !m_refillAddress.isEmpty());
    m_editProfile->setEnabled(idle && in);
}

// Writes every page from the account record, then ends with updateForm so the buttons match the
// same state.
void TFAcc1::redraw() {
    const OnlineAccount& account = m_online.account();
    const TQelUser& user = account.CurrentUser;
    const bool in = signedIn();
    const QString noConnect = m_words.Word("NoConnect");
    m_registration->setText(FromCp1251(user.DateR));
    m_members->setText(m_words.Word("ClubMembers") + (account.memberCount >= 0
                                                          ? QString::number(account.memberCount)
                                                          : noConnect));
    // This game's results.
    const TQelGame& game = account.CurrentGame;
    // Signed out, the list is empty and every value is blank. Signed in but not yet read, it has
    // one entry, so only the first value shows the no-connection word and value(i) gives empty
    // text for the other eight. Otherwise it has nine entries in kResultWords order.
    const QStringList results =
        !in              ? QStringList()
        : !m_resultsRead ? QStringList{noConnect}
                         : QStringList{m_words.Word("ProgramTitle"),
                                       FromCp1251(user.Nick),
                                       FormatRating(game.Rating),
                                       game.Place >= 0 ? QString::number(game.Place) : noConnect,
                                       QString::number(game.Kon),
                                       QString::number(game.Best),
                                       QString::number(game.Sessions),
                                       QString::number(game.KonL),
                                       QString::number(game.Score)};
    for (int i = 0; i < m_results.size(); ++i)
        m_results[i]->setText(results.value(i));
    // The top ten.
    for (int row = 0; row < 10; ++row) {
        // topTen is indexed by row, from 0 to 9.
        const TQelTop10& entry = account.topTen[std::size_t(row)];
        // A row counts as filled only once the top ten has been read and its nick is non-empty, so
        // a shorter list leaves the trailing rows blank.
        const bool filled = account.topTenRead && !entry.Nick.isEmpty();
        // setItem deletes any older item in that cell, so each redraw builds fresh items rather
        // than updating the old ones.
        const auto set = [&](int column, const QString& text, const QImage& icon = {}) {
            auto* item = new QTableWidgetItem(text);
            if (!icon.isNull())
                item->setIcon(QIcon(QPixmap::fromImage(icon)));
            m_topTen->setItem(row, column, item);
        };
        set(0, QString::number(row + 1));
        set(1, QString(), filled ? CountryFlag(entry.Country) : QImage());
        set(2, filled ? FromCp1251(entry.Nick)
                      : (row == 0 && !account.topTenRead ? noConnect : QString()));
        set(3, filled ? FromCp1251(entry.City) : QString());
        set(4, QString(), filled ? FacePicture(entry.Sex, m_pictures.Decorations()) : QImage());
        set(5, filled ? FormatRating(entry.Rating) : QString());
        // The item exists because set has just created it for column 5.
        m_topTen->item(row, 5)->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
    }
    // Qels.
    m_balance->setText(in ? m_words.Word("Qels") + QStringLiteral(": ") + QString::number(user.R04)
                          : QString());
    // The two profiles.
    const auto showProfile = [&](QLabel* photo, const QImage& picture, char sex,
                                 const QList<QLabel*>& lines, const TInfo14& info) {
        // A null picture falls back to the sex-specific placeholder; a real one is scaled to fit
        // kPhotoSize, keeping its aspect ratio. Both are then framed.
        const QImage shown = picture.isNull() ? NoPhotoPicture(sex, m_pictures.Decorations())
                                              : picture.scaled(kPhotoSize, Qt::KeepAspectRatio,
                                                               Qt::SmoothTransformation);
        photo->setPixmap(QPixmap::fromImage(FramedPhoto(shown, m_pictures.Decorations())));
        // Each line shows the TInfo14 member that kInfoFields names at the same index.
        for (std::size_t i = 0; i < kInfoFields.size(); ++i)
            lines[qsizetype(i)]->setText(FromCp1251(info.*(kInfoFields[i].member)));
    };
    // Signed out, the own profile shows the placeholder photo and the empty texts of a default
    // TInfo14.
    showProfile(m_ownPhoto, in ? account.ownPhoto : QImage(), user.Sex, m_ownInfo,
                in ? user.Info : TInfo14{});
    // The president is the first top-ten entry; its nick and sex are taken from there even before
    // the top ten has been read.
    const TQelTop10& first = account.topTen[0];
    m_presidentNick->setText(FromCp1251(first.Nick));
    showProfile(m_presidentPhoto, account.presidentPhoto, first.Sex, m_presidentInfo,
                account.president);
    updateForm();
}

} // namespace varko
