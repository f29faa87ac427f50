// The help in every language: each page holds the same sections, and F1 opens the page of the
// program's language at the section of the window it is pressed in.

#include "appcontext.h"
#include "clubfile.h"
#include "gamecontroller.h"
#include "helpsections.h"
#include "helpwindow.h"
#include "history.h"
#include "historyfolder.h"
#include "menuicons.h"
#include "playthrough.h"
#include "profileline.h"
#include "tform1.h"
#include "windowopener.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QPushButton>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

using namespace varko;

namespace {

QString pageText(int language) {
    QFile file(QDir(QStringLiteral(VARKO_APP_DIR)).filePath(HelpPageFile(language)));
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
}

QStringList matches(const QString& text, const char* pattern) {
    QStringList out;
    auto it = QRegularExpression(QString::fromLatin1(pattern)).globalMatch(text);
    while (it.hasNext())
        out << it.next().captured(1);
    return out;
}

// The rows of the keys' table.
qsizetype keyRows(const QString& page) {
    const qsizetype start = page.indexOf(QStringLiteral("id=\"keyboard\""));
    const qsizetype end = page.indexOf(QStringLiteral("</table>"), start);
    return start < 0 || end < 0 ? -1 : page.mid(start, end - start).count(QStringLiteral("<tr>"));
}

} // namespace

TEST(HelpPages, EveryLanguageHasEverySectionAndItsOwnText) {
    const char* const htmlLanguage[] = {"en",      "ru", "de", "fr", "es",
                                        "zh-Hant", "it", "cs", "ja", "ko"};
    const QString english = pageText(0);
    const QStringList englishIds = matches(english, R"re(\sid="([^"]+)")re");
    for (const QString& anchor : HelpAnchors())
        EXPECT_EQ(englishIds.count(anchor), 1) << anchor.toStdString();
    QSet<QString> paragraphs;
    for (int language = 0; language < 10; ++language) {
        SCOPED_TRACE(language);
        const QString page = pageText(language);
        ASSERT_FALSE(page.isEmpty()) << HelpPageFile(language).toStdString();
        EXPECT_TRUE(page.contains(
            QStringLiteral("<html lang=\"%1\">").arg(QLatin1String(htmlLanguage[language]))));
        // The same sections under the same anchors, in the same order.
        const QStringList ids = matches(page, R"re(\sid="([^"]+)")re");
        EXPECT_EQ(ids, englishIds);
        // Every link inside the page leads somewhere.
        for (const QString& target : matches(page, R"re(href="#([^"]+)")re"))
            EXPECT_TRUE(ids.contains(target)) << target.toStdString();
        // Written in the language: no page repeats another's opening paragraph of the rules.
        const QStringList rules = matches(page, R"re(id="rules"[^\n]*\n<p>([^<]+))re");
        ASSERT_EQ(rules.size(), 1);
        EXPECT_FALSE(paragraphs.contains(rules[0])) << rules[0].toStdString();
        paragraphs << rules[0];
        // Its look comes from the stylesheet beside it.
        const QStringList sheets =
            matches(page, R"re(<link rel="stylesheet"[^>]*href="([^"]+)")re");
        ASSERT_EQ(sheets.size(), 1);
        EXPECT_TRUE(
            QFileInfo::exists(QDir(QStringLiteral(VARKO_APP_DIR "/help")).filePath(sheets[0])));
        // Every page lists every key, and quotes the hint's note as the program shows it.
        EXPECT_EQ(keyRows(page), keyRows(english));
        WordTable words = WordTable::builtIn();
        words.SetLanguage(language);
        EXPECT_TRUE(page.simplified().contains(words.Word("HintNote")));
        // The page the program opens in this language is this one.
        EXPECT_TRUE(HelpPageAddress(QStringLiteral(VARKO_APP_DIR), language)
                        .endsWith(HelpPageFile(language)));
    }
}

TEST(HelpPages, AMissingLanguagePageFallsBackToEnglish) {
    QTemporaryDir folder;
    QDir(folder.path()).mkpath(QStringLiteral("help"));
    QFile english(QDir(folder.path()).filePath(HelpPageFile(0)));
    ASSERT_TRUE(english.open(QIODevice::WriteOnly));
    english.close();
    EXPECT_TRUE(HelpPageAddress(folder.path(), 3).endsWith(QStringLiteral("help/Varko.html")));
    EXPECT_EQ(HelpPageFile(3), QStringLiteral("help/Varko-Fra.html"));
}

namespace {

class HelpKeys : public ::testing::TestWithParam<int> {
  protected:
    void SetUp() override {
        const QByteArray ann =
            MakeProfileLine(QStringLiteral("Ann"), 0, 1, 40, EncodePassword(QString()));
        WriteClubFile(QDir(folder.path()).filePath(QStringLiteral("Varko.clb")),
                      InsertProfile(NewClubFile(StartingTopTen()), ann, false).club);
        WriteClubFile(QDir(folder.path()).filePath(QStringLiteral("Varko.net")),
                      NewClubFile(StartingTopTen()));
        const HistoryEntry game{QStringLiteral("Ann").leftJustified(20), 1, 40, 2.0,
                                HistoryKind::Local};
        AppendHistory(QDir(folder.path()).filePath(QStringLiteral("History")), game,
                      HistoryStamp::at(QDateTime::currentDateTime()));
        context.programFolder = folder.path();
        context.words = WordTable::builtIn();
        context.options.languageIndex = GetParam();
        context.words.SetLanguage(GetParam());
        window = std::make_unique<TForm1>(context);
        window->show();
        window->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
        opener = window->findChild<WindowOpener*>();
        ASSERT_NE(opener, nullptr);
        opener->openBrowser = [this](const QUrl& url) {
            asked << url;
            return browserStarts;
        };
    }

    // The page's file name and section that the last F1 asked for.
    QString lastAsked() const {
        return asked.isEmpty() ? QString()
                               : QFileInfo(asked.last().toLocalFile()).fileName() + u'#' +
                                     asked.last().fragment();
    }
    QString expected(const char* section) const {
        return QFileInfo(HelpPageFile(GetParam())).fileName() + u'#' + QLatin1String(section);
    }

    // F1 pressed where the keyboard's focus is in the modal window that `open` shows.
    QString f1In(const std::function<void()>& open) {
        QString result;
        QTimer::singleShot(0, [&] {
            QWidget* modal = QApplication::activeModalWidget();
            if (!modal)
                return;
            QTest::keyClick(modal->focusWidget() ? modal->focusWidget() : modal, Qt::Key_F1);
            result = lastAsked();
            if (auto* dialog = qobject_cast<QDialog*>(modal))
                dialog->done(QDialog::Rejected);
        });
        open();
        return result;
    }

    QAction* action(const char* key) {
        for (QAction* a : window->findChildren<QAction*>())
            if (a->text() == context.words.Word(key))
                return a;
        return nullptr;
    }

    QTemporaryDir folder;
    AppContext context;
    std::unique_ptr<TForm1> window;
    WindowOpener* opener = nullptr;
    QList<QUrl> asked;
    bool browserStarts = true;
};

} // namespace

TEST_P(HelpKeys, F1OpensTheProgramsLanguageAtTheWindowsSection) {
    QTest::keyClick(window.get(), Qt::Key_Space);
    ASSERT_EQ(window->screen(), TForm1::Screen::Menu);
    QTest::keyClick(window.get(), Qt::Key_F1);
    EXPECT_EQ(lastAsked(), expected("menuscreen"));

    QAction* statistics = action("StatisticsMenu");
    ASSERT_NE(statistics, nullptr);
    EXPECT_EQ(f1In([&] { statistics->trigger(); }), expected("statistics"));
    EXPECT_EQ(f1In([&] { window->historyButton()->click(); }), expected("history"));
    EXPECT_EQ(f1In([&] { window->optionsButton()->click(); }), expected("options"));

    test::StartNewPlayerGame(*window);
    ASSERT_EQ(window->screen(), TForm1::Screen::Table);
    QTest::keyClick(window.get(), Qt::Key_F1);
    EXPECT_EQ(lastAsked(), expected("table"));
    // The message that the other seat left a network game.
    EXPECT_EQ(f1In([&] { emit window->controller().peerInterrupted(true); }), expected("network"));
}

INSTANTIATE_TEST_SUITE_P(Languages, HelpKeys, ::testing::Values(0, 1, 8));

// Without a browser the program's own help window opens over the window F1 was pressed in, where
// the keyboard can reach it while that window waits for its answer.
TEST_P(HelpKeys, WithoutABrowserTheHelpWindowOpensOverTheAskingWindow) {
    browserStarts = false;
    QTest::keyClick(window.get(), Qt::Key_Space);
    QWidget* parentOfHelp = nullptr;
    QWidget* asking = nullptr;
    QTimer::singleShot(0, [&] {
        asking = QApplication::activeModalWidget();
        ASSERT_NE(asking, nullptr);
        QTest::keyClick(asking, Qt::Key_F1);
        if (HelpWindow* help = opener->helpWindow()) {
            parentOfHelp = help->parentWidget();
            EXPECT_TRUE(help->isVisible());
            help->close();
        }
        qobject_cast<QDialog*>(asking)->done(QDialog::Rejected);
    });
    action("StatisticsMenu")->trigger();
    EXPECT_EQ(parentOfHelp, asking);
}
