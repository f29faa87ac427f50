// Every reader of a stored file takes whatever bytes it is given: mutated copies of good files
// must neither crash nor hang (run under the sanitizers to catch reads out of bounds).

#include "clubfixture.h"
#include "clubgame.h"
#include "cp1251.h"
#include "history.h"
#include "optionsfile.h"

#include <gtest/gtest.h>

#include <random>

using namespace varko;
using namespace varko::test;

namespace {

constexpr int kRounds = 3000;

QByteArray mutate(QByteArray bytes, std::mt19937& rng) {
    const int edits = 1 + static_cast<int>(rng() % 8);
    for (int e = 0; e < edits; ++e) {
        const qsizetype at = bytes.isEmpty() ? 0 : static_cast<qsizetype>(rng() % bytes.size());
        const char byte = static_cast<char>(rng() % 4 == 0 ? "\r\n#,-0 \xB7"[rng() % 9] : rng());
        switch (rng() % 5) {
        case 0:
            if (!bytes.isEmpty())
                bytes[at] = byte;
            break;
        case 1:
            bytes.insert(at, byte);
            break;
        case 2:
            bytes.remove(at, 1 + static_cast<qsizetype>(rng() % 40));
            break;
        case 3:
            bytes.truncate(at);
            break;
        default:
            bytes.insert(at, bytes.mid(at, static_cast<qsizetype>(rng() % 200)));
            break;
        }
    }
    return bytes;
}

TEST(Robustness, OptionsReaderTakesAnyBytes) {
    std::mt19937 rng(1251);
    Options o;
    o.lastTypedName = QStringLiteral("Пётр");
    o.saveGifs = true;
    const QByteArray good = WriteOptions(o);
    for (int i = 0; i < kRounds; ++i) {
        const Options read = ReadOptions(mutate(good, rng));
        // Whatever was read is written back in the fixed layout.
        EXPECT_EQ(WriteOptions(read).count('\n'), 35);
        EXPECT_GE(read.deckStyle, 0);
        EXPECT_LE(read.deckStyle, 47);
    }
}

TEST(Robustness, ClubFunctionsTakeAnyBytes) {
    std::mt19937 rng(583);
    const QByteArray good = clubOf({line("Anna", 2'000'000, 19, 300), line("Ivan", 500'000, 7)});
    FinishedGame game;
    game.slot = 2;
    game.kon = 20;
    game.margin = 50;
    game.storedPassword = EncodePassword("x");
    for (int i = 0; i < kRounds; ++i) {
        const QByteArray bytes = mutate(good, rng);
        ClubBytesValid(bytes);
        TopTen(bytes);
        for (int slot = 0; slot <= 6; ++slot) {
            CheckKnownPassword(ProfileLineAt(bytes, slot), "pw");
            ProfileButtonText(ProfileLineAt(bytes, slot), 1 + slot % 2,
                              [](const QString& t) { return 7 * static_cast<int>(t.size()); });
        }
        const GameBookkeeping done = UpdateProfileAfterGame(bytes, game);
        // A rewrite always yields a file that verifies, whatever it was made from, as long as
        // the marker of line 16 survived.
        if (ClubLines::parse(bytes).line[15].startsWith("\xB7}") &&
            ComputeClubChecksum(ClubLines::parse(done.club))) {
            EXPECT_TRUE(ClubBytesValid(done.club));
        }
        ChangeProfileName(bytes, 1 + i % 5, "N", "p");
    }
}

TEST(Robustness, HistoryReaderTakesAnyBytes) {
    std::mt19937 rng(840);
    QByteArray good;
    // Games of every kind, against every computer player: a mutated mark is read too.
    const HistoryKind kinds[] = {HistoryKind::Tourney, HistoryKind::Local, HistoryKind::Local,
                                 HistoryKind::Local, HistoryKind::Net};
    for (int i = 0; i < 5; ++i)
        good = AppendToVolume(good, HistoryGameLine({QStringLiteral("Ivan"), 1, i * 7, i / 3.0,
                                                     kinds[i], ComputerPlayer(i % 3)},
                                                    {" 9:05", "12.12.2026"}));
    for (int i = 0; i < kRounds; ++i) {
        const QByteArray bytes = mutate(good, rng);
        const VolumeCheck check = CheckVolumeBytes(bytes);
        const auto rows = ReadVolumeRows(bytes);
        EXPECT_LE(static_cast<int>(rows.size()), check.games);
        const QByteArray appended = AppendToVolume(bytes, HistoryGameLine({}, {}));
        EXPECT_TRUE(CheckVolumeBytes(appended).valid);
        EXPECT_EQ(CheckVolumeBytes(appended).games, check.valid ? check.games + 1 : 1);
    }
}

} // namespace
