// Damaged files met by the running program: it starts (or opens the window), says once what it
// did, and keeps the damaged file aside.

#include "appcontext.h"
#include "optionsfile.h"
#include "startupfiles.h"
#include "tfhistory.h"
#include "tform1.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QMessageBox>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QtEndian>

#include <gtest/gtest.h>

using namespace varko;

namespace {

// Returns an empty array when the file cannot be opened, so a missing file compares unequal to any
// non-empty expected content, and the library test below can use emptiness to skip.
QByteArray readFile(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// ASSERT_TRUE inside a void helper returns only from this helper on failure, not from the calling
// test.
void writeFile(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

// Answers every modal window that opens (message boxes and the history window), noting what
// each said.
class ModalWatcher {
  public:
    // Polls every 20 ms rather than waiting for a signal, because a modal dialog's exec runs its
    // own event loop and timers keep firing inside it. Each tick answers the dialog open at that
    // moment.
    ModalWatcher() {
        m_timer.setInterval(20);
        QObject::connect(&m_timer, &QTimer::timeout, [this] {
            QWidget* modal = QApplication::activeModalWidget();
            if (auto* box = qobject_cast<QMessageBox*>(modal)) {
                messages << box->text();
                // Accepting closes the box, which lets the code that opened it go on, so a later
                // box can be seen on a later tick.
                box->accept();
            } else if (auto* history = qobject_cast<TFHistory*>(modal)) {
                ++histories;
                // Other kinds of modal widget are neither counted nor closed.
                history->accept();
            }
        });
        m_timer.start();
    }
    // Text of each message box, in the order they were answered.
    QStringList messages;
    int histories = 0;

  private:
    QTimer m_timer;
};

// The test runs four unreadable files in turn. The first is the first 150 bytes of a valid file,
// so it is cut short. The second is 3000 filler bytes. The third is the valid text as UTF-16 with
// a byte-order mark. The fourth is 2 << 20 = 2,097,152 bytes of 'x'.
TEST(StartupOptions, AnUnreadableFileIsKeptAsideAndToldOnce) {
    // Serialised default options; each case must end with options that serialise to exactly these
    // bytes.
    const QByteArray good = WriteOptions(Options{});
    QByteArray garbage(3000, '\0');
    // For example, i = 1 gives 7919 % 251 = 138. Every value stays in 0..250.
    for (int i = 0; i < garbage.size(); ++i)
        garbage[i] = char((i * 7919) % 251);
    const QString text = QString::fromLatin1(good);
    const QByteArray utf16 =
        "\xFF\xFE" + QByteArray(reinterpret_cast<const char*>(text.utf16()), text.size() * 2);
    const QByteArray cases[] = {good.left(150), garbage, utf16, QByteArray(2 << 20, 'x')};
    for (const QByteArray& bytes : cases) {
        // The first 16 bytes in hex tell the four cases apart in a failure report.
        SCOPED_TRACE(bytes.left(16).toHex().toStdString());
        // A fresh folder per case keeps one case's leftover .damaged file from meeting the next
        // case.
        QTemporaryDir folder;
        const QString path = folder.filePath("Varko.ini");
        writeFile(path, bytes);
        AppContext context;
        context.words = WordTable::builtIn();
        ModalWatcher watcher;
        context.options.languageIndex = 5; // whatever was set is replaced by the defaults
        EXPECT_TRUE(ReadStartupOptions(context, path, nullptr));
        EXPECT_EQ(WriteOptions(context.options), good);
        ASSERT_EQ(watcher.messages.size(), 1);
        // The message shows the path with native separators, so the check converts it the same
        // way.
        EXPECT_TRUE(watcher.messages[0].contains(QDir::toNativeSeparators(path)));
        EXPECT_TRUE(watcher.messages[0].contains("Varko.ini.damaged"));
        EXPECT_EQ(readFile(path + ".damaged"), bytes) << "kept as it was";
        // The damaged file is moved aside, not copied, so the next start finds no file and reads
        // defaults silently.
        EXPECT_FALSE(QFile::exists(path));
    }
}

// Covers both quiet paths in one test. A missing file is read first, then a valid file with
// languageIndex 1 is read. Reading it also switches the context's word table, as the "Ok"
// comparison shows.
TEST(StartupOptions, AReadableOrMissingFileIsReadWithoutAWord) {
    QTemporaryDir folder;
    const QString path = folder.filePath("Varko.ini");
    AppContext context;
    context.words = WordTable::builtIn();
    ModalWatcher watcher;
    EXPECT_TRUE(ReadStartupOptions(context, path, nullptr));
    Options russian;
    russian.languageIndex = 1;
    writeFile(path, WriteOptions(russian));
    EXPECT_TRUE(ReadStartupOptions(context, path, nullptr));
    EXPECT_EQ(context.options.languageIndex, 1);
    EXPECT_EQ(context.words.Word("Ok"), WordTable::builtIn().word("Ok", Language(1)));
    EXPECT_TRUE(watcher.messages.isEmpty());
}

// The window-graphics library with its header whole and 20 bytes of its tree damaged: opening
// the history window with the purple design used to crash inside the resource system.
TEST(DamagedLibrary, TheHistoryWindowOpensAndTheLibraryIsPutAside) {
    QTemporaryDir folder;
    const QString library = folder.filePath("QelCGraph1.dll");
    QByteArray bytes = readFile(QStringLiteral(VARKO_APP_DIR "/QelCGraph1.dll"));
    if (bytes.isEmpty())
        GTEST_SKIP() << "graphics library not built";
    // Uses the big-endian 32-bit value at byte offset 8 as the position of the 20 bytes to
    // overwrite with 0xA5. The first bytes stay as they were.
    bytes.replace(qFromBigEndian<quint32>(bytes.constData() + 8), 20, QByteArray(20, '\xA5'));
    writeFile(library, bytes);

    AppContext context;
    context.words = WordTable::builtIn();
    // The program folder and graphics both point at the temporary folder, so the damaged copy is
    // the one loaded.
    context.programFolder = folder.path();
    context.options.purpleWindows = true;
    context.graphics = WindowGraphics(folder.path());
    TForm1 window(context);
    window.show();
    QTest::mouseClick(&window, Qt::LeftButton); // leaves the intro
    ASSERT_EQ(window.screen(), TForm1::Screen::Menu);
    // Created only after leaving the intro, so only dialogs opened by the history button are
    // counted.
    ModalWatcher watcher;
    QTest::mouseClick(window.historyButton(), Qt::LeftButton);
    // 100 ms gives the 20 ms watcher several ticks to answer the message and then the history
    // window.
    QTest::qWait(100);

    EXPECT_EQ(watcher.histories, 1);
    EXPECT_EQ(readFile(library + ".damaged"), bytes);
    EXPECT_FALSE(QFile::exists(library));
    // One message, naming the file: no missing-file message after it.
    ASSERT_EQ(watcher.messages.size(), 1) << watcher.messages.join('|').toStdString();
    EXPECT_TRUE(watcher.messages[0].contains(context.words.Word("LibraryDamaged")));
    EXPECT_TRUE(watcher.messages[0].contains(QDir::toNativeSeparators(library)));
    EXPECT_FALSE(context.options.purpleWindows) << "the design falls back as for a missing file";
}

} // namespace
