// The options window driven through its controls: which choices go together, what happens when
// a library is missing, and downloads from a server on the loopback interface.

#include "cardpicturestore.h"
#include "fontfacelist.h"
#include "librarydownload.h"
#include "libraryfiles.h"
#include "onlineserverfield.h"
#include "opponentchoice.h"
#include "optionsrules.h"
#include "tformoptions.h"
#include "wordtable.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QListWidget>
#include <QProcess>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalSpy>
#include <QSpinBox>
#include <QTabWidget>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

#include <memory>

using namespace varko;

namespace {

// A program folder inside a parent folder, both empty at first.
class OptionsWindow : public ::testing::Test {
  protected:
    // Each test gets a fresh temporary root with an empty program folder, and the built-in word
    // table, whose default texts are the English ones checked below.
    void SetUp() override {
        ASSERT_TRUE(QDir(m_root.path()).mkpath(QStringLiteral("program")));
        m_program = QDir(m_root.path()).filePath(QStringLiteral("program"));
        m_words = WordTable::builtIn();
    }

    // Builds a new window over the fixture's options, words and pictures and destroys any earlier
    // one, so a second call shows what a reopened window reads back. Messages land in m_messages,
    // where tests compare them.
    TFormOptions& open() {
        m_window = std::make_unique<TFormOptions>(m_options, m_words, m_pictures, QSize(800, 600),
                                                  m_program);
        m_window->showMessage = [this](const QString& text) { m_messages << text; };
        m_window->show();
        return *m_window;
    }

    // A resource library that really opens (a damaged one would be put aside).
    void install(const QString& name, const QString& folder = {}) {
        // An empty folder means the program folder; tests pass the root to put a library in the
        // parent folder instead.
        QFile file(QDir(folder.isEmpty() ? m_program : folder).filePath(name));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(realLibrary());
    }

    // Runs the resource compiler named by VARKO_RCC on a one-file collection in a scratch folder
    // and returns the binary it writes, or empty bytes on failure. Each call runs the compiler
    // again and waits up to sixty seconds.
    static QByteArray realLibrary() {
        QTemporaryDir work;
        // The listed file must exist for the compiler to succeed; opening it for writing creates
        // it empty.
        QFile(QDir(work.path()).filePath(QStringLiteral("p.txt"))).open(QIODevice::WriteOnly);
        QFile qrc(QDir(work.path()).filePath(QStringLiteral("l.qrc")));
        if (!qrc.open(QIODevice::WriteOnly))
            return {};
        qrc.write("<RCC><qresource prefix=\"/\"><file>p.txt</file></qresource></RCC>\n");
        // Closed so the collection is on disk before the compiler reads it.
        qrc.close();
        QProcess rcc;
        rcc.setWorkingDirectory(work.path());
        // --binary writes a standalone resource file rather than source; the output name is
        // relative to the working folder set above.
        rcc.start(QStringLiteral(VARKO_RCC), {"--binary", "-o", "l.rcc", qrc.fileName()});
        EXPECT_TRUE(rcc.waitForFinished(60000) && rcc.exitCode() == 0);
        QFile library(QDir(work.path()).filePath(QStringLiteral("l.rcc")));
        return library.open(QIODevice::ReadOnly) ? library.readAll() : QByteArray();
    }

    QTemporaryDir m_root;
    QString m_program;
    Options m_options;
    WordTable m_words;
    CardPictureStore m_pictures;
    QStringList m_messages;
    // Declared last so it is destroyed first, while the options, words and pictures it was built
    // over and the folder it looks into still exist.
    std::unique_ptr<TFormOptions> m_window;
};

} // namespace

// With the default options, the window shows 48 decks, 13 backs and speed 4. Choosing the second
// language renames the tabs and radio texts at once, without reopening.
TEST_F(OptionsWindow, PagesInTheirOrderAndTextsFollowTheLanguage) {
    TFormOptions& w = open();
    QStringList tabs;
    for (int i = 0; i < w.pages()->count(); ++i)
        tabs << w.pages()->tabText(i);
    EXPECT_EQ(tabs, QStringList({"General", "Cards", "Decks", "Game", "Fonts", "BG", "Save games",
                                 "DLL", "Design"}));
    EXPECT_EQ(w.deckList()->count(), 48);
    EXPECT_EQ(w.backList()->count(), 13);
    EXPECT_EQ(w.speedButton()->text(), QStringLiteral("Speed=4"));
    w.languageList()->setCurrentRow(1);
    EXPECT_EQ(w.pages()->tabText(1), QStringLiteral("Карты"));
    EXPECT_EQ(w.randomBacks()->text(), QStringLiteral("Случайно"));
}

// The language list keeps its height whichever language is chosen, so the controls below it stay
// where they were, and the chosen language is in view when the window opens.
TEST_F(OptionsWindow, TheLanguageListStaysStillAndShowsTheChosenLanguage) {
    // The first and the last language are each set in both the options and the word table before
    // opening, so the window opens in that language.
    for (int chosen : {0, kLanguageCount - 1}) {
        m_options.languageIndex = chosen;
        m_words.SetLanguage(chosen);
        TFormOptions& w = open();
        QApplication::processEvents();
        QListWidget* list = w.languageList();
        // The list must be shorter than all its rows; otherwise every row is in view and the next
        // check proves nothing.
        ASSERT_LT(list->height(), list->count() * list->sizeHintForRow(0)) << "all rows in view";
        EXPECT_TRUE(list->viewport()->rect().contains(list->visualItemRect(list->currentItem())))
            << chosen;
        const int height = list->height();
        // Where the window-size list sits in window coordinates; any change in the language list's
        // height would move it.
        const QPoint below = w.windowSizeList()->mapTo(&w, QPoint(0, 0));
        // Rows are chosen in mixed order, and events are processed after each so relayout is done
        // before the comparison.
        for (int row : {1, 8, 5, 0}) {
            list->setCurrentRow(row);
            QApplication::processEvents();
            EXPECT_EQ(list->height(), height) << row;
            EXPECT_EQ(w.windowSizeList()->mapTo(&w, QPoint(0, 0)), below) << row;
        }
    }
}

// The choice starts at index 0, and each pick is written to that folder's opponent file, which a
// new window reads back.
TEST_F(OptionsWindow, OpponentChoiceIsKeptInItsOwnFileAndAFailedSaveIsSaid) {
    QComboBox* list = open().opponentList();
    EXPECT_FALSE(list->isEnabled()); // until its opener names the data folder
    m_window->keepOpponentIn(m_program);
    ASSERT_TRUE(list->isEnabled());
    EXPECT_EQ(list->currentIndex(), 0);
    EXPECT_EQ(list->itemText(0), "Classic");
    EXPECT_EQ(list->itemText(1), "Expert");
    EXPECT_EQ(list->itemText(2), "Master");
    const struct {
        int index;
        Opponent saved;
    } choices[] = {{1, Opponent::Expert}, {2, Opponent::Master}};
    for (const auto& c : choices) {
        SCOPED_TRACE(c.index);
        m_window->opponentList()->setCurrentIndex(c.index);
        // setCurrentIndex never emits activated, which only the player's picks send, so the test
        // emits it itself.
        emit m_window->opponentList()->activated(c.index);
        EXPECT_EQ(ReadOpponentFile(m_program), c.saved);
        EXPECT_TRUE(m_messages.isEmpty());
        // The new window from open() needs keepOpponentIn again before it reads the saved choice.
        open().keepOpponentIn(m_program);
        // read back when it opens again
        EXPECT_EQ(m_window->opponentList()->currentIndex(), c.index);
    }

    // A data folder that is gone: the window says the choice was not kept and shows the player
    // the next game will really have.
    ASSERT_TRUE(QDir(m_program).removeRecursively());
    // The same two steps as a player's pick, now with nowhere to write.
    m_window->opponentList()->setCurrentIndex(1);
    emit m_window->opponentList()->activated(1);
    EXPECT_EQ(m_messages, QStringList{"The choice of opponent could not be saved."});
    EXPECT_EQ(m_window->opponentList()->currentIndex(), 0);
}

// The tester keeps the callback, so the test decides when and how the server answers. A missing or
// non-web scheme is refused with a status, spaces around the address are trimmed, and the same
// address again changes nothing.
TEST_F(OptionsWindow, OnlineServerTakesOnlyWebAddressesAndSaysWhetherItAnswered) {
    TFormOptions& w = open();
    OnlineServerField* field = w.onlineServer();
    field->setAddress(QStringLiteral("http://127.0.0.1:8470/directory"));
    EXPECT_FALSE(field->testButton()->isEnabled()); // nobody to ask yet
    QStringList changed;
    QObject::connect(field, &OnlineServerField::addressChanged,
                     [&changed](const QString& a) { changed << a; });
    std::function<void(bool)> answer;
    QString tested;
    field->setTester([&](const QString& address, std::function<void(bool)> answered) {
        tested = address;
        answer = std::move(answered);
    });
    const struct {
        const char* typed;
        const char* status;
        bool taken;
    } cases[] = {
        {"club.example.org", "The address must begin with http:// or https://", false},
        {"ftp://club.example.org/d", "The address must begin with http:// or https://", false},
        {" http://club.example.org:9000/directory ", "", true},
        {"http://club.example.org:9000/directory", "", false}}; // unchanged
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed);
        field->edit()->setText(QString::fromLatin1(c.typed));
        emit field->edit()->editingFinished();
        EXPECT_EQ(field->status(), QString::fromLatin1(c.status));
        EXPECT_EQ(changed.size(), c.taken ? 1 : changed.size());
    }
    // Across all four cases, addressChanged fired once, with the trimmed address.
    EXPECT_EQ(changed, QStringList{"http://club.example.org:9000/directory"});
    EXPECT_EQ(field->address(), "http://club.example.org:9000/directory");

    // A click hands the current address to the tester and shows the wait status until the callback
    // runs; the second click replaces the kept callback before it is called.
    field->testButton()->click();
    EXPECT_EQ(tested, "http://club.example.org:9000/directory");
    EXPECT_EQ(field->status(), "Please, wait...");
    answer(false);
    EXPECT_EQ(field->status(), "The server did not answer.");
    field->testButton()->click();
    answer(true);
    EXPECT_EQ(field->status(), "The server answered.");
}

// Built without open() so the speedRequested listener exists before the click; it sets speed 2
// during the click, and the caption shows that value once the click returns.
TEST_F(OptionsWindow, SpeedCaptionFollowsTheSpeedWindowAndPassportNeedsAListener) {
    m_window =
        std::make_unique<TFormOptions>(m_options, m_words, m_pictures, QSize(800, 600), m_program);
    TFormOptions& w = *m_window;
    QObject::connect(&w, &TFormOptions::speedRequested, &w, [this] { m_options.flightSpeed = 2; });
    w.show();
    // Nothing opens a passport window yet, so its button offers nothing.
    EXPECT_FALSE(w.passportButton()->isEnabled());
    w.speedButton()->click();
    EXPECT_EQ(w.speedButton()->text(), QStringLiteral("Speed=2"));

    m_window =
        std::make_unique<TFormOptions>(m_options, m_words, m_pictures, QSize(800, 600), m_program);
    // The spy is connected before show(), and the enabled passport button below is checked with
    // this listener in place.
    QSignalSpy passport(m_window.get(), &TFormOptions::passportRequested);
    m_window->show();
    ASSERT_TRUE(m_window->passportButton()->isEnabled());
    m_window->passportButton()->click();
    EXPECT_EQ(passport.count(), 1);
}

// kCardLibraryB is installed so back 9 is not refused. Back 3 then turns random into weekday and
// disables random, leaving always-one free to pick.
TEST_F(OptionsWindow, BacksWithTenPicturesForceRandomAndOthersUndoIt) {
    install(kCardLibraryB);
    TFormOptions& w = open();
    w.backList()->setCurrentRow(9);
    EXPECT_EQ(m_options.backStyle, 9);
    EXPECT_EQ(m_options.backChange, kBackChangeRandom);
    EXPECT_TRUE(w.randomBacks()->isChecked());
    EXPECT_FALSE(w.changeDecks()->isEnabled());
    EXPECT_FALSE(w.alwaysOne()->isEnabled());

    w.backList()->setCurrentRow(3);
    EXPECT_EQ(m_options.backChange, kBackChangeWeekday);
    EXPECT_TRUE(w.changeDecks()->isChecked());
    EXPECT_FALSE(w.randomBacks()->isEnabled());
    w.alwaysOne()->click();
    EXPECT_EQ(m_options.backChange, kBackChangeAlwaysOne);
    EXPECT_TRUE(m_messages.isEmpty());
}

// Nothing is installed, so each choice is undone: deck 40 goes back to deck 0, back 5 to back 0,
// and colour row 3 to pattern 2 with colour 0. Each undo brings one message naming the missing
// library.
TEST_F(OptionsWindow, ChoicesWhoseLibraryIsMissingFallBack) {
    struct Case {
        const char* name;
        std::function<void(TFormOptions&)> choose;
        std::function<bool(const Options&)> fellBack;
        QString library;
    };
    const Case cases[] = {
        {"deck", [](TFormOptions& w) { w.deckList()->setCurrentRow(40); },
         [](const Options& o) { return o.deckStyle == 0; }, kCardLibraryC},
        {"back", [](TFormOptions& w) { w.backList()->setCurrentRow(5); },
         [](const Options& o) { return o.backStyle == 0; }, kCardLibraryB},
        {"background", [](TFormOptions& w) { w.colourList()->setCurrentRow(3); },
         [](const Options& o) { return o.backgroundPattern == 2 && o.backgroundColour == 0; },
         kBackgroundsLibrary},
    };
    TFormOptions& w = open();
    // The three undone choices send picturesChanged three times in all; the final deck choice
    // comes after the count is checked.
    QSignalSpy reloads(&w, &TFormOptions::picturesChanged);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        m_messages.clear();
        c.choose(w);
        EXPECT_TRUE(c.fellBack(m_options));
        EXPECT_EQ(m_messages, QStringList{QStringLiteral("Can`t find ") + c.library});
    }
    // The lists show the undone rows as well as the options.
    EXPECT_EQ(w.deckList()->currentRow(), 0);
    EXPECT_EQ(w.colourList()->currentRow(), 0);
    EXPECT_EQ(reloads.count(), 3);

    // With the library there, the choice stays.
    install(kCardLibraryC);
    // The library is looked for at each choice, so one installed after opening is found.
    w.deckList()->setCurrentRow(40);
    EXPECT_EQ(m_options.deckStyle, 40);
}

// Details stay disabled until saving is on. Area index 1 stores 2, and a delay of 6000 is stored
// as 5000.
TEST_F(OptionsWindow, GifControlsOnlyInTheSmallWindowAndWhileOn) {
    TFormOptions& w = open();
    EXPECT_TRUE(w.saveGifs()->isEnabled());
    EXPECT_FALSE(w.gifArea()->isEnabled());
    EXPECT_FALSE(w.gifDelay()->isEnabled());
    w.saveGifs()->click();
    EXPECT_TRUE(m_options.saveGifs);
    EXPECT_TRUE(w.gifArea()->isEnabled());
    EXPECT_TRUE(w.gifDelay()->isEnabled());
    w.gifArea()->setCurrentIndex(1);
    w.gifDelay()->setValue(6000);
    EXPECT_EQ(m_options.gifArea, 2);
    EXPECT_EQ(m_options.gifDelay, 5000);

    // Window sizes are found by item data, not position. Size 2 switches saving off as well as
    // disabling it.
    w.windowSizeList()->setCurrentIndex(w.windowSizeList()->findData(2));
    EXPECT_FALSE(m_options.saveGifs);
    EXPECT_FALSE(w.saveGifs()->isChecked());
    EXPECT_FALSE(w.saveGifs()->isEnabled());
    EXPECT_FALSE(w.gifDelay()->isEnabled());
    w.windowSizeList()->setCurrentIndex(w.windowSizeList()->findData(1));
    EXPECT_TRUE(w.saveGifs()->isEnabled());
    EXPECT_FALSE(w.saveGifs()->isChecked()) << "stays off until switched on again";
}

// All three designs that need the graphics library are on, with no library installed; opening
// resets them and gives a single message for all three.
TEST_F(OptionsWindow, DesignsNeedTheGraphicsLibrary) {
    m_options.purpleWindows = true;
    m_options.menuPictureDesign = true;
    m_options.pictureDesign = true;
    TFormOptions& w = open();
    // Opened without the library: back to the first choices, said once.
    EXPECT_FALSE(DesignsNeedGraphicsLibrary(m_options));
    EXPECT_EQ(m_messages, QStringList{QStringLiteral("Can`t find QelCGraph1.dll")});
    EXPECT_EQ(w.windowDesign()->currentIndex(), 0);
    // After the reset, the background pattern can be chosen again, the salute-buttons option is
    // off and the salute-cards control is disabled.
    EXPECT_TRUE(w.patternList()->isEnabled());
    EXPECT_FALSE(m_options.saluteButtons);
    EXPECT_FALSE(w.saluteCards()->isEnabled());

    // A later pick that needs the library is refused on its own, with a second message.
    w.tableDesign()->setCurrentIndex(1);
    EXPECT_FALSE(m_options.pictureDesign);
    EXPECT_EQ(w.tableDesign()->currentIndex(), 0);
    EXPECT_EQ(m_messages.size(), 2);
}

// With the library, salute controls are enabled and cards salute by default. Menu and table
// picture designs together disable both background lists, and window design index 3 sets
// purpleWindows.
TEST_F(OptionsWindow, DesignsAndSaluteWithTheGraphicsLibrary) {
    install(kWindowGraphicsLibrary);
    TFormOptions& w = open();
    EXPECT_TRUE(w.saluteButtons()->isEnabled());
    EXPECT_TRUE(m_options.saluteCards);
    w.menuDesign()->setCurrentIndex(1);
    w.tableDesign()->setCurrentIndex(1);
    w.windowDesign()->setCurrentIndex(1);
    EXPECT_TRUE(m_options.menuPictureDesign);
    EXPECT_TRUE(m_options.pictureDesign);
    EXPECT_EQ(m_options.windowDesign, 1);
    EXPECT_FALSE(w.patternList()->isEnabled());
    EXPECT_FALSE(w.colourList()->isEnabled());
    w.windowDesign()->setCurrentIndex(3);
    EXPECT_TRUE(m_options.purpleWindows);
    EXPECT_TRUE(m_messages.isEmpty());
}

// kCardLibraryB sits in the program folder and kCardLibraryA in the parent, and both count as
// installed; each library's buttons are enabled exactly when it is missing.
TEST_F(OptionsWindow, DownloadButtonsOnlyForMissingLibraries) {
    install(kCardLibraryB);
    install(kCardLibraryA, m_root.path());
    TFormOptions& w = open();
    for (const QString& library : OptionalLibraries()) {
        SCOPED_TRACE(library.toStdString());
        const QList<QPushButton*> buttons = w.downloadButtons(library);
        // Every library on the DLL page; the card and background libraries on their pages too.
        EXPECT_EQ(buttons.size(),
                  library.startsWith("QelCards") || library == kBackgroundsLibrary ? 2 : 1);
        const bool missing = library != kCardLibraryA && library != kCardLibraryB;
        for (QPushButton* b : buttons)
            EXPECT_EQ(b->isEnabled(), missing);
    }
}

// Role 2 gets scale 120 and then a face other than its current one, so both are real changes and
// fontsChanged is sent twice. Default restores role 2 in both options and controls.
TEST_F(OptionsWindow, FontsChangeAtOnceAndDefaultRestoresThem) {
    TFormOptions& w = open();
    QSignalSpy changes(&w, &TFormOptions::fontsChanged);
    w.fontRoleList()->setCurrentRow(2);
    w.fontScale()->setValue(120);
    ASSERT_GT(w.fontFaceList()->count(), 1);
    w.fontFaceList()->setCurrentRow(w.fontFaceList()->currentRow() == 0 ? 1 : 0);
    EXPECT_EQ(m_options.fonts[2].percent, 120);
    EXPECT_EQ(m_options.fonts[2].face, w.fontFaceList()->currentFamily());
    EXPECT_EQ(m_options.fonts[0].percent, 100);
    EXPECT_EQ(changes.count(), 2);
    w.fontDefault()->click();
    EXPECT_EQ(m_options.fonts[2].face, QStringLiteral("FixedSys"));
    EXPECT_EQ(m_options.fonts[2].percent, 100);
    EXPECT_EQ(w.fontScale()->value(), 100);
    EXPECT_EQ(w.fontFaceList()->currentFamily(), QStringLiteral("FixedSys"));
}

// The preferred width is capped at kWidestPreferred. At that width the long family is cut with an
// ellipsis so that its text plus 12 pixels fits the viewport, and its tooltip holds the whole
// name.
TEST(FontFaceList, AFamilyTooLongShowsShortenedAndIsChosenWhole) {
    const QString longest =
        QStringLiteral("A Family Whose Name Runs Far Beyond Any List Of Faces [WXYZ]");
    FontFaceList list;
    list.setFamilies({QStringLiteral("Sans"), longest});
    EXPECT_LE(list.sizeHint().width(), FontFaceList::kWidestPreferred);
    list.resize(list.sizeHint().width(), 200);
    list.show();
    QApplication::processEvents();
    const QListWidgetItem* shortName = list.item(0);
    const QListWidgetItem* longName = list.item(1);
    EXPECT_EQ(shortName->text(), QStringLiteral("Sans"));
    EXPECT_TRUE(longName->text().endsWith(QChar(0x2026))) << longName->text().toStdString();
    EXPECT_LE(list.fontMetrics().horizontalAdvance(longName->text()) + 12,
              list.viewport()->width());
    EXPECT_EQ(longName->toolTip(), longest);

    // Choosing the shortened row reports the whole family name.
    QStringList chosen;
    QObject::connect(&list, &FontFaceList::familyChosen,
                     [&](const QString& family) { chosen << family; });
    list.setCurrentRow(1);
    EXPECT_EQ(chosen, QStringList{longest});
    EXPECT_EQ(list.currentFamily(), longest);
    // With false, a lower-case spelling still finds the existing item.
    EXPECT_EQ(list.itemOf(longest.toLower(), false), longName);
    // A stored face that is not installed comes first, whole.
    EXPECT_EQ(FontFaceList::Family(list.itemOf(QStringLiteral("FixedSys"), true)), "FixedSys");
    // The face added by the lookup above makes a third row, and adding it leaves the current
    // family as it was.
    EXPECT_EQ(list.count(), 3);
    EXPECT_EQ(list.currentFamily(), longest);
}

namespace {

// Answers every request with one fixed reply and remembers the paths asked for.
class LoopbackServer : public QTcpServer {
  public:
    // Read when a request completes, so a test can change the reply between requests.
    QByteArray status = "200 OK";
    QByteArray body;
    QStringList paths;

    // Bytes are gathered per socket until the blank line that ends the headers. Then the second
    // space-separated word is recorded as the path, one reply with Content-Length and Connection:
    // close is written, and the socket is closed.
    LoopbackServer() {
        connect(this, &QTcpServer::newConnection, this, [this] {
            while (QTcpSocket* socket = nextPendingConnection()) {
                connect(socket, &QTcpSocket::readyRead, socket, [this, socket] {
                    m_requests[socket] += socket->readAll();
                    const QByteArray& request = m_requests[socket];
                    if (!request.contains("\r\n\r\n"))
                        return;
                    // value(1) gives an empty path when the request line has no second word.
                    paths << QString::fromLatin1(request.split(' ').value(1));
                    socket->write("HTTP/1.1 " + status +
                                  "\r\nContent-Length: " + QByteArray::number(body.size()) +
                                  "\r\nConnection: close\r\n\r\n" + body);
                    socket->disconnectFromHost();
                });
                // Each socket deletes itself once the client has gone.
                connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
            }
        });
    }

  private:
    // A buffer per socket, because one request can arrive over several readyRead signals.
    QHash<QTcpSocket*, QByteArray> m_requests;
};

} // namespace

// Each case serves one reply to the first download button of kCardLibraryA: a 404, an HTML page
// sent as success, a library three bytes short, and a whole library. Only the last is installed
// and plays the success sound.
TEST_F(OptionsWindow, DownloadsIntoTheParentFolderOnlyWhatLooksRight) {
    struct Case {
        const char* name;
        QByteArray status;
        QByteArray body;
        bool installed;
        const char* sound;
    };
    const Case cases[] = {
        {"not found", "404 Not Found", "<html>missing</html>", false, "WWrongs"},
        {"error page as the file", "200 OK", "<html>sorry</html>", false, "WWrongs"},
        {"a library cut short", "200 OK", realLibrary().chopped(3), false, "WWrongs"},
        {"the library", "200 OK", realLibrary(), true, "WToMenK"},
    };
    LoopbackServer server;
    // Listens only on the loopback address, on a port the system picks, which the download base
    // uses below.
    ASSERT_TRUE(server.listen(QHostAddress::LocalHost));
    TFormOptions& w = open();
    w.setDownloadBase(QStringLiteral("http://127.0.0.1:%1/").arg(server.serverPort()));
    QSignalSpy sounds(&w, &TFormOptions::soundRequested);
    const QString target = QDir(m_root.path()).filePath(kCardLibraryA);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        server.status = c.status;
        server.body = c.body;
        sounds.clear();
        QPushButton* button = w.downloadButtons(kCardLibraryA).first();
        ASSERT_TRUE(button->isEnabled());
        button->click();
        EXPECT_TRUE(w.downloading());
        EXPECT_FALSE(w.downloadButtons(kBackgroundsLibrary).first()->isEnabled())
            << "one download at a time";
        // Waits up to ten seconds for the sound that ends the download; the event loop runs
        // meanwhile, so the server can answer.
        ASSERT_TRUE(sounds.wait(10000));
        EXPECT_EQ(sounds.first().first().toString(), QString::fromLatin1(c.sound));
        EXPECT_EQ(QFile::exists(target), c.installed);
        // After a failure the button stays enabled for another try, and other downloads are
        // allowed again.
        EXPECT_EQ(button->isEnabled(), !c.installed);
        EXPECT_TRUE(w.downloadButtons(kBackgroundsLibrary).first()->isEnabled());
        // Nothing but the finished file is left behind.
        EXPECT_EQ(QDir(m_root.path()).entryList(QDir::Files).size(), c.installed ? 1 : 0);
    }
    // The first request asked for the library under the downloads/progr/cards path.
    EXPECT_EQ(server.paths.value(0), QStringLiteral("/downloads/progr/cards/QelCards06A.dll"));
    QFile file(target);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    // The installed file holds exactly the bytes served in the last case.
    EXPECT_EQ(file.readAll(), cases[3].body);
}

// A file saved under a name of the player's choice is checked by what it is, and a failure
// says whether the file or the place to put it was at fault.
TEST_F(OptionsWindow, ADownloadIsCheckedByItsKindAndTellsWhatFailed) {
    // LibraryDownload is used directly, with a target name unrelated to the library; kCardLibraryA
    // tells it what kind of file to expect.
    LoopbackServer server;
    ASSERT_TRUE(server.listen(QHostAddress::LocalHost));
    const QUrl url(QStringLiteral("http://127.0.0.1:%1/f").arg(server.serverPort()));
    // A plain file used as a folder, so a target inside it cannot be written.
    const QString blocker = QDir(m_root.path()).filePath(QStringLiteral("blocker"));
    QFile(blocker).open(QIODevice::WriteOnly);
    struct Case {
        const char* name;
        QByteArray body;
        QString target;
        bool ok;
        bool targetFailed;
    };
    const Case cases[] = {
        {"a library cut short, saved as any name", realLibrary().chopped(3),
         QDir(m_program).filePath(QStringLiteral("mine.bin")), false, false},
        {"a whole library, nowhere to put it", realLibrary(),
         QDir(blocker).filePath(QStringLiteral("mine.bin")), false, true},
        {"a whole library", realLibrary(), QDir(m_program).filePath(QStringLiteral("mine.bin")),
         true, false},
    };
    LibraryDownload download;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        server.body = c.body;
        // A new spy for each case, so first() is this case's finished signal.
        QSignalSpy finished(&download, &LibraryDownload::finished);
        ASSERT_TRUE(download.start(url, c.target, kCardLibraryA));
        ASSERT_TRUE(finished.wait(10000));
        EXPECT_EQ(finished.first().first().toBool(), c.ok);
        // targetFailed is set only for the target that could not be written; a short library fails
        // without it.
        EXPECT_EQ(download.targetFailed(), c.targetFailed);
        EXPECT_EQ(QFile::exists(c.target), c.ok);
    }
}

TEST_F(OptionsWindow, AnUnwritableTargetFailsWithTheFailureSound) {
    // Downloads go to the program's parent folder; here that is a file, not a folder.
    QFile blocker(QDir(m_root.path()).filePath(QStringLiteral("blocked")));
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    // m_program is changed before opening, so the window takes the folder under the file, and that
    // folder never exists.
    m_program = QDir(blocker.fileName()).filePath(QStringLiteral("program"));
    TFormOptions& w = open();
    QSignalSpy sounds(&w, &TFormOptions::soundRequested);
    QSignalSpy checks(&w, &TFormOptions::librariesChecked);
    w.downloadButtons(kCardLibraryA).first()->click();
    ASSERT_TRUE(sounds.wait(5000));
    EXPECT_EQ(sounds.first().first().toString(), QStringLiteral("WWrongs"));
    // The failed download leaves the button enabled for another try.
    EXPECT_TRUE(w.downloadButtons(kCardLibraryA).first()->isEnabled());
    EXPECT_EQ(checks.count(), 1) << "no new look at the libraries after the download";
}

// Pages 1, 2, 5, 7 and 8 each check the libraries once on arrival; the others do not check.
TEST_F(OptionsWindow, PagesWithDownloadButtonsLookAtTheLibrariesAgain) {
    TFormOptions& w = open();
    auto* pages = w.findChild<QTabWidget*>();
    ASSERT_NE(pages, nullptr);
    QSignalSpy checks(&w, &TFormOptions::librariesChecked);
    // General, cards, decks, game, fonts, background, saved games, libraries, designs.
    const bool looks[] = {false, true, true, false, false, true, false, true, true};
    ASSERT_EQ(pages->count(), 9);
    for (int page = 0; page < pages->count(); ++page) {
        // Coming from a page that looks at nothing.
        pages->setCurrentIndex(page == 3 ? 0 : 3);
        // Cleared after the move to the neutral page, so only the switch to the page under test is
        // counted.
        checks.clear();
        pages->setCurrentIndex(page);
        EXPECT_EQ(checks.count(), looks[page] ? 1 : 0) << "page " << page;
    }
}
