// The online windows driven like a player would, against the real varko-server on loopback, a
// stopped one, and one that accepts and never answers.

#include "cardpicturestore.h"
#include "infocounter.h"
#include "onlinesession.h"
#include "onlinewindowsfixture.h"
#include "options.h"
#include "serverkit.h"
#include "tfacc1.h"
#include "tfacc2.h"
#include "tformlink.h"
#include "tfstat.h"
#include "tqelcardsbutton.h"
#include "userfile.h"
#include "wordtable.h"

#include <QApplication>
#include <QBuffer>
#include <QCheckBox>
#include <QClipboard>
#include <QDir>
#include <QElapsedTimer>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QSpinBox>
#include <QTabBar>
#include <QTabWidget>
#include <QTableWidget>
#include <QTcpServer>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

namespace varko {
namespace {

// A null window gives an empty list, so a missing message fails the comparison instead of
// crashing.
QStringList MessageOf(const TFormLink* link) {
    return link ? link->lines() : QStringList();
}

// The star shows a frame of the program's own animation of that name, which has several.
void ExpectOwnStar(const QLabel* label, const char* name) {
    const QImage strip =
        QImage(QStringLiteral(":/res/") + name).convertToFormat(QImage::Format_ARGB32);
    ASSERT_FALSE(strip.isNull()) << name;
    const int side = strip.height();
    ASSERT_GT(strip.width() / side, 1) << name << " is not animated";
    const QImage shown = label->pixmap().toImage().convertToFormat(QImage::Format_ARGB32);
    bool found = false;
    for (int x = 0; x + side <= strip.width(); x += side)
        found = found || shown == strip.copy(x, 0, side, side);
    EXPECT_TRUE(found) << name;
}

TEST(TFormLink, WidthFollowsTheWidestLine) {
    const struct {
        int widest, width;
    } cases[] = {{0, 400}, {290, 400}, {291, 400}, {300, 409}, {500, 609}};
    for (const auto& c : cases)
        EXPECT_EQ(TFormLink::FittingWidth(c.widest), c.width) << c.widest;

    const WordTable words = WordTable::builtIn();
    CardPictureStore pictures;
    // The empty second line is dropped from lines() and its label is hidden. The third line, an
    // address, is shown underlined.
    TFormLink link(words, pictures.Fonts(), QImage(), {"One", "", "http://127.0.0.1/news"}, true);
    link.show();
    EXPECT_EQ(link.windowTitle(), "Attention");
    EXPECT_EQ(link.lines(), (QStringList{"One", "http://127.0.0.1/news"}));
    EXPECT_FALSE(link.findChild<QLabel*>("Line2")->isVisibleTo(&link));
    EXPECT_TRUE(link.findChild<QLabel*>("Line3")->font().underline());
    EXPECT_GE(link.width(), 400);
}

TEST_F(OnlineWindows, CreateSignOutSignInAndRememberTheAccount) {
    auto window = openAccount();
    EXPECT_EQ(child<QLabel>(*window, "Members")->text(), "Club members: 0");
    // No one is signed in when the window opens, so the star shows a frame of the StarR0
    // animation.
    ExpectOwnStar(child<QLabel>(*window, "Star"), "StarR0");
    // The placeholder stands in the program's own photo frame.
    const QImage framed = child<QLabel>(*window, "OwnPhoto")
                              ->pixmap()
                              .toImage()
                              .convertToFormat(QImage::Format_ARGB32);
    const QImage frame = QImage(":/res/GAcFrame").convertToFormat(QImage::Format_ARGB32);
    const QImage noPhoto = QImage(":/res/GAcNoM").convertToFormat(QImage::Format_ARGB32);
    ASSERT_EQ(framed.size(), frame.size());
    // The placeholder sits 22 pixels in from the frame's corner, less its own 2-pixel border, so a
    // 196 by 246 area must match exactly.
    EXPECT_EQ(framed.copy(22, 22, 196, 246), noPhoto.copy(2, 2, 196, 246));
    // A pixel in the frame's margin, at x = 8, is left as the frame drew it.
    EXPECT_EQ(framed.pixel(8, 140), frame.pixel(8, 140));
    for (const char* icon : {"IconYourName", "IconYourYouTube"})
        EXPECT_FALSE(child<QLabel>(*window, icon)->pixmap().isNull()) << icon;
    // Create stays disabled until the form is filled.
    EXPECT_FALSE(child<QAbstractButton>(*window, "Create")->isEnabled());
    type(*window, "Nick", "Ann bel"); // the space is dropped as it is typed
    type(*window, "Password", "secret1");
    type(*window, "City", "Oslo");
    type(*window, "EMail", "ann@mail.org");
    EXPECT_EQ(child<QLineEdit>(*window, "Nick")->text(), "Annbel");
    click(*window, "Create");
    EXPECT_EQ(MessageOf(window->message()),
              QStringList{"Your account has been successfully created!"});
    // Creating an account also signs it in: the star changes, the login button offers "Sign out",
    // and the member count rises.
    EXPECT_EQ(m_online->account().state, AccountState::SignedIn);
    ExpectOwnStar(child<QLabel>(*window, "Star"), "StarY0");
    EXPECT_EQ(child<QAbstractButton>(*window, "Login")->text(), "Sign out");
    EXPECT_EQ(child<QLabel>(*window, "Members")->text(), "Club members: 1");
    EXPECT_EQ(m_online->account().CurrentUser.City, "Oslo");

    // The same Login button signs out while signed in.
    click(*window, "Login"); // sign out
    EXPECT_EQ(m_online->account().state, AccountState::SignedOut);
    // The form still holds Annbel, so a second Create hits the existing nick.
    click(*window, "Create");
    EXPECT_EQ(MessageOf(window->message()),
              QStringList{"The club already has a player with the same Nick!"});
    type(*window, "Password", "wrong12");
    click(*window, "Login");
    EXPECT_EQ(MessageOf(window->message()), QStringList{"Login failed!"});
    EXPECT_EQ(m_online->account().state, AccountState::SignedOut);
    type(*window, "Password", "secret1");
    click(*window, "Login");
    EXPECT_EQ(m_online->account().state, AccountState::SignedIn);
    EXPECT_EQ(child<QLabel>(*window, "Result2")->text(), "Annbel");

    EXPECT_FALSE(child<QAbstractButton>(*window, "Delete")->isEnabled());
    // Save writes the user file. Delete is then enabled and Save disabled until something changes.
    click(*window, "Save");
    EXPECT_TRUE(child<QAbstractButton>(*window, "Delete")->isEnabled());
    EXPECT_FALSE(child<QAbstractButton>(*window, "Save")->isEnabled());
    // The window is dropped before the session is replaced by startSession.
    window.reset();

    // The next start signs in by itself.
    startSession(m_server->port());
    EXPECT_EQ(m_online->account().state, AccountState::SignedIn);
    EXPECT_EQ(m_online->account().CurrentUser.Nick, "Annbel");
}

TEST_F(OnlineWindows, ProfileTextsAndPhotoComeBackUnchanged) {
    createAccount("Ann", "secret1");
    signIn("Ann", "secret1");
    // A rated game makes Ann the club's president, whose profile the last page shows.
    TQelGame game;
    game.Kon = 1;
    game.Rating = 10;
    bool saved = false;
    // A saved game with a rating makes Ann the club's president; that order is needed before the
    // window reads the president page.
    m_online->calls().saveGameStats("Ann", "secret1", game, nullptr,
                                    [&saved](bool ok) { saved = ok; });
    ASSERT_TRUE(SpinUntil([&] { return saved; }));
    auto window = openAccount();
    window->pages()->setCurrentIndex(TFAcc1::AboutMePage);
    click(*window, "EditProfile");
    TFAcc2* profile = window->profileWindow();
    ASSERT_NE(profile, nullptr);
    // The texts mix characters that URL-encoded text gives meaning to (&, =, %, +) with non-Latin
    // letters. Each one must come back unchanged.
    const QString texts[] = {QString("A&B=C%"), QString::fromUtf8("Привет, мир"),
                             QString("50% & more = fun"), QString("+7 (900) 1")};
    type(*profile, "YourName", texts[0]);
    type(*profile, "YourLastName", texts[1]);
    type(*profile, "BriefInformation", texts[2]);
    type(*profile, "YourPhone", texts[3]);
    // Markup another member saved is shown as the text it is, never as bold or a heading.
    const QString markup = QStringLiteral("<b>Bold</b><h1>BIG</h1>");
    type(*profile, "YourSkype", markup);
    // Typing into the profile enables Update, and a successful Update disables it again.
    ASSERT_TRUE(profile->updateButton()->isEnabled());
    bool done = false;
    QObject::connect(profile, &TFAcc2::requestDone, [&done] { done = true; });
    profile->updateButton()->click();
    ASSERT_TRUE(SpinUntil([&] { return done; }));
    EXPECT_FALSE(profile->updateButton()->isEnabled());
    const TInfo14& info = m_online->account().CurrentUser.Info;
    // The profile fields are byte strings, read back here as Latin-1. Name2 is checked byte for
    // byte instead.
    EXPECT_EQ(QString::fromLatin1(info.Name1), texts[0]);
    EXPECT_EQ(info.Name2, QByteArray("\xcf\xf0\xe8\xe2\xe5\xf2, \xec\xe8\xf0"));
    EXPECT_EQ(QString::fromLatin1(info.About), texts[2]);
    EXPECT_EQ(QString::fromLatin1(info.Telephone), texts[3]);

    // A picture of the wrong size is refused; a 200 x 250 JPEG goes up and comes back.
    const auto jpeg = [&](QSize size, const QString& name) {
        QImage image(size, QImage::Format_RGB32);
        image.fill(QColor(30, 120, 200));
        const QString path = m_dir.filePath(name);
        EXPECT_TRUE(image.save(path, "JPEG"));
        return path;
    };
    // choosePhoto is replaced by a lambda that returns a prepared file, so pickPhoto runs without
    // a file dialog.
    profile->choosePhoto = [&] { return jpeg(QSize(300, 250), "big.jpg"); };
    profile->pickPhoto();
    EXPECT_EQ(MessageOf(profile->message()),
              QStringList{"The photo must be in jpg format 200x250 pixels in size!"});
    // A refused picture leaves the upload button disabled.
    EXPECT_FALSE(profile->photoButton()->isEnabled());
    profile->choosePhoto = [&] { return jpeg(QSize(200, 250), "me.jpg"); };
    profile->pickPhoto();
    ASSERT_TRUE(profile->photoButton()->isEnabled());
    done = false;
    profile->photoButton()->click();
    ASSERT_TRUE(SpinUntil([&] { return done; }));
    const QImage back = m_online->account().ownPhoto;
    ASSERT_EQ(back.size(), QSize(200, 250));
    // JPEG is lossy, so the blue channel is allowed to drift by 12 from the colour that was saved.
    EXPECT_NEAR(QColor(back.pixel(100, 125)).blue(), 200, 12);
    profile->close();
    // Closing the profile window sets off a new president read; the spin waits for that read to
    // finish and for the window to be gone.
    ASSERT_TRUE(SpinUntil([&] { return !window->waiting() && !window->profileWindow(); }));

    // Closing the profile window reads the president again; a contact line copies itself.
    window->pages()->setCurrentIndex(TFAcc1::PresidentPage);
    auto* line = child<QLabel>(*window->pages()->widget(TFAcc1::PresidentPage), "YourName");
    EXPECT_EQ(line->text(), texts[0]);
    const auto* skype = child<QLabel>(*window->pages()->widget(TFAcc1::PresidentPage), "YourSkype");
    EXPECT_EQ(skype->text(), markup);
    // Every label whose text holds '<' must be plain text, so stored markup is never rendered.
    for (const QLabel* label : window->findChildren<QLabel*>()) {
        if (label->text().contains(u'<')) {
            EXPECT_EQ(label->textFormat(), Qt::PlainText) << label->objectName().toStdString();
        }
    }
    QTest::mouseClick(line, Qt::LeftButton);
    EXPECT_EQ(QApplication::clipboard()->text(), texts[0]);
    EXPECT_EQ(MessageOf(window->message()), QStringList{"Copied to clipboard!"});
}

// Closing the profile window with an edit the server has not taken asks first: "Save" sends it
// and closes once it is taken, "Cancel" stays with the edit, "Discard" drops it.
TEST_F(OnlineWindows, AProfileEditTheServerDoesNotTakeIsSaidAndKept) {
    createAccount("Ann", "secret1");
    signIn("Ann", "secret1");
    auto window = openAccount();
    window->pages()->setCurrentIndex(TFAcc1::AboutMePage);
    QStringList asked;
    UnsavedAnswer answer = UnsavedAnswer::Stay;
    bool done = false;
    auto openProfile = [&] {
        click(*window, "EditProfile");
        // A QPointer turns null once the window deletes itself, which the spins below rely on.
        QPointer<TFAcc2> profile = window->profileWindow();
        if (profile) {
            // askUnsaved replaces the question box: it records each question and returns the
            // answer chosen for the current step.
            profile->askUnsaved = [&](const QString& question) {
                asked << question;
                return answer;
            };
            QObject::connect(profile, &TFAcc2::requestDone, [&done] { done = true; });
        }
        return profile;
    };

    // Nothing edited: the window closes without a question.
    QPointer<TFAcc2> profile = openProfile();
    ASSERT_NE(profile, nullptr);
    // Nothing was typed, so rejecting closes the window without asking.
    profile->reject();
    EXPECT_FALSE(profile->isVisible());
    EXPECT_TRUE(asked.isEmpty());
    ASSERT_TRUE(SpinUntil([&] { return profile.isNull(); }));

    // An edit left unsent is saved on closing, and the window closes once the server took it.
    profile = openProfile();
    ASSERT_NE(profile, nullptr);
    type(*profile, "YourName", "Annie");
    answer = UnsavedAnswer::Save;
    done = false;
    // With Save chosen, the window sends the edit and closes only after the server's reply
    // arrives.
    profile->reject();
    // The window is deleted as it closes.
    ASSERT_TRUE(SpinUntil([&] { return done && profile.isNull(); }));
    EXPECT_EQ(
        asked,
        QStringList{"Your changes to the profile are not saved on the server yet. Save them now?"});
    EXPECT_EQ(m_online->account().CurrentUser.Info.Name1, "Annie");

    profile = openProfile();
    ASSERT_NE(profile, nullptr);
    // The server is stopped before the edit, so the Update below fails. The edit stays in the
    // field and Update stays enabled.
    m_server->kill();
    type(*profile, "YourName", "Annabel");
    done = false;
    profile->updateButton()->click();
    ASSERT_TRUE(SpinUntil([&] { return done; }));
    EXPECT_EQ(MessageOf(profile->message()),
              QStringList{"Your information could not be saved on the server!"});
    EXPECT_TRUE(profile->updateButton()->isEnabled());
    EXPECT_EQ(child<QLineEdit>(*profile, "YourName")->text(), "Annabel");

    // With the server away: "Cancel" stays, "Save" fails again and stays, "Discard" closes.
    const struct {
        UnsavedAnswer answer;
        bool staysOpen;
    } closings[] = {
        {UnsavedAnswer::Stay, true}, {UnsavedAnswer::Save, true}, {UnsavedAnswer::Discard, false}};
    for (const auto& c : closings) {
        SCOPED_TRACE(int(c.answer));
        asked.clear();
        answer = c.answer;
        done = false;
        profile->close();
        // Only Save sends a request, so only then is there a requestDone to wait for.
        if (c.answer == UnsavedAnswer::Save) {
            ASSERT_TRUE(SpinUntil([&] { return done; }));
            EXPECT_EQ(MessageOf(profile->message()),
                      QStringList{"Your information could not be saved on the server!"});
        }
        // Each close, whatever the answer, asks exactly once.
        EXPECT_EQ(asked.size(), 1);
        EXPECT_EQ(profile->isVisible(), c.staysOpen);
        if (c.staysOpen) {
            EXPECT_EQ(child<QLineEdit>(*profile, "YourName")->text(), "Annabel");
        }
    }
}

TEST_F(OnlineWindows, TransfersToAMemberAndToANickThatDoesNotExist) {
    createAccount("Ann", "secret1");
    createAccount("Bob", "secret2");
    ASSERT_TRUE(test::Admin(m_db.url, {"credit", "Ann", "50"}));
    signIn("Ann", "secret1");
    auto window = openAccount();
    window->pages()->setCurrentIndex(TFAcc1::QelsPage);
    click(*window, "RefreshBalance");
    EXPECT_EQ(child<QLabel>(*window, "Balance")->text(), "Qels: 50");
    // The operator has named no payment page at this start, so Refill stays disabled.
    EXPECT_FALSE(child<QAbstractButton>(*window, "Refill")->isEnabled()); // no payment page

    QString asked;
    // askYesNo confirms every transfer, and asked keeps only the last question.
    window->askYesNo = [&](const QString& question) {
        asked = question;
        return true;
    };
    const struct {
        int amount;
        const char* to;
        const char* message;
        const char* balance;
    } cases[] = {
        {20, "Bob", "Transfer is successful!", "Qels: 30"},
        {5, "Nobody", "There is no club member with that nick!", "Qels: 30"},
        {31, "Bob", "You do not have enough Qels to transfer!", "Qels: 30"},
        {0, "Bob", "I can not make an empty transfer!", "Qels: 30"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.message);
        child<QSpinBox>(*window, "Amount")->setValue(c.amount);
        type(*window, "Recipient", c.to);
        click(*window, "Transfer");
        EXPECT_EQ(MessageOf(window->message()), QStringList{c.message});
        EXPECT_EQ(child<QLabel>(*window, "Balance")->text(), c.balance);
    }
    // The last question is the one about Nobody, so the 31 and 0 cases were refused before any
    // confirmation was asked.
    EXPECT_EQ(asked, "Do you really want to transfer to a club member \"Nobody\" 5 Qels?");
    QByteArray bobs;
    m_online->calls().readBalance("Bob", nullptr, [&](std::optional<qint64> b) {
        // A failed read gives -1, so bobs is never left empty and the spin below can end.
        bobs = QByteArray::number(b.value_or(-1));
    });
    ASSERT_TRUE(SpinUntil([&] { return !bobs.isEmpty(); }));
    EXPECT_EQ(bobs, "20");
    window.reset();

    // The operator names a payment page: the next start offers the refill.
    ASSERT_TRUE(test::Admin(m_db.url, {"refill", "https://pay.club.test/qels?amount="}));
    startSession(m_server->port());
    signIn("Ann", "secret1");
    window = openAccount();
    QList<QUrl> opened;
    window->openPage = [&opened](const QUrl& page) { opened << page; };
    window->pages()->setCurrentIndex(TFAcc1::QelsPage);
    click(*window, "Refill");
    // Refill opens the payment page with the amount 100 appended to its query.
    EXPECT_EQ(opened, QList<QUrl>{QUrl("https://pay.club.test/qels?amount=100")});
    // The clipboard holds the nick followed by "#Refill", the note the message asks the payer to
    // paste.
    EXPECT_EQ(QApplication::clipboard()->text(), "Ann#Refill");
    EXPECT_EQ(MessageOf(window->message()).value(0),
              "Add a comment when you pay, simply by inserting it from the clipboard!");
}

TEST_F(OnlineWindows, StatisticsAndALike) {
    Options options;
    // The like has not been sent yet, so the like button starts enabled.
    options.likeSent = false;
    int saves = 0;
    TFStat window(
        *m_online, options, [&saves] { ++saves; }, m_words, m_pictures.Fonts());
    // askNick stands in for the nick prompt and always answers "Zed".
    window.askNick = [](const QString&) { return std::optional<QString>("Zed"); };
    bool read = false;
    QObject::connect(&window, &TFStat::statsRead, [&read](bool ok) { read = ok; });
    window.show();
    ASSERT_TRUE(SpinUntil([&] { return read; }));
    EXPECT_EQ(window.valueText(2), "0");
    EXPECT_EQ(window.noteText(), "This statistic is maintained since version 5.6");
    // Every language's note names version 5.6, never 5.2.
    for (int language = 0; language < kLanguageCount; ++language) {
        WordTable words = WordTable::builtIn();
        words.SetLanguage(language);
        const TFStat other(*m_online, options, {}, words, m_pictures.Fonts());
        EXPECT_TRUE(other.noteText().contains(u"5.6")) << other.noteText().toStdString();
        EXPECT_FALSE(other.noteText().contains(u"5.2")) << language;
    }
    ASSERT_TRUE(window.likeButton()->isEnabled());
    // The button has no graphics effect while it can still be pressed.
    EXPECT_EQ(window.likeButton()->graphicsEffect(), nullptr);
    bool liked = false;
    QObject::connect(&window, &TFStat::likeSent, [&liked](bool ok) { liked = ok; });
    window.likeButton()->click();
    ASSERT_TRUE(SpinUntil([&] { return liked; }));
    EXPECT_EQ(window.valueText(2), "1");
    EXPECT_EQ(window.valueText(3), "Zed");
    EXPECT_FALSE(window.likeButton()->isEnabled());
    // Pressed once, it looks it: the disabled button fades.
    EXPECT_NE(window.likeButton()->graphicsEffect(), nullptr);
    EXPECT_TRUE(options.likeSent);
    EXPECT_EQ(options.nick, "Zed");
    // Sending the like writes likeSent and the nick into the options and calls the save callback
    // exactly once.
    EXPECT_EQ(saves, 1);
}

TEST_F(OnlineWindows, ServerStoppedShowsNoConnect) {
    createAccount("Ann", "secret1");
    m_server->kill();
    Options options;
    TFStat stat(*m_online, options, {}, m_words, m_pictures.Fonts());
    // read starts true, so only a failed statsRead can end the spin.
    bool read = true;
    QObject::connect(&stat, &TFStat::statsRead, [&read](bool ok) { read = ok; });
    stat.show();
    ASSERT_TRUE(SpinUntil([&] { return !read; }));
    EXPECT_EQ(stat.valueText(0), "No Connect");
    // Only the first value shows "No Connect"; the second stays blank.
    EXPECT_EQ(stat.valueText(1), "");

    auto window = openAccount();
    EXPECT_EQ(window->findChild<QTableWidget*>("TopTen")->item(0, 2)->text(), "No Connect");
    EXPECT_EQ(child<QLabel>(*window, "Members")->text(), "Club members: No Connect");
    type(*window, "Nick", "Ann");
    type(*window, "Password", "secret1");
    click(*window, "Login");
    EXPECT_EQ(MessageOf(window->message()), QStringList{"Login failed!"});
}

TEST_F(OnlineWindows, GlobalRatingOnlyBeforeARatedGameAndTheFormLockedDuringOne) {
    createAccount("Ann", "secret1");
    signIn("Ann", "secret1");
    const struct {
        bool forRatedGame, inProgress;
        bool ratingEnabled, formEnabled;
    } cases[] = {
        {false, false, false, true}, {true, false, true, true}, {true, true, false, false}};
    for (const auto& c : cases) {
        // The trace value encodes the case as forRatedGame * 2 + inProgress, giving 0, 2 and 3.
        SCOPED_TRACE(c.forRatedGame * 2 + c.inProgress);
        TFAcc1 window(*m_online, m_words, m_pictures, c.forRatedGame, c.inProgress);
        window.show();
        ASSERT_TRUE(SpinUntil([&] { return !window.waiting(); }));
        auto* rating = child<QCheckBox>(window, "GlobalRating");
        EXPECT_EQ(rating->isEnabled(), c.ratingEnabled);
        EXPECT_EQ(child<QLineEdit>(window, "City")->isEnabled(), c.formEnabled);
        EXPECT_EQ(child<QAbstractButton>(window, "Login")->isEnabled(), c.formEnabled);
        if (c.ratingEnabled) {
            // Ticking GlobalRating moves the account from SignedIn to Rated, and unticking moves
            // it back.
            rating->click();
            EXPECT_EQ(m_online->account().state, AccountState::Rated);
            rating->click();
            EXPECT_EQ(m_online->account().state, AccountState::SignedIn);
        }
    }
}

TEST(InfoCounter, DynamicIqRoundsHalvesToEven) {
    const struct {
        qint64 won, lost, iq;
    } cases[] = {{300, 100, 25}, {0, 0, 0}, {0, 7, 100}, {7, 1, 12}, {5, 3, 38}, {1, 1, 50}};
    for (const auto& c : cases)
        EXPECT_EQ(DynamicIq(c.won, c.lost), c.iq) << c.won << "/" << c.lost;
}

TEST_F(OnlineWindows, InformationCounterKinds) {
    createAccount("Ann", "secret1");
    // pending counts replies still outstanding: two statistics posts and one game record.
    int pending = 0;
    for (const auto& [result, kon] : {std::pair{-35, 40}, std::pair{105, 41}}) {
        ++pending;
        m_online->calls().postStatistics(
            PostGameStatsRequest(kThisGameId,
                                 GameReport(ReportedGame::AgainstComputer, result, kon)),
            nullptr, [&](bool ok) {
                EXPECT_TRUE(ok);
                --pending;
            });
    }
    ++pending;
    // The record stores Ann's best score of 500 with country code "1-035", which kind 3 reports
    // below.
    m_online->calls().send(PostGameRecordRequest(803, "Ann", "", "Oslo", "1-035", 500, "", ""),
                           nullptr, [&](const ServiceReply& r) {
                               EXPECT_TRUE(r.ok);
                               --pending;
                           });
    ASSERT_TRUE(SpinUntil([&] { return pending == 0; }));

    // A reading that never arrives yields a default reading, so the checks after it still run and
    // fail.
    const auto read = [&](int kind) {
        std::optional<InfoCounterReading> reading;
        ReadInfoCounter(*m_online, m_words, kind, nullptr,
                        [&](const InfoCounterReading& r) { reading = r; });
        EXPECT_TRUE(SpinUntil([&] { return reading.has_value(); }));
        return reading.value_or(InfoCounterReading{});
    };
    const struct {
        int kind, shownKind;
        QString hint;
        std::optional<qint64> value;
        QString symbol;
    } cases[] = {
        {1, 1, "Dynamic IQ for Windows (percent)", 25, "Windows"},
        {2, 2, "Games played with PC", 2, "Windows"},
        {3, 3, "Best Windows Player: Ann", 500, "Windows"},
        {4, 4, "Best Android Player: No", std::nullopt, "Android"},
        {6, 7, "Club members: ", 1, "Account48"}, // Qels only while signed in
        {7, 7, "Club members: ", 1, "Account48"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.kind);
        const InfoCounterReading r = read(c.kind);
        EXPECT_EQ(r.kind, c.shownKind);
        EXPECT_EQ(r.hint, c.hint);
        EXPECT_EQ(r.value, c.value);
        EXPECT_EQ(r.symbol, c.symbol);
    }
    // The best player's reading carries the country code from the posted record.
    EXPECT_EQ(read(3).country, "1-035");
    signIn("Ann", "secret1");
    // Once signed in, kind 6 shows Qels, and the new account holds 0.
    EXPECT_EQ(read(6).hint, "Qels");
    EXPECT_EQ(read(6).value, 0);

    // With the server stopped, each kind adds "NO CONNECT" to its hint and gives no value.
    m_server->kill();
    const struct {
        int kind;
        QString hint;
    } offline[] = {{1, "Dynamic IQ for Windows (percent): NO CONNECT"},
                   {5, "The best player of games from under the account: NO CONNECT"},
                   {6, "Qels: NO CONNECT"},
                   {7, "Club members:  NO CONNECT"}};
    for (const auto& c : offline) {
        const InfoCounterReading r = read(c.kind);
        EXPECT_EQ(r.hint, c.hint);
        EXPECT_FALSE(r.value.has_value());
    }
}

// A server that takes the connection and never says a word.
TEST_F(OnlineWindows, ServerThatNeverAnswersLeavesTheWindowsAnswering) {
    QTcpServer silent;
    ASSERT_TRUE(silent.listen(QHostAddress::LocalHost));
    QList<QTcpSocket*> held;
    QObject::connect(&silent, &QTcpServer::newConnection, [&] {
        // The accepted sockets are kept open and never written to, so every request waits for its
        // own time-out.
        while (QTcpSocket* s = silent.nextPendingConnection())
            held.append(s);
    });
    // startSession runs while the directory read hangs until its time-out.
    startSession(silent.serverPort()); // the directory gives up after its time-out
    Options options;
    int ticks = 0;
    QTimer tick;
    QObject::connect(&tick, &QTimer::timeout, [&ticks] { ++ticks; });
    // The 20 ms timer shows the event loop keeps running while requests wait: 500 ms with no block
    // would give about 25 ticks.
    tick.start(20);

    auto stat = std::make_unique<TFStat>(*m_online, options, std::function<void()>{}, m_words,
                                         m_pictures.Fonts());
    bool read = true;
    QObject::connect(stat.get(), &TFStat::statsRead, [&read](bool ok) { read = ok; });
    QElapsedTimer clock;
    clock.start();
    stat->show();
    QTest::qWait(500);
    EXPECT_TRUE(stat->waiting());
    EXPECT_GT(ticks, 10);
    // The spin allows up to 15 s; the checks below narrow the statistics time-out to between 2.9
    // and 9 s.
    ASSERT_TRUE(SpinUntil([&] { return !read; }, 15000));
    EXPECT_GE(clock.elapsed(), 2900); // the statistics read gives up after 3 s of silence
    EXPECT_LT(clock.elapsed(), 9000);
    EXPECT_EQ(stat->valueText(0), "No Connect");

    // The account window: pages change and it closes while its first request waits.
    auto window = std::make_unique<TFAcc1>(*m_online, m_words, m_pictures);
    window->show();
    QTest::qWait(300);
    ASSERT_TRUE(window->waiting());
    QTabBar* tabs = window->pages()->tabBar();
    // The tab still changes while the window's first request is pending.
    QTest::mouseClick(tabs, Qt::LeftButton, {}, tabs->tabRect(TFAcc1::QelsPage).center());
    EXPECT_EQ(window->pages()->currentIndex(), TFAcc1::QelsPage);
    child<QAbstractButton>(*window, "Close")->click();
    EXPECT_FALSE(window->isVisible());
    window.reset(); // nothing is called back into a closed window
    const int before = ticks;
    QTest::qWait(200);
    // Ticks still arrive after the window is destroyed with its request pending, so the loop runs
    // on.
    EXPECT_GT(ticks, before);
}

} // namespace
} // namespace varko
