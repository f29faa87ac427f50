// Every window in every language: nothing without a caption, no text wider than its control at
// the smallest window size.

#include "../records/clubfixture.h"
#include "appcontext.h"
#include "chatnewschecks.h"
#include "fontsettings.h"
#include "gamecontroller.h"
#include "lansession.h"
#include "onlinesession.h"
#include "serviceendpoints.h"
#include "tablewidget.h"
#include "tfacc1.h"
#include "tfacc2.h"
#include "tfhistory.h"
#include "tform1.h"
#include "tformabout.h"
#include "tformadv.h"
#include "tformcount.h"
#include "tformendgame.h"
#include "tformchat.h"
#include "tformlink.h"
#include "tformoptions.h"
#include "tformpassword.h"
#include "tformserverinfo.h"
#include "tformserverread.h"
#include "tformserverwrite.h"
#include "tformspeed.h"
#include "tformthank.h"
#include "tformtourtop10.h"
#include "tftour.h"
#include "tourseatphotos.h"
#include "tourtoptenpanel.h"
#include "tformtopten.h"
#include "tformwait.h"
#include "tfstat.h"
#include "tqelcardsbutton.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

#include <functional>

using namespace varko;

namespace {

// The widest line of a text as the widget's font draws it.
int textWidth(const QWidget* w, const QString& text) {
    // The text is copied before the carriage returns are dropped, because replace() changes the
    // string it is called on and the argument is const. A "\r\n" break then splits like "\n", so
    // "Ok\r\nCancel" is measured as "Ok" and "Cancel" and the width of "Cancel" is returned. An
    // empty text splits into one empty line, which gives 0.
    int widest = 0;
    for (const QString& line : QString(text).replace(u'\r', QString()).split(u'\n'))
        widest = qMax(widest, w->fontMetrics().horizontalAdvance(line));
    return widest;
}

// A card-style button sets a long caption a little smaller; it must then fit between the ends.
bool captionFits(const QAbstractButton* button) {
    // A card-style button is measured in displayFont(), the face it actually draws with, which may
    // be smaller than font(). Its usable width is the button width minus ButtonEndWidth(height)
    // taken once for each end. Any other button needs its widest line plus 8 px to fit: a 92 px
    // caption just fits a 100 px button.
    if (const auto* cards = qobject_cast<const TQelCardsButton*>(button))
        return QFontMetrics(cards->displayFont()).horizontalAdvance(cards->text()) <=
               cards->width() - 2 * ButtonEndWidth(cards->height());
    // Room for the frame and a little air on both sides.
    return textWidth(button, button->text()) + 8 <= button->width();
}

// What a person would see cut off or missing in one window.
QStringList problemsOf(QWidget* window) {
    // Each entry is one readable finding, so an empty list means the window passes; every check
    // below appends and none stops early.
    QStringList problems;
    // Widgets with no text to quote are named by class and object name, so the report still points
    // to one control.
    const auto where = [](const QWidget* w) {
        return w->metaObject()->className() + QStringLiteral(" ") + w->objectName();
    };
    if (window->windowTitle().trimmed().isEmpty())
        problems << QStringLiteral("no title: ") + where(window);
    // findChildren() searches recursively, so controls inside group boxes and tab pages are
    // checked as well as direct children.
    for (QWidget* w : window->findChildren<QWidget*>()) {
        // Hidden controls are skipped, and that includes the controls on tab pages that are not
        // current. This is why the option and online tests switch through every page and call
        // problemsOf again on each.
        if (!w->isVisibleTo(window))
            continue;
        // Check boxes and radio buttons are also QAbstractButtons, so this branch must come before
        // the general button branch. They are judged by sizeHint(), which includes the indicator,
        // and not by captionFits().
        if (auto* check = qobject_cast<QAbstractButton*>(w);
            check && (qobject_cast<QCheckBox*>(w) || qobject_cast<QRadioButton*>(w))) {
            if (check->text().trimmed().isEmpty())
                problems << QStringLiteral("empty: ") + where(w);
            else if (check->sizeHint().width() > check->width())
                problems << QStringLiteral("cut: ") + check->text();
        } else if (auto* button = qobject_cast<QAbstractButton*>(w)) {
            // A button with an icon and no text is accepted; only a button with neither is
            // reported as empty.
            if (button->text().trimmed().isEmpty() && button->icon().isNull())
                problems << QStringLiteral("empty: ") + where(w);
            else if (!captionFits(button))
                problems << QStringLiteral("cut: ") + button->text();
        } else if (auto* label = qobject_cast<QLabel*>(w)) {
            // Empty labels are allowed, unlike empty buttons. Rich-text labels are skipped because
            // measuring their raw text would count the markup.
            if (label->text().isEmpty() || label->textFormat() == Qt::RichText)
                continue;
            // A wrapping label fits when the height it needs at its current width is no more than
            // it has. A single-line label is compared against contentsRect(), which leaves out the
            // frame and margins.
            const bool fits =
                label->wordWrap()
                    ? label->heightForWidth(label->width()) <= label->height()
                    : textWidth(label, label->text()) <= label->contentsRect().width();
            if (!fits)
                problems << QStringLiteral("cut: ") + label->text();
        } else if (auto* group = qobject_cast<QGroupBox*>(w)) {
            // A group box title needs its width plus 16 px for the frame around it; an untitled
            // box is not checked.
            if (!group->title().isEmpty() && textWidth(group, group->title()) + 16 > group->width())
                problems << QStringLiteral("cut: ") + group->title();
        } else if (auto* tabs = qobject_cast<QTabWidget*>(w)) {
            // Every tab caption must have visible text, whether or not that tab is current.
            for (int i = 0; i < tabs->count(); ++i)
                if (tabs->tabText(i).trimmed().isEmpty())
                    problems << QStringLiteral("empty tab %1").arg(i);
            // Scroll arrows would hide pages behind them.
            if (tabs->tabBar()->sizeHint().width() > tabs->width())
                problems << QStringLiteral("tabs wider than the window");
        } else if (auto* combo = qobject_cast<QComboBox*>(w)) {
            // Every item must have text or an icon, but only the current text is measured. That
            // text needs 30 px beside it, so 200 px of text needs a combo at least 230 px wide.
            for (int i = 0; i < combo->count(); ++i)
                if (combo->itemText(i).trimmed().isEmpty() && combo->itemIcon(i).isNull())
                    problems << QStringLiteral("empty item: ") + where(w);
            if (textWidth(combo, combo->currentText()) + 30 > combo->width())
                problems << QStringLiteral("cut: ") + combo->currentText();
        } else if (auto* list = qobject_cast<QListWidget*>(w)) {
            // Every row is measured, not only the visible ones: text plus the list's icon size
            // plus 12 px must fit the viewport, which excludes the frame and any scroll bar.
            for (int i = 0; i < list->count(); ++i) {
                const QString text = list->item(i)->text();
                if (text.trimmed().isEmpty() && list->item(i)->icon().isNull())
                    problems << QStringLiteral("empty item: ") + where(w);
                else if (textWidth(list, text) + list->iconSize().width() + 12 >
                         list->viewport()->width())
                    problems << QStringLiteral("cut: ") + text;
            }
        }
    }
    return problems;
}

// The fixture gives every window in a test the same context and a temporary program folder that
// already holds club files. Each test then opens its windows once per language through
// checkInEveryLanguage().
class EveryLanguage : public ::testing::Test {
  protected:
    void SetUp() override {
        // An ASSERT in SetUp ends the test before the body runs, so no window ever opens on a
        // missing folder.
        ASSERT_TRUE(folder.isValid());
        context.words = WordTable::builtIn();
        context.programFolder = folder.path();
        // Window size 1 is set once here; no test in this fixture changes it.
        context.options.windowSize = 1;
        // The second profile line has a long name and negative figures, so any window that lists
        // the club has a wide row to fit.
        const QByteArray club =
            test::clubOf({test::line("Anna", 1500000, 3, 120),
                          test::line("Bartholomew Longname", -250000, 41, -30)});
        // Both club files get the same bytes. A failed open ends SetUp at once, so the second file
        // may be left unwritten.
        for (const char* name : {"Varko.clb", "Varko.net"}) {
            QFile file(folder.filePath(QLatin1String(name)));
            ASSERT_TRUE(file.open(QIODevice::WriteOnly));
            file.write(club);
        }
    }

    // Opens the window in each language in turn and collects what does not fit.
    void checkInEveryLanguage(const std::function<std::unique_ptr<QWidget>()>& open,
                              const std::function<void(QWidget&)>& visit = {}) {
        // The language index and the word table are switched before open() runs, so the window is
        // built with this language already in effect.
        for (int language = 0; language < kLanguageCount; ++language) {
            context.options.languageIndex = language;
            context.words.SetLanguage(language);
            // The fonts lead with the language's own faces, as the program sets them.
            CopyFontSettings(context.options, context.pictures.Fonts());
            std::unique_ptr<QWidget> window = open();
            // The window is shown and events are processed before measuring, so layouts have run
            // and the widths checked are the final ones.
            window->show();
            QApplication::processEvents();
            // EXPECT is used rather than ASSERT, so a failing language is reported and the loop
            // still goes on to the rest.
            const auto report = [&] {
                const QStringList problems = problemsOf(window.get());
                EXPECT_TRUE(problems.isEmpty())
                    << "language " << language << ": " << problems.join(u" | ").toStdString();
            };
            report();
            // After the visit the events are processed and the window is checked again. This also
            // covers the state the visit leads to, such as a list filled once waiting ends.
            if (visit) {
                visit(*window);
                QApplication::processEvents();
                report();
            }
            // The window is closed before the unique_ptr destroys it at the end of the iteration,
            // so each language starts from a new window.
            window->close();
        }
    }

    // The folder is deleted with the fixture, after every window of the test has been destroyed.
    QTemporaryDir folder;
    // The context is shared by every window and every language; the loop's changes to its options
    // carry over to later windows in the same test.
    AppContext context;
};

TEST_F(EveryLanguage, MenuScreenAndTableButtons) {
    checkInEveryLanguage(
        [&] {
            // The window is shown before the click because the click that leaves the intro goes to
            // the shown window; checkInEveryLanguage shows it again, which does no harm.
            auto window = std::make_unique<TForm1>(context);
            window->show();
            QTest::mouseClick(window.get(), Qt::LeftButton); // past the intro
            return window;
        },
        [&](QWidget& w) {
            // Every caption the table's two buttons take during a deal.
            auto& window = static_cast<TForm1&>(w);
            QPushButton* first = window.table().button(TableButton::First);
            QPushButton* second = window.table().button(TableButton::Second);
            // Each of these captions is set on both buttons in turn and measured with
            // captionFits(), which uses the smaller face a card button may switch to.
            for (const char* key : {"ToBegin", "NextRound", "ToSumUpOfGame", "ExhibitCombinations",
                                    "Declare", "Ok", "ReplaceTheSeven"}) {
                for (QPushButton* b : {first, second}) {
                    b->setText(context.words.Word(key));
                    EXPECT_TRUE(captionFits(b))
                        << key << " in language " << int(context.words.language());
                }
            }
        });
}

TEST_F(EveryLanguage, OptionsWindowEveryPage) {
    checkInEveryLanguage(
        [&] {
            // The options window is given a 1920 by 1080 screen size, which bounds the window
            // sizes it offers.
            return std::make_unique<TFormOptions>(context.options, context.words, context.pictures,
                                                  QSize(1920, 1080), folder.path());
        },
        [&](QWidget& w) {
            // Each page is made current in turn because problemsOf skips controls on hidden pages.
            // The first page is restored at the end so the checker's final report runs on a known
            // page.
            auto* tabs = w.findChild<QTabWidget*>();
            ASSERT_NE(tabs, nullptr);
            for (int page = 0; page < tabs->count(); ++page) {
                tabs->setCurrentIndex(page);
                QApplication::processEvents();
                const QStringList problems = problemsOf(&w);
                EXPECT_TRUE(problems.isEmpty())
                    << "page " << page << ": " << problems.join(u" | ").toStdString();
            }
            tabs->setCurrentIndex(0);
        });
}

TEST_F(EveryLanguage, WelcomeWaitAndSpeedWindows) {
    checkInEveryLanguage([&] {
        // The password window is opened in three setups: with a name and the flag false, with the
        // flag true and a remembered address and port, and with no name but a known profile.
        return std::make_unique<TFormPassword>(context.words, QStringLiteral("Anna"), false);
    });
    checkInEveryLanguage([&] {
        auto welcome = std::make_unique<TFormPassword>(context.words, QStringLiteral("Anna"), true);
        welcome->setRemembered(QStringLiteral("127.0.0.1"), QStringLiteral("25666"));
        return welcome;
    });
    checkInEveryLanguage([&] {
        auto welcome = std::make_unique<TFormPassword>(context.words, QString(), false);
        welcome->setKnownProfile(test::line("Anna", 0));
        return welcome;
    });
    // The session and the speed value are declared outside the lambdas, so they outlive every
    // window built from them.
    LanSession session;
    checkInEveryLanguage([&] {
        return std::make_unique<TFormWait>(context.words, context.pictures.Fonts(), session);
    });
    int speed = 4;
    checkInEveryLanguage(
        [&] { return std::make_unique<TFormSpeed>(speed, context.words, context.pictures); });
}

TEST_F(EveryLanguage, WindowsAboutTheProgram) {
    const FontRoles& fonts = context.pictures.Fonts();
    checkInEveryLanguage(
        [&] { return std::make_unique<TFormAbout>(context.words, fonts, folder.path()); });
    checkInEveryLanguage([&] {
        return std::make_unique<TFormAdv>(context.words, fonts, QStringLiteral("about:blank"));
    });
    checkInEveryLanguage([&] { return std::make_unique<TFormThank>(context.words, fonts); });
    // The window is opened twice, first without details and then with two of them, to check the
    // layout in both cases.
    const QList<TFormThank::Detail> details{{"Bank transfer", "IBAN NO93 8601 1117 947"},
                                            {"Club treasurer", "treasurer@club.example"}};
    checkInEveryLanguage(
        [&] { return std::make_unique<TFormThank>(context.words, fonts, nullptr, details); },
        [&](QWidget& w) {
            // There are kDetailRows fields in all. Only as many as there are details are visible
            // after show(), all are read-only, and the second field shows the second detail's
            // value.
            const QList<QLineEdit*> fields = static_cast<TFormThank&>(w).detailFields();
            ASSERT_EQ(fields.size(), TFormThank::kDetailRows);
            for (int row = 0; row < fields.size(); ++row) {
                EXPECT_EQ(fields[row]->isVisible(), row < 2) << row;
                EXPECT_TRUE(fields[row]->isReadOnly());
            }
            EXPECT_EQ(fields[1]->text(), "treasurer@club.example");
        });
}

TEST_F(EveryLanguage, RecordsWindows) {
    // This club has a single profile line, unlike the one SetUp writes.
    const QByteArray club = test::clubOf({test::line("Anna", 1500000, 3, 120)});
    checkInEveryLanguage([&] {
        return std::make_unique<TFormTopTen>(club, false, context.words, context.pictures);
    });
    checkInEveryLanguage([&] {
        return std::make_unique<TFormEndGame>(1, 900, TFormEndGame::Title::Master, context.words,
                                              context.pictures);
    });
    checkInEveryLanguage([&] {
        CountWindowSetup setup;
        setup.playerName = QStringLiteral("Anna");
        // The count is made of preformatted strings, which include a negative value and leading
        // spaces.
        const TCount count{"40", "20", "640", "-3", "637", " 1,50", " 1,25"};
        return std::make_unique<TFormCount>(count, setup, context.words, context.pictures,
                                            context.graphics);
    });
    // The history path points into the temporary folder, where SetUp writes no history.
    checkInEveryLanguage([&] {
        return std::make_unique<TFHistory>(folder.filePath(QStringLiteral("History")),
                                           context.words, context.pictures);
    });
}

TEST_F(EveryLanguage, OnlineWindowsEveryPage) {
    // No server answers: every window shows what it shows without one.
    ASSERT_TRUE(SaveServerAddressFile(folder.path(), QUrl("http://127.0.0.1:1/directory")));
    OnlineSession online(folder.path());
    // Like the options test, each page is made current in turn so that controls on every page are
    // checked.
    const auto everyPage = [&](QWidget& w) {
        auto* tabs = w.findChild<QTabWidget*>();
        ASSERT_NE(tabs, nullptr);
        for (int page = 0; page < tabs->count(); ++page) {
            tabs->setCurrentIndex(page);
            QApplication::processEvents();
            const QStringList problems = problemsOf(&w);
            EXPECT_TRUE(problems.isEmpty())
                << "page " << page << ": " << problems.join(u" | ").toStdString();
        }
    };
    checkInEveryLanguage(
        [&] { return std::make_unique<TFAcc1>(online, context.words, context.pictures); },
        everyPage);
    // The account is switched to signed in before the second account window is opened, so that
    // window's captions take their signed-in form.
    online.account().state = AccountState::SignedIn; // the signed-in captions
    checkInEveryLanguage(
        [&] { return std::make_unique<TFAcc1>(online, context.words, context.pictures, true); },
        everyPage);
    checkInEveryLanguage(
        [&] { return std::make_unique<TFAcc2>(online, context.words, context.pictures); });
    checkInEveryLanguage([&] {
        return std::make_unique<TFStat>(online, context.options, std::function<void()>{},
                                        context.words, context.pictures.Fonts());
    });
    // One message window is opened per key, each pairing that message with the same second line.
    // The lambda captures key by reference, which is sound because it runs inside the same loop
    // iteration.
    for (const char* key : {"RefillComment", "NickTaken", "PhotoMustBeJpg"})
        checkInEveryLanguage([&] {
            return std::make_unique<TFormLink>(
                context.words, context.pictures.Fonts(), QImage(),
                QStringList{context.words.Word(key), context.words.Word("RefillCredited")}, false);
        });
}

TEST_F(EveryLanguage, WorldTablesPassportAndChat) {
    ASSERT_TRUE(SaveServerAddressFile(folder.path(), QUrl("http://127.0.0.1:1/directory")));
    OnlineSession online(folder.path());
    ChatNewsChecks checks(online, folder.path());
    // The condition is polled up to 200 times, with events processed for up to 20 ms each time, so
    // the wait is bounded at about 4 s. On a timeout it returns without failing, and the window is
    // checked as it stands.
    const auto waitFor = [](const std::function<bool()>& done) {
        for (int i = 0; i < 200 && !done(); ++i)
            QApplication::processEvents(QEventLoop::AllEvents, 20);
    };
    // The read window is checked with both values of its last argument.
    for (bool simple : {false, true})
        checkInEveryLanguage(
            [&] {
                return std::make_unique<TFormServerRead>(online, context.options, context.words,
                                                         context.pictures, 3, simple);
            },
            [&](QWidget& w) {
                auto& window = static_cast<TFormServerRead&>(w);
                // The check after the visit only runs once the window has stopped waiting on the
                // address no server answers.
                waitFor([&] { return !window.waiting(); });
            });
    // A nick is set before the write window is opened, so the window has one to show.
    context.options.nick = QStringLiteral("Petra");
    checkInEveryLanguage([&] {
        return std::make_unique<TFormServerWrite>(online, context.options, context.words,
                                                  context.pictures, 2500);
    });
    checkInEveryLanguage([&] {
        return std::make_unique<TFormServerInfo>(context.options, context.words, context.pictures);
    });
    checkInEveryLanguage(
        [&] {
            return std::make_unique<TFormChat>(online, checks, context.options, context.words,
                                               context.pictures);
        },
        [&](QWidget& w) {
            auto& window = static_cast<TFormChat&>(w);
            waitFor([&] { return !window.waiting(); });
        });
}

TEST_F(EveryLanguage, TournamentLobbyAndTopTen) {
    ASSERT_TRUE(SaveServerAddressFile(folder.path(), QUrl("http://127.0.0.1:1/directory")));
    OnlineSession online(folder.path());
    // The account's nick is the same one placed at the table and given to the top-ten player, so
    // all three windows show this long nick.
    online.account().CurrentUser.Nick = "Bartholomew1";
    const auto waitFor = [](const std::function<bool()>& done) {
        for (int i = 0; i < 200 && !done(); ++i)
            QApplication::processEvents(QEventLoop::AllEvents, 20);
    };
    // The longest nick waits at a table; its photo cannot be read.
    TQelTable table;
    // Only the first seat is filled; the other seats stay default.
    table.Seat[0].Nick = "Bartholomew1";
    checkInEveryLanguage(
        [&] {
            return std::make_unique<TFTour>(online, context.words, context.pictures,
                                            context.graphics);
        },
        [&](QWidget& w) {
            auto& lobby = static_cast<TFTour&>(w);
            waitFor([&] { return !lobby.waiting(); });
            // The photos are shown only after the lobby has stopped waiting, and then they are
            // waited for too, so the final check sees the seat panel in its final state.
            lobby.seatPhotos()->showTable(10, table);
            waitFor([&] { return !lobby.seatPhotos()->waiting(); });
        });
    TQelClient player;
    player.Nick = "Bartholomew1";
    checkInEveryLanguage(
        [&] {
            return std::make_unique<TFormTourTop10>(online, context.words, context.pictures,
                                                    player);
        },
        [&](QWidget& w) {
            auto& top = static_cast<TFormTourTop10&>(w);
            waitFor([&] { return !top.panel()->waiting(); });
        });
    checkInEveryLanguage(
        [&] {
            // The read window is opened here with 5 rather than the 3 used by the chat test.
            return std::make_unique<TFormServerRead>(online, context.options, context.words,
                                                     context.pictures, 5, false);
        },
        [&](QWidget& w) {
            auto& world = static_cast<TFormServerRead&>(w);
            waitFor([&] { return !world.waiting(); });
        });
}

} // namespace
