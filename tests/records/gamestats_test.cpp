/*
 * Checks the statistics drawn from the game history. Games are written one by one with
 * AppendHistory, read back with ReadPlayedGames, and summed by ComputeStats for one player into
 * game counts, streaks, best and worst margins, per-kind records and a chart. Other cases check
 * how a history line marks the computer player, what kind ClubRecords stores after a club game,
 * how damaged volumes and unreadable rows are skipped, and how players and club profiles are
 * listed.
 */
#include "clubfile.h"
#include "clubrecords.h"
#include "gamestats.h"
#include "historyfolder.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <initializer_list>

using namespace varko;

namespace {

// A fixed stamp keeps the written lines predictable; the best game's date is checked against it.
const HistoryStamp kStamp{QStringLiteral("21:40"), QStringLiteral("13.12.2026")};

// The kind letter is cast straight to HistoryKind, except E and M, which the helper below turns
// into a local game with a computer player set.
struct G {
    const char* player; // "user" or "user/opponent"
    char kind;          // L classic, E expert, M master, N LAN, T tournament, A rated
    int result;
    double rating = 0;
};

HistoryEntry entryOf(const G& g) {
    HistoryEntry e;
    const QString player = QString::fromUtf8(g.player);
    const bool computer = g.kind == 'E' || g.kind == 'M';
    // E and M have no kind of their own: they are stored as a Local game, and the letter only
    // picks the computer player.
    e.kind = computer ? HistoryKind::Local : static_cast<HistoryKind>(g.kind);
    const bool two = e.kind == HistoryKind::Net || e.kind == HistoryKind::Tourney;
    // Net and tournament lines keep "user/opponent" as given; every other kind pads the single
    // name to 20 columns.
    e.player = two ? player : player.leftJustified(20);
    e.result = g.result;
    e.rating = g.rating;
    e.computer = g.kind == 'E'   ? ComputerPlayer::Expert
                 : g.kind == 'M' ? ComputerPlayer::Master
                                 : ComputerPlayer::Classic;
    return e;
}

// A history folder with the games written one by one, as the program writes them.
void writeHistory(const QString& folder, std::initializer_list<G> games) {
    for (const G& g : games)
        ASSERT_TRUE(AppendHistory(folder, entryOf(g), kStamp).saved);
}

// The temporary folder is deleted when this returns, after the games have been read into memory.
std::vector<PlayedGame> gamesOf(std::initializer_list<G> games) {
    QTemporaryDir dir;
    writeHistory(dir.path(), games);
    return ReadPlayedGames(dir.path());
}

} // namespace

TEST(GameStats, ComputerPlayersAreMarkedAfterTheKindLetter) {
    // The classic player's line is the one every earlier volume holds.
    const struct {
        G game;
        const char* kindColumns;
        ComputerPlayer readBack;
    } cases[] = {{{"Ann", 'L', 40}, "L#########", ComputerPlayer::Classic},
                 {{"Ann", 'E', 40}, "LE########", ComputerPlayer::Expert},
                 {{"Ann", 'M', 40}, "LM########", ComputerPlayer::Master}};
    QByteArray volume;
    for (const auto& c : cases) {
        const QByteArray line = HistoryGameLine(entryOf(c.game), kStamp);
        // Columns 90..99 hold the kind letter, then E or M for a computer player, padded with '#'.
        EXPECT_EQ(line.mid(89, 10), c.kindColumns);
        volume = AppendToVolume(volume, line);
    }
    // Only a game against the computer can be against the expert or the master.
    for (const ComputerPlayer computer : {ComputerPlayer::Expert, ComputerPlayer::Master}) {
        HistoryEntry lan = entryOf({"Ann/Bob", 'N', 40});
        lan.computer = computer;
        // A LAN line ignores the computer field, and its rows read back as Classic.
        EXPECT_EQ(HistoryGameLine(lan, kStamp).mid(89, 10), "N#########");
        volume = AppendToVolume(volume, HistoryGameLine(lan, kStamp));
    }

    EXPECT_TRUE(CheckVolumeBytes(volume).valid);
    const auto rows = ReadVolumeRows(volume);
    ASSERT_EQ(rows.size(), 5u);
    for (std::size_t i = 0; i < 3; ++i) {
        EXPECT_EQ(rows[i].kind, HistoryKind::Local);
        EXPECT_EQ(rows[i].computer, cases[i].readBack) << i;
    }
    for (std::size_t i = 3; i < 5; ++i)
        EXPECT_EQ(rows[i].computer, ComputerPlayer::Classic);
}

// The game's bookkeeping marks the computer player of games against the computer only.
TEST(GameStats, TheClubMarksTheComputerPlayerInTheHistory) {
    const struct {
        ComputerPlayer computer;
        bool lan;
        OpponentKind kind;
    } cases[] = {{ComputerPlayer::Classic, false, OpponentKind::Classic},
                 {ComputerPlayer::Expert, false, OpponentKind::Expert},
                 {ComputerPlayer::Master, false, OpponentKind::Master},
                 {ComputerPlayer::Master, true, OpponentKind::Lan}};
    // Each case starts from a fresh folder holding both club files made from the starting top ten.
    // A new player Ann then finishes one game through ClubRecords.
    for (const auto& c : cases) {
        QTemporaryDir dir;
        for (const char* club : {"Varko.clb", "Varko.net"})
            ASSERT_TRUE(WriteClubFile(QDir(dir.path()).filePath(QLatin1String(club)),
                                      NewClubFile(StartingTopTen())));
        ClubRecords records(dir.path());
        records.setIdentity(NewPlayerIdentity(QStringLiteral("Ann"), QString()));
        records.setComputerOpponent(c.computer);
        records.loadPlayer(GameSlot::NewPlayer, c.lan);
        GameSession game;
        game.Slot = GameSlot::NewPlayer;
        game.LanGame = c.lan;
        game.Name[kSeatUser] = "Ann";
        game.Name[kSeatOpponent] = "Bob";
        game.Kon = 1;
        game.Total = {0, -40, 40};
        game.GameFinished = true;
        records.storeResult(game);
        // storeResult writes into the History subfolder. A LAN game is read back as Lan even when
        // a computer opponent was set.
        const auto games = ReadPlayedGames(QDir(dir.path()).filePath(QStringLiteral("History")));
        ASSERT_EQ(games.size(), 1u);
        EXPECT_EQ(games[0].kind, c.kind) << int(c.computer) << c.lan;
        EXPECT_EQ(games[0].player, QStringLiteral("Ann"));
    }
}

TEST(GameStats, FiguresOverAHistory) {
    struct Case {
        const char* name;
        std::initializer_list<G> games;
        int games_, wins, losses, draws;
        int current, longestWon, longestLost;
        std::optional<int> best, worst;
        double average;
        std::vector<long long> scores;
    };
    const Case cases[] = {
        {"empty history", {}, 0, 0, 0, 0, 0, 0, 0, {}, {}, 0, {}},
        {"a draw breaks both streaks",
         {{"Ann", 'L', 10},
          {"Ann", 'L', 20},
          {"Ann", 'L', -5},
          {"Ann", 'L', -5},
          {"Ann", 'L', -5},
          {"Ann", 'L', 0},
          {"Ann", 'L', 3},
          {"Ann", 'L', 4}},
         8,
         4,
         3,
         1,
         2,
         2,
         3,
         20,
         -5,
         22.0 / 8,
         {10, 30, 25, 20, 15, 15, 18, 22}},
        {"the history ends in a losing streak",
         {{"Ann", 'L', 7}, {"Ann", 'E', -1}, {"Ann", 'E', -2}},
         3,
         1,
         2,
         0,
         -2,
         1,
         2,
         7,
         -2,
         4.0 / 3,
         {7, 6, 4}},
        {"a draw last leaves no streak",
         {{"Ann", 'L', 5}, {"Ann", 'L', 0}},
         2,
         1,
         0,
         1,
         0,
         1,
         0,
         5,
         0,
         2.5,
         {5, 5}},
        // A tournament game's result is a change of score, not a margin: it counts as a game
        // and moves the general score, but not the best, worst or average margin.
        {"margins leave tournament games out",
         {{"Ann", 'L', 120}, {"Ann/Tom", 'T', 500}, {"Ann/Bob", 'N', -80}, {"Ann", 'A', 30}},
         4,
         3,
         1,
         0,
         1,
         2,
         1,
         120,
         -80,
         70.0 / 3,
         {120, 620, 540, 570}},
        // Others' games do not count, nor a LAN game in which the player was the opponent;
        // names are compared without case.
        {"only the player's own games",
         {{"Bob", 'L', 50}, {"Bob/Ann", 'N', 60}, {"ann", 'L', -10}, {"Annette", 'L', 90}},
         1,
         0,
         1,
         0,
         -1,
         0,
         1,
         -10,
         -10,
         -10,
         {-10}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const PlayerStats s = ComputeStats(gamesOf(c.games), QStringLiteral("Ann"));
        EXPECT_EQ(s.all.games, c.games_);
        EXPECT_EQ(s.all.wins, c.wins);
        EXPECT_EQ(s.all.losses, c.losses);
        EXPECT_EQ(s.draws, c.draws);
        // The win rate is wins over all games, and 0 for an empty history.
        EXPECT_DOUBLE_EQ(s.winRate, c.games_ ? double(c.wins) / c.games_ : 0);
        EXPECT_EQ(s.currentStreak, c.current);
        EXPECT_EQ(s.longestWinning, c.longestWon);
        EXPECT_EQ(s.longestLosing, c.longestLost);
        // best and worst are optional, so an empty history has neither.
        EXPECT_EQ(s.best ? std::optional(s.best->result) : std::nullopt, c.best);
        EXPECT_EQ(s.worst ? std::optional(s.worst->result) : std::nullopt, c.worst);
        EXPECT_NEAR(s.averageMargin, c.average, 1e-9);
        std::vector<long long> scores;
        for (const ScorePoint& p : s.chart)
            scores.push_back(p.score);
        EXPECT_EQ(scores, c.scores);
    }
}

TEST(GameStats, GamesAndWinsByOpponentKind) {
    // The name " Ann " still matches, so spaces around it are ignored. In the fifth game the
    // rating field holds the tournament figure 1480.
    const PlayerStats s = ComputeStats(gamesOf({{"Ann", 'L', 10, 0.5},
                                                {"Ann", 'E', -10, 0.0},
                                                {"Ann", 'E', 30, 1.5},
                                                {"Ann/Bob", 'N', 20, 1.0},
                                                {"Ann/Tom", 'T', -3, 1480},
                                                {"Ann", 'A', 40, 12.0},
                                                {"Ann", 'A', 0, 12.0},
                                                {"Ann", 'M', -5, 11.5},
                                                {"Ann", 'M', 0, 11.5},
                                                {"Ann", 'M', 15, 12.5}}),
                                       QStringLiteral(" Ann "));
    const struct {
        OpponentKind kind;
        int games, wins, losses;
    } expected[] = {{OpponentKind::Classic, 1, 1, 0},    {OpponentKind::Expert, 2, 1, 1},
                    {OpponentKind::Master, 3, 1, 1},     {OpponentKind::Lan, 1, 1, 0},
                    {OpponentKind::Tournament, 1, 0, 1}, {OpponentKind::Rated, 2, 1, 0}};
    for (const auto& e : expected) {
        const KindRecord& r = s.kinds[std::size_t(e.kind)];
        EXPECT_EQ(r.games, e.games) << int(e.kind);
        EXPECT_EQ(r.wins, e.wins) << int(e.kind);
        EXPECT_EQ(r.losses, e.losses) << int(e.kind);
    }
    // The rating after each game, with its kind, as the chart draws it.
    ASSERT_EQ(s.chart.size(), 10u);
    EXPECT_DOUBLE_EQ(s.chart[2].rating, 1.5);
    EXPECT_EQ(s.chart[4].kind, OpponentKind::Tournament);
    EXPECT_DOUBLE_EQ(s.chart[4].rating, 1480);
    EXPECT_EQ(s.chart[6].game, 7);
    EXPECT_EQ(s.chart[9].kind, OpponentKind::Master);
    EXPECT_DOUBLE_EQ(s.chart[9].rating, 12.5);
    ASSERT_TRUE(s.best);
    // The rated 40 is the best margin, above the expert's 30; the tournament game is not a margin.
    EXPECT_EQ(s.best->result, 40);
    EXPECT_EQ(s.best->date, QStringLiteral("13.12.2026"));
}

// The statistics read what the history window shows: the volumes up to the first damaged one.
// A line that passes the checksums but holds no numbers is left out, not read as a zero.
TEST(GameStats, DamagedHistory) {
    QTemporaryDir dir;
    const QString folder = dir.path();
    QByteArray first, second, third;
    for (int i = 0; i < 3; ++i) {
        first = AppendToVolume(first, HistoryGameLine(entryOf({"Ann", 'L', 10}), kStamp));
        second = AppendToVolume(second, HistoryGameLine(entryOf({"Ann", 'L', -20}), kStamp));
        third = AppendToVolume(third, HistoryGameLine(entryOf({"Ann", 'L', 30}), kStamp));
    }
    // One byte of volume 2 is changed so that its check fails. Only volume 1's three wins are
    // read, and volume 3 after it is skipped too.
    second[120] = second[120] == 'x' ? 'y' : 'x';
    for (const auto& [number, bytes] : {std::pair{1, first}, {2, second}, {3, third}}) {
        QFile f(VolumePath(folder, number));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(bytes);
    }
    const PlayerStats s = ComputeStats(ReadPlayedGames(folder), QStringLiteral("Ann"));
    EXPECT_EQ(s.all.games, 3);
    EXPECT_EQ(s.all.wins, 3);

    // Arbitrary bytes in a file the program did not write.
    QFile noise(VolumePath(folder, 1));
    ASSERT_TRUE(noise.open(QIODevice::WriteOnly));
    noise.write(QByteArray(5000, '\xB7'));
    noise.close();
    EXPECT_TRUE(ReadPlayedGames(folder).empty());

    HistoryRow garbled;
    garbled.player = QStringLiteral("Ann");
    garbled.result = QStringLiteral("  abc");
    // Rating text uses a decimal comma, so "0,50" reads as 0.5. The row whose result "  abc" holds
    // no number is dropped.
    garbled.rating = QStringLiteral("0,50");
    HistoryRow fine = garbled;
    fine.result = QStringLiteral("   -15");
    const auto games = PlayedGames({garbled, fine});
    ASSERT_EQ(games.size(), 1u);
    EXPECT_EQ(games[0].result, -15);
    EXPECT_DOUBLE_EQ(games[0].rating, 0.5);
}

TEST(GameStats, PlayersLatestFirstAndTheClubProfile) {
    const auto games =
        gamesOf({{"Ann", 'L', 1}, {"Bob/Ann", 'N', 2}, {"ANN", 'L', 3}, {"Cid/Tom", 'T', 4}});
    // Players are listed latest game first, each only once regardless of case, so "ANN" stands for
    // both Ann entries. A two-player line names only its first player, so Tom never appears.
    EXPECT_EQ(PlayersOf(games),
              (QStringList{QStringLiteral("Cid"), QStringLiteral("ANN"), QStringLiteral("Bob")}));

    QByteArray club = NewClubFile(StartingTopTen());
    for (const auto& [name, games] : {std::pair{"Anna", 12}, {"Ann", 7}})
        club = InsertProfile(club,
                             MakeProfileLine(QString::fromLatin1(name), 1250000, games, 40,
                                             EncodePassword(QStringLiteral("pw"))),
                             false)
                   .club;
    // The lookup ignores case and needs the whole name: "ann" finds Ann with 7 games, not Anna. A
    // missing name or bytes that are not a club give nothing.
    const auto ann = ClubProfileOf(club, QStringLiteral("ann"));
    ASSERT_TRUE(ann);
    EXPECT_EQ(ann->games, 7);
    EXPECT_FALSE(ClubProfileOf(club, QStringLiteral("Cid")));
    EXPECT_FALSE(ClubProfileOf(QByteArray("\x01garbage"), QStringLiteral("Ann")));
}
