/*
 * Checks the bookkeeping that runs after a club game. UpdateProfileAfterGame recomputes the
 * player's rating as the old rating times the old game count plus margin/20, divided by the new
 * count. It adds the margin to the cycle total, reorders the five profiles by rating, picks a
 * sound, and on the twentieth game closes the cycle by entering the total into the top ten.
 * LeaveGameEarly and ChangeProfileName are checked on clubs built with clubOf, including how a
 * rename moves the slot that the end of the game then uses.
 */
#include "clubfixture.h"
#include "clubgame.h"

#include <gtest/gtest.h>

using namespace varko;
using namespace varko::test;

namespace {

// The name is padded to 20 columns as in a profile line. Slot is the 1-based club slot; these
// tests use 6 for a player without a profile.
FinishedGame gameOf(int slot, const char* name, int kon, std::int64_t ratingMicro, int stored,
                    int margin) {
    FinishedGame g;
    g.slot = slot;
    g.name = QString::fromLatin1(name).leftJustified(20);
    g.storedPassword = EncodePassword("pw");
    g.kon = kon;
    g.ratingMicro = ratingMicro;
    g.storedScore = stored;
    g.margin = margin;
    return g;
}

TEST(UpdateProfileAfterGame, TwentiethGameClosesTheCycle) {
    const QByteArray club = clubOf({line("Anna", 900'000, 30, 0), line("Ivan", 500'000, 19, 380),
                                    line("Olga", 100'000, 3, 10)},
                                   {900, 800, 700, 600, 500, 480, 300, 200, 100, 0});
    // Ivan's 20th game: (19 x 0.5 + 100/20) / 20 = 0.725, and the stored score 380 + 100 = 480.
    // That total enters the top ten at place 6, above the equal 480. His profile line's cycle
    // total restarts at 0, and this outcome plays no sound.
    const GameBookkeeping done =
        UpdateProfileAfterGame(club, gameOf(2, "Ivan", 20, 500'000, 380, 100));
    EXPECT_EQ(done.ratingMicro, 725'000);
    EXPECT_EQ(done.newStoredScore, 480);
    EXPECT_TRUE(done.cycleEnd);
    EXPECT_EQ(done.place, 6) << "above the equal total 480";
    EXPECT_TRUE(done.sound.empty());
    EXPECT_EQ(names(done.club), (QList<QByteArray>{"Anna", "Ivan", "Olga", "####################",
                                                   "####################"}));
    EXPECT_EQ(ProfileLineAt(done.club, 2), line("Ivan", 725'000, 20, 0));
    EXPECT_TRUE(ClubBytesValid(done.club));
}

TEST(UpdateProfileAfterGame, KnownProfileReplacesItsOwnLineAndMovesByRating) {
    const QByteArray club = clubOf({line("Anna", 900'000, 30, 0), line("Ivan", 500'000, 4, 30)});
    // Margin 200 adds 10 to the sum, and the cycle total becomes 30 + 200 = 230. At 2.4 Ivan now
    // outranks Anna's 0.9 and moves to slot 1. A positive margin gives "WKoGood".
    const GameBookkeeping done =
        UpdateProfileAfterGame(club, gameOf(2, "Ivan", 5, 500'000, 30, 200));
    // (4 x 0.5 + 10) / 5 = 2.4
    EXPECT_EQ(done.ratingMicro, 2'400'000);
    EXPECT_FALSE(done.cycleEnd);
    EXPECT_EQ(done.sound, "WKoGood");
    EXPECT_EQ(ProfileLineAt(done.club, 1), line("Ivan", 2'400'000, 5, 230));
    EXPECT_EQ(names(done.club)[1], "Anna");
    EXPECT_EQ(names(done.club)[2], "####################");
}

TEST(UpdateProfileAfterGame, NewPlayerEntersByRatingAndTheFifthDropsOut) {
    const QByteArray club =
        clubOf({line("A", 9'000'000), line("B", 7'000'000), line("C", 5'000'000),
                line("D", 3'000'000), line("E", 1'000'000)});
    // With no games before, the rating is 80/20 = 4.0. That places New between C (5.0) and D
    // (3.0), and E drops out.
    const GameBookkeeping won = UpdateProfileAfterGame(club, gameOf(6, "New", 1, 0, 0, 80));
    EXPECT_EQ(won.ratingMicro, 4'000'000);
    EXPECT_EQ(names(won.club), (QList<QByteArray>{"A", "B", "C", "New", "D"}));
    // A margin of -80 gives -4.0, below all five, so the club is unchanged and the sound is
    // "WKoBads". A margin of 0 gives no sound.
    const GameBookkeeping lost = UpdateProfileAfterGame(club, gameOf(6, "New", 1, 0, 0, -80));
    EXPECT_EQ(lost.sound, "WKoBads");
    EXPECT_EQ(names(lost.club), names(club)) << "ranks below all five";
    EXPECT_TRUE(UpdateProfileAfterGame(club, gameOf(6, "New", 1, 0, 0, 0)).sound.empty());
}

TEST(LeaveGameEarly, RemovesOnlyTheProfileOfAClubSlot) {
    const QByteArray club = clubOf({line("A", 2), line("B", 1)});
    EXPECT_EQ(names(LeaveGameEarly(club, 1))[0], "B");
    // Slots 6..8 are not club profiles, so nothing is removed.
    for (int slot : {6, 7, 8})
        EXPECT_EQ(LeaveGameEarly(club, slot), club);
}

TEST(ChangeProfileName, TheGameFollowsTheProfileToItsNewSlot) {
    // Equal ratings: the renamed profile goes first, so the game's slot must follow it, or the
    // end of the game would remove the other player's line.
    const QByteArray club = clubOf({line("A", 1'000'000, 7, 40), line("B", 1'000'000, 3, 20)});
    // The rename keeps the games count and cycle total, stores the new password, and returns the
    // slot the profile now occupies.
    const NameChange changed = ChangeProfileName(club, 2, QStringLiteral("Bella"), "new");
    EXPECT_EQ(changed.slot, 1);
    const auto p = ParseProfileLine(ProfileLineAt(changed.club, 1));
    ASSERT_TRUE(p);
    EXPECT_EQ(p->name.trimmed(), "Bella");
    EXPECT_EQ(p->games, 3);
    EXPECT_EQ(p->cycleTotal, 20);
    EXPECT_TRUE(CheckKnownPassword(ProfileLineAt(changed.club, 1), "new"));
    // Bella's game: (3 x 1.0 + 0) / 4 = 0.75, below A's 1.0, so Bella moves back to slot 2 and A's
    // line is kept.
    const GameBookkeeping done =
        UpdateProfileAfterGame(changed.club, gameOf(changed.slot, "Bella", 4, 1'000'000, 20, 0));
    EXPECT_EQ(names(done.club),
              (QList<QByteArray>{"A", "Bella", "####################", "####################",
                                 "####################"}));
    EXPECT_EQ(ChangeProfileName(club, 6, "X", "y").club, club);
}

} // namespace
