#include "flightpacer.h"
#include "flightpath.h"
#include "flightpoints.h"

#include <gtest/gtest.h>
#include <vector>

namespace varko {
namespace {

std::vector<QPoint> walk(QPoint from, QPoint to) {
    FlightPath path(from, to);
    std::vector<QPoint> points;
    while (!path.done() && points.size() < 10000) {
        points.push_back(path.next());
    }
    return points;
}

TEST(FlightPath, OnePixelAlongTheLongerAxisWithTheOtherRounded) {
    struct Case {
        QPoint from, to;
        std::vector<QPoint> points;
    };
    const std::vector<Case> cases = {
        // dx = 0: x stays at x0.
        {{5, 10}, {5, 6}, {{5, 9}, {5, 8}, {5, 7}, {5, 6}}},
        // y = Round(1 * (x - 0) / 4): 0.25 -> 0, 0.5 -> 0, 0.75 -> 1, 1
        {{0, 0}, {4, 1}, {{1, 0}, {2, 0}, {3, 1}, {4, 1}}},
        // backwards along x, 2.5 -> 2 (half to even)
        {{4, 0}, {0, 5}, {{3, 1}, {2, 2}, {2, 3}, {1, 4}, {0, 5}}},
        // equal axes move diagonally along x
        {{0, 0}, {-2, 2}, {{-1, 1}, {-2, 2}}},
        // start = end: nothing to fly
        {{3, 3}, {3, 3}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.from.x() << "," << c.from.y());
        EXPECT_EQ(walk(c.from, c.to), c.points);
    }
}

TEST(FlightPath, ReachesTheEndInLengthSteps) {
    const QPoint from(610, 198);
    const QPoint to(387, 150);
    const auto points = walk(from, to);
    EXPECT_EQ(int(points.size()), FlightPath(from, to).length());
    EXPECT_EQ(points.back(), to);
}

std::vector<int> sleeps(FlightPacer& pacer, int speed, int steps) {
    pacer.beginFlight();
    std::vector<int> out;
    for (int i = 0; i < steps; ++i) {
        out.push_back(pacer.nextStep(speed).sleepMs);
    }
    return out;
}

TEST(FlightPacer, SleepsBySpeed) {
    FlightPacer pacer;
    EXPECT_EQ(sleeps(pacer, 1, 3), (std::vector<int>{2, 2, 2}));
    EXPECT_EQ(sleeps(pacer, 2, 3), (std::vector<int>{1, 1, 1}));
    EXPECT_EQ(sleeps(pacer, 4, 6), (std::vector<int>{0, 0, 1, 0, 0, 1}));
    EXPECT_EQ(sleeps(pacer, 5, 3), (std::vector<int>{0, 0, 0}));
    EXPECT_EQ(sleeps(pacer, 6, 3), (std::vector<int>{0, 0, 0}));
}

TEST(FlightPacer, InBetweenSpeedsCountOnAcrossFlights) {
    FlightPacer pacer;
    // A flight of three steps at speed 3 ends one step into the next pair ...
    EXPECT_EQ(sleeps(pacer, 3, 3), (std::vector<int>{0, 1, 0}));
    // ... so the next flight sleeps after its first step.
    EXPECT_EQ(sleeps(pacer, 3, 3), (std::vector<int>{1, 0, 1}));
    // Speed 4 keeps its own count, untouched by the flights at speed 3.
    EXPECT_EQ(sleeps(pacer, 4, 2), (std::vector<int>{0, 0}));
    EXPECT_EQ(sleeps(pacer, 3, 1), (std::vector<int>{0}));
    EXPECT_EQ(sleeps(pacer, 4, 1), (std::vector<int>{1}));
    // Two pacers do not share their counts.
    FlightPacer other;
    EXPECT_EQ(sleeps(other, 3, 2), (std::vector<int>{0, 1}));
}

TEST(FlightPacer, FastestSpeedHidesOnlyTheFirstStepOfEachFlight) {
    FlightPacer pacer;
    for (int flight = 0; flight < 2; ++flight) {
        pacer.beginFlight();
        EXPECT_FALSE(pacer.nextStep(6).draw);
        EXPECT_TRUE(pacer.nextStep(6).draw);
        EXPECT_TRUE(pacer.nextStep(6).draw);
    }
    pacer.beginFlight();
    EXPECT_TRUE(pacer.nextStep(5).draw);
}

TEST(FlightPoint, EveryPlaceOfTheSmallTable) {
    const TableScale t = TableScale::forWindowSize(1);
    const TableLayout l = ComputeTableLayout(t, CardCell::of(t, true));
    struct Case {
        CardPlace place;
        QPoint point;
    };
    const Case cases[] = {
        // A slot lies where the hand of the place's count puts it: five cards side by side, nine
        // overlapping in steps of 43, ten in steps of 38.
        {CardPlace::handSlot(2, 3, 5), {170 + 173, 385}},
        {CardPlace::handSlot(2, 3, 9), {170 + 86, 385}},
        {CardPlace::handSlot(1, 9, 9), {170 + 344, 15}},
        {CardPlace::handSlot(2, 10, 10), {170 + 342, 385}},
        {CardPlace::turnedUpCard(), {622, 198}},
        {CardPlace::talonTop(), {622, 168}},
        {CardPlace::trickPlace(1), {387, 150}},
        {CardPlace::trickPlace(2), {302, 224}},
        {CardPlace::exhibitPlace(3), {272, 187}},
        // Collected tricks leave the table: Round(210 - 35.5) = 174 (174.5 to even).
        {CardPlace::seatSide(1), {344, -96}},
        {CardPlace::seatSide(2), {344, 500}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << int(c.place.kind) << " " << c.place.index);
        EXPECT_EQ(FlightPoint(l, c.place), c.point);
    }
}

TEST(FlightPoint, NarrowDeckShiftsTheTrickButNotTheTalonFlights) {
    const TableScale t = TableScale::forWindowSize(3);
    const TableLayout l = ComputeTableLayout(t, CardCell::of(t, false));
    // talon at (793, 166); Round(12 * 1.3) = 16, Round(70 * 1.3) = 91
    EXPECT_EQ(FlightPoint(l, CardPlace::turnedUpCard()), QPoint(809, 257));
    // centre at (260, 182); Round(192 * 1.3) = 250
    EXPECT_EQ(FlightPoint(l, CardPlace::trickPlace(1)), QPoint(510, 195));
    // A card leaving upward ends entirely above the window.
    EXPECT_EQ(FlightPoint(l, CardPlace::seatSide(1)).y(), -125);
}

} // namespace
} // namespace varko
