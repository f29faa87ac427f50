// A headless demonstration: one deal of Varko played by scripted moves, printed trick by trick.

#include "combinations.h"
#include "recordingtable.h"
#include "scripteddriver.h"
#include "startdeal.h"

#include <chrono>
#include <cstdio>
#include <string>

using namespace varko;

namespace {

// Cards are numbered from 1 to the hand count and joined with single spaces.
std::string handText(const GameSession& s, Seat seat) {
    std::string out;
    for (int p = 1; p <= s.HandCount[seat]; ++p)
        out += (p > 1 ? " " : "") + describe(s.Hands[seat].card(p));
    return out;
}

// Suit indexes 1 to 3 have their own names; any other index prints as spades.
const char* suitName(char suit) {
    switch (SuitIndex(suit)) {
    case 1:
        return "hearts";
    case 2:
        return "diamonds";
    case 3:
        return "clubs";
    default:
        return "spades";
    }
}

// Prints declarations and exchanges as they are shown on the table.
class PrintingTable : public SilentTable {
  public:
    // Must be set before the engine shows anything, because both overrides dereference it.
    const GameSession* session = nullptr;
    // An empty word key means nothing was declared, so nothing is printed.
    void showSay(Seat seat, const SayText& text) override {
        if (text.wordKey.empty())
            return;
        std::printf("    %s declares %s\n", session->Name[seat].c_str(),
                    std::string(text.wordKey).c_str());
    }
    // An exchange arrives as two flights. The card leaving the face-up place records who receives
    // it, and the seven arriving there prints that seat's name. This relies on the first flight
    // coming before the second.
    void flyCard(CardCode card, CardPlace from, CardPlace to) override {
        if (from.kind == CardPlace::Kind::TurnedUpCard)
            m_exchangeTo = to.seat;
        if (to.kind == CardPlace::Kind::TurnedUpCard)
            std::printf("    %s exchanges the seven of trumps for the face-up card\n",
                        session->Name[m_exchangeTo].c_str());
        (void)card;
    }

  private:
    Seat m_exchangeTo = 0;
};

} // namespace

int main(int argc, char** argv) {
    // A seed given as the first argument replays a deal. Without one, the clock gives a different
    // deal each run, and the seed is printed so the deal can be repeated.
    const std::uint64_t seed =
        argc > 1 ? std::stoull(argv[1])
                 : static_cast<std::uint64_t>(
                       std::chrono::steady_clock::now().time_since_epoch().count());
    GameSession session;
    PrintingTable table;
    table.session = &session;
    RecordingRecords records;
    records.record.name = "Player";
    EngineSettings settings;
    SeededRandom random(seed);
    Engine engine{session, table, records, settings, random};
    session.Slot = profileSlot(1);

    StartDeal(engine, DealKind::NewGame);
    std::printf("Varko: one deal played by scripted moves (seed %llu)\n\n",
                static_cast<unsigned long long>(seed));
    std::printf("Trump: %s, face-up card %s\n", suitName(session.Trump),
                describe(session.faceUpCard()).c_str());
    std::printf("%-6s %s\n%-6s %s\n\n", session.Name[1].c_str(), handText(session, 1).c_str(),
                session.Name[2].c_str(), handText(session, 2).c_str());

    ScriptedDriver driver(engine, seed + 1);
    int printedTrick = 0;
    while (session.Turn != TurnState::DealOver && session.Turn != TurnState::GameOver &&
           driver.step()) {
        // The trick-complete state can last over several steps. Comparing with the trick number
        // minus one prints each finished trick once.
        if (session.Turn != TurnState::TrickComplete || printedTrick == session.TrickNo - 1)
            continue;
        printedTrick = session.TrickNo - 1;
        // Slot 1 holds the leader's card and slot 2 the other seat's. Once the trick is complete,
        // Leader is printed as its winner.
        const Seat leader = session.TrickLeader;
        std::printf(
            "Trick %2d: %-6s leads %-3s  %-6s answers %-3s  -> %-6s  (%d : %d)\n", printedTrick,
            session.Name[leader].c_str(), describe(session.trickSlot(1).code).c_str(),
            session.Name[otherSeat(leader)].c_str(), describe(session.trickSlot(2).code).c_str(),
            session.Name[session.Leader].c_str(), session.DealPoints[1], session.DealPoints[2]);
    }
    // The 150 is fixed text. The combinations figure adds the values declared by both seats.
    std::printf("\nDeal over: %s %d, %s %d (150 in cards and last trick, %d in combinations)\n",
                session.Name[1].c_str(), session.DealPoints[1], session.Name[2].c_str(),
                session.DealPoints[2],
                CombinationValue(session.Declared[1]) + CombinationValue(session.Declared[2]));
    return 0;
}
