#include "master.h"

#include "combinations.h"
#include "computerplayer.h"
#include "expertplayout.h"
#include "rootrace.h"
#include "ruleplayermodel.h"
#include "viewsampler.h"

#include <algorithm>
#include <array>
#include <barrier>
#include <bit>
#include <cmath>
#include <memory>
#include <random>
#include <system_error>
#include <thread>
#include <vector>

namespace varko {

namespace {

using Cards = SearchSolver::Cards;

// Point differences are scaled to about one before the exploration term is added.
constexpr double kValueScale = 1.0 / 100.0;
constexpr double kExploration = 0.7;

struct Node {
    // Child per card played from here; 0 for none (the root is never a child).
    std::array<int, 32> child{};
    int visits = 0;
    // Iterations in which the move leading here could have been made.
    int available = 0;
    // Side 0's point difference at the end of the deal, added up over the visits.
    double sum = 0;
};

// One line of a deal inside the tree: the cards still in the hands, the talon, and the trick.
struct Line {
    SampledDeal deal;
    int leader = 0;
    // The led card while the other side is to answer; -1 when the leader is to lead.
    int led = -1;
    // What the opponent has seen besides its own hand: the cards of the finished tricks, in the
    // game and on this line, and those of the master's cards it was shown.
    SearchSolver::Cards seenByOpponent = 0;

    int mover() const { return led < 0 ? leader : 1 - leader; }
};

class Search {
  public:
    Search(ExpertPlayout& playout, std::uint64_t seed)
        : m_playout(playout), m_opponentModel(playout), m_random(seed) {
        m_nodes.emplace_back();
    }

    // One walk down the tree on one deal, starting with the root's move `first`; returns the
    // deal's value on the line walked.
    int iterate(Line line, int first) {
        m_path.clear();
        int node = 0;
        m_path.push_back(node);
        int value = 0;
        for (;;) {
            const int mover = line.mover();
            bool expand = false;
            int card = 0;
            if (node != 0 && mover == 1) {
                // The opponent plays the hand dealt to it by the classic player's rules. Choosing
                // among its moves by their average over the deals drawn would choose alike
                // whatever it held, as if it did not know its own cards; that measured weaker.
                card = opponentMove(line);
                expand = !m_nodes[static_cast<std::size_t>(node)].child[card];
            } else {
                const Cards moves = node == 0 ? SearchSolver::bit(first) : line.deal.hand[mover];
                // A node grows a child for a move only as its visits allow: the quick policy's
                // move first, then the others in a random order. Until a node has been visited
                // often its value stays close to the policy's, so that a few iterations decide
                // about as well as playouts by the policy, and more iterations look at the
                // alternatives. The root tries every move at once.
                Node& here = m_nodes[static_cast<std::size_t>(node)];
                const int allowed =
                    node == 0 ? 32 : 1 + static_cast<int>(std::sqrt(here.visits / 2.0));
                int grown = 0;
                Cards fresh = 0;
                Cards existing = 0;
                for (Cards c = moves; c; c &= c - 1) {
                    const int move = std::countr_zero(c);
                    if (here.child[move]) {
                        ++m_nodes[static_cast<std::size_t>(here.child[move])].available;
                        existing |= SearchSolver::bit(move);
                    } else {
                        fresh |= SearchSolver::bit(move);
                    }
                }
                for (int c : here.child)
                    grown += c != 0;
                expand = fresh && (!existing || grown < allowed);
                if (expand) {
                    const int policy = policyMove(line);
                    card = (fresh & SearchSolver::bit(policy))
                               ? policy
                               : SearchSolver::nthCard(
                                     fresh,
                                     static_cast<int>(m_random() %
                                                      static_cast<unsigned>(std::popcount(fresh))));
                } else {
                    card = select(node, existing);
                }
            }
            if (expand) {
                const int created = static_cast<int>(m_nodes.size());
                m_nodes.emplace_back();
                m_nodes.back().available = 1;
                m_nodes[static_cast<std::size_t>(node)].child[card] = created;
                node = created;
            } else {
                node = m_nodes[static_cast<std::size_t>(node)].child[card];
            }
            m_path.push_back(node);
            if (play(line, card, value))
                break;
            if (expand) {
                value = playOut(line);
                break;
            }
        }
        for (int n : m_path) {
            Node& visited = m_nodes[static_cast<std::size_t>(n)];
            ++visited.visits;
            visited.sum += value;
        }
        return value;
    }

  private:
    // The master's move with the best upper bound; values are side 0's.
    int select(int node, Cards moves) const {
        int bestCard = -1;
        double bestScore = 0;
        for (Cards c = moves; c; c &= c - 1) {
            const int card = std::countr_zero(c);
            const Node& n = m_nodes[static_cast<std::size_t>(
                m_nodes[static_cast<std::size_t>(node)].child[card])];
            const double mean = n.sum / n.visits * kValueScale;
            const double score =
                mean +
                kExploration * std::sqrt(std::log(static_cast<double>(n.available)) / n.visits);
            if (bestCard < 0 || score > bestScore) {
                bestCard = card;
                bestScore = score;
            }
        }
        return bestCard;
    }

    // Makes the move; true when the open play is over, with the deal's value in `value`.
    bool play(Line& line, int card, int& value) {
        if (line.led < 0) {
            line.led = card;
            return false;
        }
        line.seenByOpponent |= SearchSolver::bit(line.led) | SearchSolver::bit(card);
        line.leader = m_playout.playTrick(line.deal, line.leader, line.led, card);
        line.led = -1;
        if (line.deal.talonNext < line.deal.talonCount)
            return false;
        value = m_playout.closedValue(line.deal, line.leader);
        return true;
    }

    int opponentMove(const Line& line) {
        const Cards hand = line.deal.hand[1];
        if (std::popcount(hand) != 9)
            return policyMove(line);
        return m_opponentModel.choose(hand, line.seenByOpponent, line.deal.declared[1], line.led);
    }

    int policyMove(const Line& line) const {
        if (line.led < 0)
            return m_playout.policyLead(line.deal.hand[line.leader]);
        return m_playout.policyAnswer(line.deal.hand[1 - line.leader], line.led);
    }

    int playOut(const Line& line) {
        const Cards answerer = line.deal.hand[1 - line.leader];
        if (line.led >= 0)
            return m_playout.afterTrick(line.deal, line.leader, line.led,
                                        m_playout.policyAnswer(answerer, line.led));
        const int led = m_playout.policyLead(line.deal.hand[line.leader]);
        return m_playout.afterTrick(line.deal, line.leader, led,
                                    m_playout.policyAnswer(answerer, led));
    }

    ExpertPlayout& m_playout;
    RulePlayerModel m_opponentModel;
    std::mt19937_64 m_random;
    std::vector<Node> m_nodes;
    std::vector<int> m_path;
};

// One thread's share of a decision: its own solver, tree and stream of deals, and the values of
// the root's moves on each deal it walked in the round under way.
struct Walker {
    Walker(const InformationSet& v, std::uint64_t seed, int index)
        : playout(v.trump, v.overtrumpRequired), sampler(v, playout, true),
          random(seed ^ (0x9E3779B97F4A7C15ull * static_cast<std::uint64_t>(index))),
          search(playout, (seed ^ 0x6A09E667F3BCC909ull) + static_cast<std::uint64_t>(index)) {
        for (int i = 0; i < v.playedCount; ++i)
            seenByOpponent |=
                SearchSolver::bit(playout.indexOf(v.played[static_cast<std::size_t>(i)]));
        Cards declaredCards = 0;
        for (int id = 1; id < static_cast<int>(v.declared[kSeatOpponent].size()); ++id)
            if (v.declared[kSeatOpponent].test(static_cast<std::size_t>(id)))
                for (CardCode c : CombinationCards(id, v.trump))
                    declaredCards |= SearchSolver::bit(playout.indexOf(c));
        for (int p : HeldPositions(v))
            if (declaredCards & SearchSolver::bit(playout.indexOf(v.own.card(p))))
                seenByOpponent |= SearchSolver::bit(playout.indexOf(v.own.card(p)));
    }

    void walkDeal(const InformationSet& v, Cards moves, std::array<int, 32>& values) {
        Line line;
        line.deal = sampler.draw(random);
        line.seenByOpponent = seenByOpponent;
        if (!v.leading()) {
            line.leader = 1;
            line.led = playout.indexOf(v.table.code);
        }
        for (Cards c = moves; c; c &= c - 1) {
            const int card = std::countr_zero(c);
            values[static_cast<std::size_t>(card)] = search.iterate(line, card);
        }
    }

    ExpertPlayout playout;
    ViewSampler sampler;
    std::mt19937_64 random;
    Search search;
    std::vector<std::array<int, 32>> values;
    Cards seenByOpponent = 0;
};

} // namespace

MasterDecision ChooseMasterPosition(const InformationSet& v, const MasterOptions& options) {
    const std::vector<int> held = HeldPositions(v);
    if (held.empty())
        return {1, 0};
    if (v.talonEmpty())
        return {ClosedPlayPosition(v), 0};
    if (held.size() == 1)
        return {held.front(), 0};

    const std::uint64_t seed = DecisionSeed(v, options.seed);
    const int threads = std::clamp(options.threads, 1, 64);
    // Threads wait for each other at the end of a round: several deals each keep that wait
    // small beside the walks, where deals differ in cost. One thread looks at the clock after
    // every deal.
    const std::size_t dealsPerRound = threads == 1 ? 1 : 4;
    std::vector<std::unique_ptr<Walker>> walkers;
    for (int t = 0; t < threads; ++t) {
        walkers.push_back(std::make_unique<Walker>(v, seed, t));
        walkers.back()->values.resize(dealsPerRound);
    }
    const ExpertPlayout& playout = walkers.front()->playout;
    // A view no deal can produce (it cannot come from the engine) gets a playable card, not a
    // search over impossible deals: in the open play every card may be played.
    if (!walkers.front()->sampler.consistent())
        return {held.front(), 0};

    Cards own = 0;
    for (int p : held)
        own |= SearchSolver::bit(playout.indexOf(v.own.card(p)));
    const std::int64_t start = options.clockMicroseconds ? options.clockMicroseconds() : 0;
    // Every move of the root still in the race is walked on each deal drawn, so that the moves are
    // compared on the same deals (as the expert compares them) and the search below the root
    // refines each. Each thread walks its deals of a round; they join the race in the threads'
    // order, so that a decision replays whenever the cap ends it.
    RootRace race(own);
    int iterations = 0;
    Cards walked = own;
    bool done = false;
    std::size_t walking = walkers.size();
    const auto joinRound = [&]() noexcept {
        for (std::size_t i = 0; i < walking * dealsPerRound && !done; ++i) {
            const std::array<int, 32>& values =
                walkers[i / dealsPerRound]->values[i % dealsPerRound];
            const Cards running = walked & race.running();
            for (Cards c = running; c; c &= c - 1) {
                const int card = std::countr_zero(c);
                race.add(card, values[static_cast<std::size_t>(card)]);
                ++iterations;
            }
            race.endDeal(options.dropSigmas);
            // The last move left in the race is the card to play: more walks could not change it.
            done = !(race.running() & (race.running() - 1)) ||
                   iterations >= std::max(1, options.iterationCap);
        }
        done = done || (options.clockMicroseconds &&
                        options.clockMicroseconds() - start >= options.budgetMicroseconds);
        walked = race.running();
    };
    std::barrier round(threads, joinRound);
    const auto work = [&](Walker& w) {
        while (!done) {
            for (std::array<int, 32>& values : w.values)
                w.walkDeal(v, walked, values);
            round.arrive_and_wait();
        }
    };
    {
        std::vector<std::jthread> helpers;
        for (std::size_t t = 1; t < walkers.size(); ++t) {
            try {
                helpers.emplace_back([&, t] { work(*walkers[t]); });
            } catch (const std::system_error&) {
                // The threads the system would not start walk nothing; the others go on.
                walking = t;
                for (; t < walkers.size(); ++t)
                    round.arrive_and_drop();
            }
        }
        work(*walkers.front());
    }
    const CardCode chosen = playout.codeOf(race.best());
    for (int p : held)
        if (v.own.card(p) == chosen)
            return {p, iterations};
    return {held.front(), iterations};
}

MasterDecision ChooseMasterMove(Engine& e, const MasterOptions& options) {
    const GameSession& s = e.session;
    if (s.NextSlot == 1 && s.HandCount[kSeatOpponent] == 9)
        DeclareAtLead(e);
    return ChooseMasterPosition(InformationSetOf(s), options);
}

int ChooseMasterCard(Engine& e, const MasterOptions& options) {
    return ChooseMasterMove(e, options).position;
}

} // namespace varko
