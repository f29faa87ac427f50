// What a screen reader finds: every control of every window has a name and a description, and
// the card table tells whose turn it is and which card was played.

#include "accessibletexts.h"
#include "appcontext.h"
#include "clubfile.h"
#include "cp1251.h"
#include "dresswindow.h"
#include "gamecontroller.h"
#include "lansession.h"
#include "menuscreen.h"
#include "playthrough.h"
#include "profileline.h"
#include "tableannouncer.h"
#include "tablewidget.h"
#include "tform1.h"
#include "tformendgame.h"
#include "tformwait.h"
#include "windowopener.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QPushButton>
#include <QTabBar>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

using namespace varko;

namespace {

// The controls a screen reader would find without a name or without a description, one a line.
std::string speechless(QWidget& window) {
    // Each entry reads "WindowClass: ControlClass objectName without a name" (or "without a
    // description"), so a failure names the control.
    QStringList found;
    // findChildren searches recursively, so controls nested in panels are checked too.
    for (QWidget* w : window.findChildren<QWidget*>()) {
        // A control put away is not offered to a screen reader.
        if (!IsControl(window, *w) || w->isHidden())
            continue;
        const QString what =
            QStringLiteral("%1: %2 %3")
                .arg(QString::fromLatin1(window.metaObject()->className()),
                     QString::fromLatin1(w->metaObject()->className()), w->objectName());
        // A name made only of spaces counts as missing.
        if (AccessibleName(*w).trimmed().isEmpty())
            found << what + QStringLiteral(" without a name");
        // Qt's tab bar has no description of its own: its tabs speak for it.
        if (AccessibleDescription(*w).trimmed().isEmpty() && !qobject_cast<QTabBar*>(w))
            found << what + QStringLiteral(" without a description");
    }
    // Nothing found gives an empty string, which the tests compare with "".
    return found.join(u'\n').toStdString();
}

// What a window lacks for the keyboard: a default button, a mnemonic on a caption that could take
// one, or closing on Escape (which this tries last).
std::string keyless(QDialog& window) {
    // Problems are collected in the same one-a-line form as speechless.
    QStringList found;
    const QString name = QString::fromLatin1(window.metaObject()->className());
    bool hasDefault = false;
    // Only a visible default button counts.
    for (QPushButton* b : window.findChildren<QPushButton*>())
        hasDefault = hasDefault || (b->isDefault() && !b->isHidden());
    if (!hasDefault)
        found << name + QStringLiteral(" without a default button");
    for (QAbstractButton* b : window.findChildren<QAbstractButton*>()) {
        const QString text = b->text();
        // A caption needs a mnemonic only if it holds a letter below U+0530 (Latin, Greek or
        // Cyrillic); captions of digits, symbols or other scripts are let off.
        const bool typable = std::any_of(
            text.begin(), text.end(), [](QChar c) { return c.isLetter() && c.unicode() < 0x0530; });
        // A '&' in the caption is taken as its mnemonic mark.
        if (typable && !b->isHidden() && !text.contains(u'&'))
            found << name + QStringLiteral(": ") + text + QStringLiteral(" without a mnemonic");
    }
    // Escape comes last because it may close the window, and the checks above need it open.
    QTest::keyClick(&window, Qt::Key_Escape);
    if (window.isVisible())
        found << name + QStringLiteral(" stays open on Escape");
    return found.join(u'\n').toStdString();
}

// Builds a club with a full top ten (scores 1000, 950 … 550) and a profile for Bob, plus a network
// club file, then shows the main window over that folder.
class Accessibility : public ::testing::Test {
  protected:
    void SetUp() override {
        std::array<TopTenEntry, 10> topTen{};
        for (int i = 0; i < 10; ++i)
            topTen[std::size_t(i)] = {QStringLiteral("Player %1").arg(i), 1000 - 50 * i};
        // Bob's profile gets the password "ab", stored through EncodePassword.
        const QByteArray bob =
            MakeProfileLine(QStringLiteral("Bob"), 0, 3, 40, EncodePassword(QStringLiteral("ab")));
        WriteClubFile(QDir(folder.path()).filePath(QStringLiteral("Varko.clb")),
                      InsertProfile(NewClubFile(topTen), bob, false).club);
        WriteClubFile(QDir(folder.path()).filePath(QStringLiteral("Varko.net")),
                      NewClubFile(topTen));
        context.programFolder = folder.path();
        context.words = WordTable::builtIn();
        window = std::make_unique<TForm1>(context);
        window->show();
    }

    // Runs the opener and walks the window it shows before closing it with Escape.
    std::string walkModal(const std::function<void()>& opener, QString& opened) {
        std::string found;
        QTimer walker;
        walker.setInterval(5);
        QObject::connect(&walker, &QTimer::timeout, [&] {
            if (auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget())) {
                opened = QString::fromLatin1(dialog->metaObject()->className());
                found += speechless(*dialog);
                found += keyless(*dialog);
                // Escape in keyless may already have closed the dialog; if not, done(Rejected)
                // still ends the modal loop, so the test cannot hang.
                if (dialog->isVisible())
                    dialog->done(QDialog::Rejected);
            }
        });
        walker.start();
        opener();
        walker.stop();
        return found;
    }

    // Menu actions are found by their caption in the current language. If none matches, a failure
    // is recorded and nullptr is returned.
    QAction* action(const char* key) {
        for (QAction* a : window->findChildren<QAction*>())
            if (a->text() == context.words.Word(key))
                return a;
        ADD_FAILURE() << key;
        return nullptr;
    }

    QTemporaryDir folder;
    AppContext context;
    std::unique_ptr<TForm1> window;
};

} // namespace

TEST_F(Accessibility, EveryControlOfEveryWindowHasANameADescriptionAndItsKeys) {
    // After one click the test expects the menu screen.
    QTest::mouseClick(window.get(), Qt::LeftButton);
    ASSERT_EQ(window->screen(), TForm1::Screen::Menu);
    EXPECT_EQ(speechless(*window), "");

    auto* menu = window->findChild<MenuScreen*>();
    ASSERT_NE(menu, nullptr);
    // Each of these helpers returns a closure instead of acting at once, so that walkModal can run
    // it while its timer is active.
    const auto click = [this](const char* name) {
        return [this, name] {
            QTest::mouseClick(window->findChild<QPushButton*>(QString::fromLatin1(name)),
                              Qt::LeftButton);
        };
    };
    const auto trigger = [this](const char* key) {
        return [this, key] { action(key)->trigger(); };
    };
    // The menu icons are reached by emitting their signal directly, with no click.
    const auto icon = [menu](MenuScreen::Icon which) {
        return [menu, which] { emit menu->iconClicked(which); };
    };
    // Each opener is paired with the class name its dialog must report; metaObject class names
    // include the namespace, hence "varko::".
    const struct {
        std::function<void()> open;
        const char* shows;
    } windows[] = {
        {click("Button1"), "varko::TFormPassword"},
        {click("Button9"), "varko::TFormTopTen"},
        {click("BHistory"), "varko::TFHistory"},
        {click("Button10"), "varko::TFormOptions"},
        {trigger("Speed"), "varko::TFormSpeed"},
        {trigger("About"), "varko::TFormAbout"},
        {icon(MenuScreen::Icon::Games), "varko::TFormAdv"},
        {icon(MenuScreen::Icon::Support), "varko::TFormThank"},
    };
    for (const auto& w : windows) {
        QString opened;
        EXPECT_EQ(walkModal(w.open, opened), "") << w.shows;
        EXPECT_EQ(opened.toStdString(), w.shows);
    }

    // The help, in the program's own window where no browser starts.
    auto* opener = window->findChild<WindowOpener*>();
    // With the browser made to fail, help opens in the program's own window, which is then checked
    // like the dialogs.
    opener->openBrowser = [](const QUrl&) { return false; };
    trigger("Help")();
    ASSERT_NE(opener->helpWindow(), nullptr);
    EXPECT_EQ(speechless(*opener->helpWindow()), "");
    EXPECT_EQ(keyless(*opener->helpWindow()), "");

    // The Welcome window of a network game, with its addresses.
    context.options.networkPlay = true;
    QString opened;
    EXPECT_EQ(walkModal(click("Button6"), opened), "");
    EXPECT_EQ(opened.toStdString(), "varko::TFormPassword");
    context.options.networkPlay = false;

    // The table screen has its own menu actions, checked with the same walk.
    test::StartNewPlayerGame(*window);
    ASSERT_EQ(window->screen(), TForm1::Screen::Table);
    EXPECT_EQ(speechless(*window), "");
    for (const auto& [key, shows] : {std::pair{"ToChangeAName", "varko::TFormPassword"},
                                     std::pair{"GeneralScore", "varko::TFormCount"}}) {
        QString opened;
        EXPECT_EQ(walkModal(trigger(key), opened), "") << shows;
        EXPECT_EQ(opened.toStdString(), shows);
    }

    // Windows that only a finished game or a network game opens.
    TFormEndGame endGame(1, 640, TFormEndGame::Title::Master, context.words, context.pictures,
                         window.get());
    DressWindow(context, endGame, {QStringLiteral("EndG"), QStringLiteral("EndG")});
    EXPECT_EQ(speechless(endGame), "");
    // Shown first because keyless judges Escape by whether the window is still visible.
    endGame.show();
    EXPECT_EQ(keyless(endGame), "");
    // The wait window only needs a LanSession; it is never connected here.
    LanSession lan;
    TFormWait wait(context.words, context.pictures.Fonts(), lan, window.get());
    DressWindow(context, wait, {QStringLiteral("Wait"), QString()});
    EXPECT_EQ(speechless(wait), "");
    wait.show();
    EXPECT_EQ(keyless(wait), "");
}

TEST_F(Accessibility, TheTableTellsWhoseTurnItIsAndEveryPlayedCard) {
    // Every announcement of the table is collected in order.
    QStringList said;
    QObject::connect(&window->table(), &TableWidget::announced,
                     [&said](const QString& text) { said << text; });
    QTest::mouseClick(window.get(), Qt::LeftButton);
    test::StartNewPlayerGame(*window);
    ASSERT_EQ(window->screen(), TForm1::Screen::Table);
    const GameSession& s = context.session;
    TableWidget& table = window->table();
    EXPECT_EQ(AccessibleName(table), context.words.Word("AccCardTable"));

    // Play until both seats have played a card of the first trick.
    ScriptedDriver user(window->controller().engine(), 7);
    user.seat1Player = [&] { window->controller().tick(); };
    QElapsedTimer clock;
    clock.start();
    // Stops once the first trick is complete or a second trick has begun, or after 10 seconds at
    // most.
    while (!(s.TrickNo > 1 || s.Turn == TurnState::TrickComplete) && clock.elapsed() < 10000) {
        // While the presentation queue is busy, events are pumped and nothing is played.
        if (window->controller().queue().busy()) {
            QApplication::processEvents(QEventLoop::AllEvents, 5);
            continue;
        }
        // While DealStarted is 1, the table's First button is clicked to take the deal further.
        if (s.DealStarted == 1) {
            QTest::mouseClick(table.button(TableButton::First), Qt::LeftButton);
            continue;
        }
        user.step();
    }
    // The game moves at once; the table shows it when its presentation gets there.
    while (window->controller().queue().busy() && clock.elapsed() < 10000)
        QApplication::processEvents(QEventLoop::AllEvents, 5);
    ASSERT_TRUE(s.Turn == TurnState::TrickComplete || s.TrickNo > 1);

    // Each seat is told its turn, then its card; the two cards are those of the trick.
    const QString opponent = FromCp1251(QByteArray::fromStdString(s.Name[kSeatOpponent]));
    const QString heard = said.join(u'|');
    QStringList played;
    // For each seat, the exact announcement of its turn and the prefix of its play announcement.
    for (const auto& [turn, plays] :
         {std::pair{QStringLiteral("Your turn"), QStringLiteral("Tester plays ")},
          std::pair{QStringLiteral("Turn: ") + opponent, opponent + QStringLiteral(" plays ")}}) {
        const qsizetype told = said.indexOf(turn);
        qsizetype play = -1;
        // The first announcement with the seat's play prefix; -1 if none.
        for (qsizetype i = 0; i < said.size() && play < 0; ++i)
            if (said[i].startsWith(plays))
                play = i;
        ASSERT_GE(told, 0) << heard.toStdString();
        // The card must be announced after that seat's turn.
        ASSERT_GT(play, told) << heard.toStdString();
        // What follows the prefix is the card's spoken name.
        played << said[play].mid(plays.size());
    }
    QStringList trick{TableAnnouncer::CardName(context.words, s.TrickSlot[0].code),
                      TableAnnouncer::CardName(context.words, s.TrickSlot[1].code)};
    // Both lists are sorted, so the check does not depend on which seat led.
    played.sort();
    trick.sort();
    EXPECT_EQ(played.join(u'|').toStdString(), trick.join(u'|').toStdString());
    // The screen reader finds the last announcement on the table.
    EXPECT_EQ(AccessibleDescription(table), said.last());
}

TEST(TableAnnouncer, CardNamesInTheLanguageOfTheTable) {
    WordTable words = WordTable::builtIn();
    const struct {
        Language language;
        CardCode card;
        const char* name;
    } cases[] = {
        {Language::English, CardCode(Rank::Queen, Suit::Spades), "Queen of spades"},
        {Language::English, CardCode(Rank::Ten, Suit::Hearts), "Ten of hearts"},
        {Language::German, CardCode(Rank::Ace, Suit::Clubs), "Kreuz-Ass"},
        {Language::Russian, CardCode(Rank::Seven, Suit::Diamonds), "Семёрка бубен"},
        {Language::English, EmptyCard, ""},
    };
    for (const auto& c : cases) {
        words.SetLanguage(int(c.language));
        EXPECT_EQ(TableAnnouncer::CardName(words, c.card).toStdString(), c.name);
    }
}
