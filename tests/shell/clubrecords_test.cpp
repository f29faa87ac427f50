/*
 * Checks how finished games reach the club file, the player profiles and the history folder
 * through ClubRecords, and how the end-of-game and top-ten windows lay out their texts and
 * pictures. Each club test writes a fresh club file into a temporary folder with NewClubFile and
 * WriteClubFile, adding a profile with InsertProfile where needed. It then drives ClubRecords and
 * reads the results back with ReadClubFile, ParseProfileLine, VerifyClubFile and CheckVolume.
 * finishedGame builds the GameSession that storeResult takes. The window tests build the windows
 * from the built-in word table and a CardPictureStore and compare what they lay out with fixed
 * places, colours and names.
 */
#include "cardpicturestore.h"
#include "clubfile.h"
#include "clubrecords.h"
#include "historyfolder.h"
#include "tfhistory.h"
#include "tformendgame.h"
#include "tformtopten.h"
#include "windowgraphics.h"
#include "windowlook.h"
#include "wordtable.h"

#include <QDir>
#include <QFile>
#include <QFontMetrics>
#include <QListWidget>
#include <QPushButton>
#include <QSet>
#include <QTableWidget>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace varko;

namespace {
// A finished game in the given slot: Total holds 0, -result and result, Margin is result, and the
// opponent is named "PC".
GameSession finishedGame(GameSlot slot, const char* name, int kon, int result) {
    GameSession s;
    s.Slot = slot;
    s.Name[kSeatUser] = name;
    s.Name[kSeatOpponent] = "PC";
    s.Kon = kon;
    s.Total = {0, -result, result};
    s.Margin = result;
    s.GameFinished = true;
    return s;
}
} // namespace

TEST(ClubRecords, ANewPlayersGameEntersTheClubAndTheHistory) {
    QTemporaryDir folder;
    std::array<TopTenEntry, 10> topTen{};
    for (int i = 0; i < 10; ++i)
        topTen[std::size_t(i)] = {QStringLiteral("Player %1").arg(i), 1000 - 50 * i};
    // A top ten of "Player 0" to "Player 9", scores 1000 down to 550 in steps of 50.
    ASSERT_TRUE(WriteClubFile(QDir(folder.path()).filePath("Varko.clb"), NewClubFile(topTen)));

    ClubRecords records(folder.path());
    // Ann plays as a new player, so the club has no profile for her yet.
    records.setIdentity(NewPlayerIdentity(QStringLiteral("Ann"), QStringLiteral("ab")));
    EXPECT_EQ(records.loadPlayer(GameSlot::NewPlayer, false).name, "Ann");
    // Storing the result should both give Ann a profile and write the game to the history.
    records.storeResult(finishedGame(GameSlot::NewPlayer, "Ann", 1, 120));
    ASSERT_TRUE(records.lastGame());

    const auto club = ReadClubFile(records.clubPath(false));
    ASSERT_TRUE(club);
    EXPECT_EQ(VerifyClubFile(records.clubPath(false)), ClubVerdict::Valid);
    // Profile slots 1 to 5 are searched for Ann; names are trimmed, so padding does not matter.
    int slot = 0;
    for (int k = 1; k <= 5; ++k)
        if (const auto p = ParseProfileLine(ProfileLineAt(*club, k));
            p && p->name.trimmed() == "Ann")
            slot = k;
    ASSERT_NE(slot, 0) << "the new player has a profile now";

    // The profile starts the next game with its games, score and password.
    ClubRecords next(folder.path());
    // A second ClubRecords on the same folder, so the values come from the disk and not from
    // memory.
    const PlayerRecord record = next.loadPlayer(profileSlot(slot), false);
    EXPECT_TRUE(record.hasGameCounter);
    EXPECT_EQ(record.gameCounter, 1);
    EXPECT_EQ(record.score, 120);
    EXPECT_TRUE(CheckKnownPassword(ProfileLineAt(*club, slot), QStringLiteral("ab")));

    // Volume 1 of the history folder must be valid and hold the one game.
    const auto volume = CheckVolume(QDir(folder.path()).filePath("History"), 1);
    EXPECT_TRUE(volume.valid);
    EXPECT_EQ(volume.games, 1);

    // The history window lists the volume and shows the game.
    const WordTable words = WordTable::builtIn();
    CardPictureStore pictures;
    TFHistory history(QDir(folder.path()).filePath("History"), words, pictures);
    ASSERT_EQ(history.volumes()->count(), 1);
    EXPECT_TRUE(history.volumes()->item(0)->text().startsWith(QStringLiteral("File I0001")));
    ASSERT_EQ(history.games()->rowCount(), 1);
    // Columns 2, 4 and 6 of the game list show the player, the result and the kind of game.
    EXPECT_EQ(history.games()->item(0, 2)->text(), QStringLiteral("Ann"));
    EXPECT_EQ(history.games()->item(0, 4)->text(), QStringLiteral("120"));
    EXPECT_EQ(history.games()->item(0, 6)->text(), QStringLiteral("Local"));

    // A history folder that does not exist gives one placeholder line and a disabled list.
    TFHistory empty(QDir(folder.path()).filePath("Nothing"), words, pictures);
    EXPECT_EQ(empty.volumes()->item(0)->text(), QStringLiteral("No History Files"));
    EXPECT_FALSE(empty.volumes()->isEnabled());
}

TEST(ClubRecords, NoFolderKeepsNothing) {
    // With an empty folder path, a stored result leaves no last game behind.
    ClubRecords records{QString()};
    records.storeResult(finishedGame(GameSlot::NewPlayer, "Ann", 1, 10));
    EXPECT_FALSE(records.lastGame());
}

TEST(ClubRecords, LeavingAGameEarlyCostsTheProfile) {
    QTemporaryDir folder;
    std::array<TopTenEntry, 10> topTen{};
    const QByteArray bob =
        MakeProfileLine(QStringLiteral("Bob"), 0, 3, 40, EncodePassword(QStringLiteral("ab")));
    const QString path = QDir(folder.path()).filePath("Varko.clb");
    ASSERT_TRUE(WriteClubFile(path, InsertProfile(NewClubFile(topTen), bob, false).club));
    ClubRecords records(folder.path());
    // A new player has no profile, so profile 1 (Bob) must stay.
    records.leaveGameEarly(GameSlot::NewPlayer, false); // a new player has no profile to lose
    EXPECT_TRUE(ParseProfileLine(ProfileLineAt(*ReadClubFile(path), 1)));
    // Leaving early from profile 1 clears Bob's line, and the club file must still verify.
    records.leaveGameEarly(profileSlot(1), false);
    EXPECT_FALSE(ParseProfileLine(ProfileLineAt(*ReadClubFile(path), 1)));
    EXPECT_EQ(VerifyClubFile(path), ClubVerdict::Valid);
}

TEST(EndOfCycle, LinesSoundAndAnimationByPlace) {
    const WordTable words = WordTable::builtIn();
    CardPictureStore pictures;
    struct Row {
        int place;
        TFormEndGame::Title title;
        const char* sound;
        const char* animation;
        QStringList lines;
    };
    // Place 1 with the Master and the None title differ only in the fourth line; place 4 is a good
    // result, and place 0 means outside the top ten.
    const Row rows[] = {
        {1,
         TFormEndGame::Title::Master,
         "WFiBest",
         "GEndBest",
         {"CONGRATULATIONS!!!", "Your result - the best!", "Result: 450",
          "You become a Master of the Order!"}},
        {1,
         TFormEndGame::Title::None,
         "WFiBest",
         "GEndBest",
         {"CONGRATULATIONS!!!", "Your result - the best!", "Result: 450"}},
        {4,
         TFormEndGame::Title::Bachelor,
         "WFiGood",
         "GEndGood",
         {"CONGRATULATIONS!!!", "Good result!", "Result: 450",
          "You have hitted in top ten players!"}},
        {0,
         TFormEndGame::Title::Master,
         "WFiBads",
         "GEndBads",
         {"Our regrets...", "Your result keeps to wish best", "Result: 450",
          "You have not hitted in ten best players..."}},
    };
    for (const Row& r : rows) {
        TFormEndGame window(r.place, 450, r.title, words, pictures);
        EXPECT_EQ(window.lines(), r.lines) << r.place;
        EXPECT_STREQ(TFormEndGame::SoundOf(r.place), r.sound);
        EXPECT_EQ(TFormEndGame::AnimationOf(r.place).toStdString(), r.animation);
        // Each place's animation must exist among the decoration pictures.
        EXPECT_FALSE(pictures.Decorations().picture(TFormEndGame::AnimationOf(r.place)).isNull());
    }
    EXPECT_FALSE(pictures.Decorations().picture(QStringLiteral("GMedal")).isNull());
    // Place pictures are named with two digits, GPlace01 to GPlace10.
    for (int place = 1; place <= 10; ++place)
        EXPECT_FALSE(pictures.Decorations()
                         .picture(QStringLiteral("GPlace%1").arg(place, 2, 10, QChar(u'0')))
                         .isNull());
}

// The top ten is written at the same places in every design, below whatever band it has, with
// its trophy and the club's emblem under the list and the Ok button clear of both.
TEST(TopTenWindow, PlacesColoursAndPicturesInEveryDesign) {
    const WordTable words = WordTable::builtIn();
    CardPictureStore pictures;
    const WindowGraphics graphics{QStringLiteral(VARKO_APP_DIR)};
    std::array<TopTenEntry, 10> topTen{};
    for (int i = 0; i < 10; ++i)
        topTen[std::size_t(i)] = {QStringLiteral("Player %1").arg(i), 1000 - 50 * i};
    // The same layout is expected in each of the four designs; SCOPED_TRACE labels failures with
    // the design number.
    for (WindowDesign design : {WindowDesign::Purple, WindowDesign::GrayConcise,
                                WindowDesign::GrayAristocratic, WindowDesign::GrayRibbons}) {
        SCOPED_TRACE(int(design));
        TFormTopTen window(NewClubFile(topTen), true, words, pictures);
        WindowLookSettings settings;
        settings.design = design;
        WindowLook look(window, {QStringLiteral("TopTen"), QStringLiteral("WT")}, settings,
                        graphics, pictures.Fonts());
        window.show();
        const int band = look.bandHeight();
        const auto texts = window.texts();
        // Three heading texts, then three per place (number, name, total) for ten places.
        ASSERT_EQ(texts.size(), 3u + 30u);
        const QFontMetrics numbers(
            pictures.Fonts().font(FontRole::Serif, pictures.FontSize(20, FontRole::Serif)));
        const int heading = texts[0].box.top();
        // Where the band leaves the room, exactly at the fixed places; never on the band.
        if (band <= 64) {
            EXPECT_EQ(heading, 85);
        }
        EXPECT_GE(heading, band + 20);
        EXPECT_EQ(texts[0].text.toStdString(), "WINDOWS. NET GAMES");
        EXPECT_TRUE(texts[0].bold);
        EXPECT_EQ(texts[1].box.top(), heading + 35);
        for (int k = 1; k <= 10; ++k) {
            // Place k has its texts at 3k, 3k+1 and 3k+2.
            const auto& number = texts[std::size_t(3 * k)];
            const auto& total = texts[std::size_t(3 * k + 2)];
            // Places are 33 pixels apart: with the heading at 85, place 10 starts at 85 + 65 + 297
            // = 447.
            EXPECT_EQ(number.box.topLeft(), QPoint(70, heading + 65 + 33 * (k - 1))) << k;
            // The name at 95, or further right where the face writes "10." wider than the room.
            const int nameLeft = texts[std::size_t(3 * k + 1)].box.left();
            EXPECT_GE(nameLeft, 95);
            // The name must start right of where the number's text ends.
            EXPECT_LE(70 + numbers.horizontalAdvance(number.text), nameLeft) << k;
            // Totals are right-aligned to end at x 379, so right() + 1 is 380.
            EXPECT_EQ(total.box.right() + 1, 380);
            EXPECT_EQ(total.text, QString::number(1000 - 50 * (k - 1)));
            // The first three in red, the others navy (light ink on the dark purple backdrop).
            const QColor expected = k <= 3                           ? QColor(255, 0, 0)
                                    : design != WindowDesign::Purple ? QColor(0, 0, 128)
                                                                     : QColor(255, 255, 160);
            EXPECT_EQ(number.colour, expected) << k;
        }
        EXPECT_EQ(window.emblemName().toStdString(), "GClubG");
        // Trophy and emblem are placed relative to the heading: at 85 the trophy starts at y 575.
        EXPECT_EQ(window.trophyBox().topLeft(), QPoint(50, heading + 490));
        EXPECT_EQ(window.trophyBox().size(), QSize(240, 120));
        EXPECT_EQ(window.emblemBox(), QRect(340, heading + 480, 60, 75));
        auto* ok = window.findChild<QPushButton*>(QStringLiteral("Ok"));
        ASSERT_NE(ok, nullptr);
        // The Ok button lies below the last row and overlaps neither picture.
        EXPECT_GT(ok->geometry().top(), texts.back().box.bottom());
        EXPECT_FALSE(ok->geometry().intersects(window.trophyBox()));
        EXPECT_FALSE(ok->geometry().intersects(window.emblemBox()));
        EXPECT_TRUE(window.rect().contains(window.trophyBox()));
        // The trophy is drawn: its box is not one flat colour.
        const QImage shot = window.grab(window.trophyBox()).toImage();
        QSet<QRgb> colours;
        for (int y = 0; y < shot.height(); y += 4)
            for (int x = 0; x < shot.width(); x += 4)
                colours.insert(shot.pixel(x, y));
        EXPECT_GT(colours.size(), 20);
    }
}

TEST(ClubRecords, AFailedWriteIsReportedOnce) {
    QTemporaryDir folder;
    std::array<TopTenEntry, 10> topTen{};
    ASSERT_TRUE(WriteClubFile(QDir(folder.path()).filePath("Varko.clb"), NewClubFile(topTen)));
    // A file where the history folder should be: the history cannot be written.
    QFile blocker(QDir(folder.path()).filePath("History"));
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    ClubRecords records(folder.path());
    records.setIdentity(NewPlayerIdentity(QStringLiteral("Ann"), QString()));
    records.storeResult(finishedGame(GameSlot::NewPlayer, "Ann", 1, 30));
    // The first take reports the failure; the second returns false, so the flag is cleared once
    // taken.
    EXPECT_TRUE(records.takeWriteFailure());
    EXPECT_FALSE(records.takeWriteFailure());
}
