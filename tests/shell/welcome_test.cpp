/*
 * Tests the welcome and speed windows and the rules beneath them. Pure functions decide the
 * offered name, check a new player's name and passwords, pad fields, and filter address and port
 * text. TFormPassword runs in three modes: a local new player, a network host or guest, and a
 * known profile that needs its stored password. Each window test drops the existing connections of
 * the refused signal and collects the messages instead, so a rejection can be asserted while the
 * window stays open. The word-table test covers per-language lookup, escapes and fallbacks. The
 * speed test checks that the slider writes the caller's variable at once.
 */
#include "cardpicturestore.h"
#include "tformpassword.h"
#include "tformspeed.h"
#include "welcomerules.h"
#include "wordtable.h"

#include <QLineEdit>
#include <QPushButton>
#include <QSlider>
#include <QTest>

#include <gtest/gtest.h>

using namespace varko;

// A current name, padded to 20, is trimmed and wins. Otherwise the trimmed last-typed name is
// offered. "Ten chars!" has 10 characters, over the network limit of 9 seen at the name field
// below, so network play falls back to the given default, as does an empty name.
TEST(WelcomeRules, OfferedNameForANewPlayer) {
    struct Row {
        const char *current, *lastTyped;
        bool network;
        const char* offered;
    };
    const Row rows[] = {
        {"Ann                 ", "Bob", false, "Ann"},
        {"", "Bob", false, "Bob"},
        {"", "  Bob  ", false, "Bob"},
        {"", "Ten chars!", false, "Ten chars!"},
        {"", "Ten chars!", true, "Mr.X"}, // too long for network play
        {"", "", false, "Mr.X"},
    };
    for (const Row& r : rows)
        EXPECT_EQ(DefaultNewPlayerName(r.current, r.lastTyped, r.network, QStringLiteral("Mr.X")),
                  r.offered)
            << r.current << "|" << r.lastTyped;
}

TEST(WelcomeRules, ChecksAndPadding) {
    // An empty name fails even though the two passwords match.
    EXPECT_EQ(CheckNewPlayer({"", "a", "a"}), WelcomeProblem::IncorrectName);
    EXPECT_EQ(CheckNewPlayer({"Ann", "ab", "abc"}), WelcomeProblem::PasswordsDoNotCoincide);
    // Empty passwords are accepted as long as they agree.
    EXPECT_EQ(CheckNewPlayer({"Ann", "", ""}), WelcomeProblem::None);
    // The name is padded to 20 characters: "Ann" plus 17 blanks.
    EXPECT_EQ(PaddedName("Ann"), QStringLiteral("Ann                 "));
    EXPECT_EQ(PaddedPassword("ab"), QStringLiteral("ab   "));
    // Passwords are padded or cut to exactly 5 characters.
    EXPECT_EQ(PaddedPassword("abcdefg").size(), 5);
}

TEST(WelcomeWindow, EnterAcceptsAndAMismatchKeepsTheWindowOpen) {
    const WordTable words = WordTable::builtIn();
    TFormPassword window(words, QStringLiteral("Mr.X"), false);
    QStringList refusals;
    // Removes every existing connection of refused, so only the collector below receives refusals.
    QObject::disconnect(&window, &TFormPassword::refused, nullptr, nullptr);
    QObject::connect(&window, &TFormPassword::refused,
                     [&](const QString& message) { refusals << message; });
    window.show();
    EXPECT_EQ(window.nameField()->text(), QStringLiteral("Mr.X"));
    EXPECT_EQ(window.nameField()->maxLength(), 20);

    QTest::keyClicks(window.passwordField(), QStringLiteral("ab"));
    QTest::keyClicks(window.repetitionField(), QStringLiteral("abc"));
    // Return in the repetition field submits, just as the OK button does.
    QTest::keyClick(window.repetitionField(), Qt::Key_Return);
    EXPECT_EQ(refusals, QStringList{QStringLiteral("The passwords do not coincide!")});
    EXPECT_TRUE(window.isVisible());

    window.nameField()->clear();
    // The passwords still differ ("ab" and "abc"), yet the name refusal comes, so the name is
    // checked before the passwords.
    QTest::mouseClick(window.okButton(), Qt::LeftButton);
    EXPECT_EQ(refusals.last(), QStringLiteral("Incorrect name!"));

    QTest::keyClicks(window.nameField(), QStringLiteral("Ann"));
    window.repetitionField()->setText(QStringLiteral("ab"));
    // Return from the name field also submits, now with matching passwords.
    QTest::keyClick(window.nameField(), Qt::Key_Return);
    EXPECT_EQ(window.result().name, QStringLiteral("Ann"));
    EXPECT_EQ(window.result().password, QStringLiteral("ab"));
    EXPECT_FALSE(window.isVisible());
    // Qualified because the window's own result() returns the entered name and password, hiding
    // the dialog's accept code.
    EXPECT_EQ(window.QDialog::result(), QDialog::Accepted);
}

TEST(WordTable, LooksUpTheCurrentLanguageAndKeepsEscapesAndBlanks) {
    // A header line starting with # names the columns. The trailing blank of "Hello " is kept. The
    // Two row has no Russian column.
    const WordTable parsed = WordTable::fromTsv("# key\ten\tru\n"
                                                "Hello\tHello \tПривет\n"
                                                "Two\tLine one\\n\\rLine two\n");
    WordTable t = parsed;
    EXPECT_EQ(t.Word("Hello"), QStringLiteral("Hello "));
    // The escaped \n and \r become real newline and carriage-return characters.
    EXPECT_EQ(t.Word("Two"), QStringLiteral("Line one\n\rLine two"));
    t.SetLanguage(1);
    EXPECT_EQ(t.Word("Hello"), QStringLiteral("Привет"));
    EXPECT_EQ(t.Word("Two"), QString()) << "no fallback between languages";
    // An index outside the known languages falls back to English.
    t.SetLanguage(15);
    EXPECT_EQ(t.language(), Language::English);
    // An unknown key returns the key itself, unlike an empty entry in a known row.
    EXPECT_EQ(t.Word("Missing"), QStringLiteral("Missing"));

    const WordTable builtIn = WordTable::builtIn();
    EXPECT_EQ(builtIn.word("ToBegin", Language::Czech), QStringLiteral("Začátek hry"));
    EXPECT_EQ(builtIn.word("IThink", Language::English), QStringLiteral("I think... "));
}

TEST(WelcomeRules, AddressAndPortFields) {
    struct Row {
        const char* address;
        bool ok;
    };
    const Row rows[] = {
        {"192.168.1.10", true}, {"999.999.999.999", true}, {"1.2.3", false}, {"1.2.3.4444", false},
        {"1.2.3.4.", false},    {"1..3.4", false},         {"", false}};
    for (const Row& r : rows)
        EXPECT_EQ(IsAcceptableAddress(r.address), r.ok) << r.address;
    // Text with a non-digit is replaced by the remembered port, while all-digit text is kept.
    EXPECT_EQ(FilterPort(QStringLiteral("25a"), QStringLiteral("25666")), QStringLiteral("25666"));
    EXPECT_EQ(FilterPort(QStringLiteral("2570"), QStringLiteral("25666")), QStringLiteral("2570"));
    // Five digits fit the field but not every such number is a port.
    for (const char* port : {"", "0", "65536", "99999"})
        EXPECT_FALSE(IsAcceptablePort(QLatin1String(port))) << port;
    for (const char* port : {"1", "25666", "65535"})
        EXPECT_TRUE(IsAcceptablePort(QLatin1String(port))) << port;
    // A letter in the address likewise brings back the remembered address.
    EXPECT_EQ(FilterAddress(QStringLiteral("10.0.x"), QStringLiteral("10.0.0.1")),
              QStringLiteral("10.0.0.1"));
}

TEST(WelcomeWindow, NetworkLayoutChecksTheGuestsAddressAndPortBeforeConnecting) {
    const WordTable words = WordTable::builtIn();
    TFormPassword window(words, QStringLiteral("Ann"), true);
    // These remembered values fill the address when guest is chosen, and the port field from the
    // start.
    window.setRemembered(QStringLiteral("10.0.0.7"), QStringLiteral("25666"));
    QStringList refusals;
    QObject::disconnect(&window, &TFormPassword::refused, nullptr, nullptr);
    QObject::connect(&window, &TFormPassword::refused,
                     [&](const QString& message) { refusals << message; });
    QList<TFormPassword::Result> attempts;
    bool connects = false;
    // Stands in for the real connection. Its return value decides whether the window closes.
    window.connectToPeer = [&](const TFormPassword::Result& r) {
        attempts << r;
        return connects;
    };
    window.show();
    // In the network layout the name field is limited to 9 characters, against 20 in the local
    // one.
    EXPECT_EQ(window.nameField()->maxLength(), 9);
    EXPECT_FALSE(window.addressField()->isEnabled());
    EXPECT_EQ(window.portField()->text(), QStringLiteral("25666"));

    window.chooseGuest(true);
    EXPECT_TRUE(window.addressField()->isEnabled());
    EXPECT_EQ(window.addressField()->text(), QStringLiteral("10.0.0.7"));
    window.addressField()->clear();
    QTest::keyClicks(window.addressField(), QStringLiteral("1.2.3"));
    QTest::keyClick(window.portField(), Qt::Key_X); // a letter puts the remembered port back
    EXPECT_EQ(window.portField()->text(), QStringLiteral("25666"));
    // The address 1.2.3 is refused before any connection attempt is made.
    QTest::mouseClick(window.okButton(), Qt::LeftButton);
    EXPECT_EQ(refusals.last(), QStringLiteral("Incorrect IP-address!"));
    EXPECT_TRUE(attempts.isEmpty());

    QTest::keyClicks(window.addressField(), QStringLiteral(".4"));
    // An empty port is not acceptable, so the port check fails now that the address is valid.
    window.portField()->clear();
    QTest::mouseClick(window.okButton(), Qt::LeftButton);
    EXPECT_EQ(refusals.last(), QStringLiteral("Incorrect Port!"));

    window.portField()->setText(QStringLiteral("2570"));
    QTest::mouseClick(window.okButton(), Qt::LeftButton);
    ASSERT_EQ(attempts.size(), 1);
    // Role 2 is what the guest choice produces here.
    EXPECT_EQ(attempts[0].role, 2);
    EXPECT_EQ(attempts[0].address, QStringLiteral("1.2.3.4"));
    EXPECT_TRUE(window.isVisible()) << "not connected: the window stays";
    connects = true;
    QTest::mouseClick(window.okButton(), Qt::LeftButton);
    EXPECT_FALSE(window.isVisible());

    // Fills the list of this machine's own addresses, which includes the loopback address.
    window.receiveOwnAddresses();
    EXPECT_TRUE(window.shownOwnAddresses().contains(QStringLiteral("127.0.0.1")));
}

TEST(WelcomeWindow, AKnownProfileNeedsItsOwnPassword) {
    const WordTable words = WordTable::builtIn();
    // The profile line carries the name Bob, 7 games, a cycle total of 320 and the encoded
    // password "ab".
    const QByteArray line = MakeProfileLine(QStringLiteral("Bob"), 1500000, 7, 320,
                                            EncodePassword(QStringLiteral("ab")));
    TFormPassword window(words, QString(), false);
    window.setKnownProfile(line);
    QStringList refusals;
    QObject::disconnect(&window, &TFormPassword::refused, nullptr, nullptr);
    QObject::connect(&window, &TFormPassword::refused,
                     [&](const QString& message) { refusals << message; });
    window.show();
    EXPECT_EQ(window.nameField()->text(), QStringLiteral("Bob"));
    // For a known profile the name is fixed and no repetition is asked for; only the password is
    // checked against the stored one.
    EXPECT_FALSE(window.nameField()->isEnabled());
    EXPECT_FALSE(window.repetitionField()->isEnabled());
    QTest::keyClicks(window.passwordField(), QStringLiteral("abc"));
    QTest::mouseClick(window.okButton(), Qt::LeftButton);
    EXPECT_EQ(refusals, QStringList{QStringLiteral("The incorrect password!")});
    EXPECT_TRUE(window.isVisible());
    window.passwordField()->setText(QStringLiteral("ab"));
    QTest::mouseClick(window.okButton(), Qt::LeftButton);
    // On success the window returns the identity parsed from the profile line.
    ASSERT_TRUE(window.knownIdentity());
    EXPECT_EQ(window.knownIdentity()->games, 7);
    EXPECT_EQ(window.knownIdentity()->cycleTotal, 320);
    EXPECT_FALSE(window.isVisible());
}

TEST(SpeedWindow, TheTrackBarSetsTheSpeedAtOnceAndPacesTheAnimation) {
    const WordTable words = WordTable::builtIn();
    CardPictureStore pictures;
    int speed = 4;
    // The speed is passed by reference, so the slider changes the caller's variable directly.
    TFormSpeed window(speed, words, pictures);
    EXPECT_EQ(window.trackBar()->value(), 4);
    EXPECT_EQ(window.animationInterval(), 65);
    struct Row {
        int speed, interval;
    };
    // The interval falls in steps of 15 from 110 at speed 1 to 65 at speed 4, then goes to 40 and
    // 25.
    for (Row r : {Row{1, 110}, Row{2, 95}, Row{3, 80}, Row{5, 40}, Row{6, 25}}) {
        window.trackBar()->setValue(r.speed);
        EXPECT_EQ(speed, r.speed);
        EXPECT_EQ(window.animationInterval(), r.interval);
    }
    EXPECT_EQ(window.windowTitle(), QStringLiteral("Choice of speed"));
}
