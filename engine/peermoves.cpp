/*
 * Replays the network opponent's moves and deals on this side's session, always as seat 1. Each
 * incoming message is checked against what the local copy of the game allows at that moment: whose
 * turn it is, the deal phase, table control, and the rules for following suit, laying out and
 * exchanging. A message that fails a check is dropped without effect. An accepted message runs the
 * same actions a local move uses.
 */
#include "peermoves.h"

#include "actions.h"
#include "combinations.h"
#include "dealflow.h"
#include "presentation.h"
#include "scoring.h"
#include "startdeal.h"
#include "tourclock.h"
#include "wordkeys.h"

namespace varko {

namespace {

constexpr Seat kPeer = kSeatOpponent;

bool peerToMove(const GameSession& s) {
    // The peer may act only after "To Begin" (DealStarted 2) and only while seat 1 is to play.
    return s.TableActive && s.DealStarted == 2 && s.Turn == TurnState::Seat1ToPlay;
}

// The side that follows the other's "To Begin" and "Ok".
bool followsTable(const GameSession& s) {
    return s.TableActive && !ControlsTable(s);
}

int positionDigit(std::string_view message) {
    // The position is the message's third character; anything outside 1..9 gives 0, which every
    // caller rejects.
    const char d = message[2];
    return d >= '1' && d <= '9' ? d - '0' : 0;
}

bool peerMayLayOut(const GameSession& s, int position) {
    if (!peerToMove(s) || s.NextSlot != 1 || position < 1 || position > s.HandCount[kPeer])
        return false;
    // A layout already under way (exhibit slot 1 filled) may be continued. A new layout needs the
    // full nine-card hand and no declaration made yet at this lead.
    const bool started = !s.exhibit(1).isEmpty();
    if (!started && (s.HandCount[kPeer] != 9 || s.DeclaredThisLead[kPeer]))
        return false;
    // The position must be among those that EvaluateCombinations marks as able to go next into the
    // exhibit.
    return EvaluateCombinations(s.Hands[kPeer], s.Exhibit, s.Declared[kPeer], s.Trump)
        .nextCards.test(position);
}

void peerBeginsDeal(Engine& e, bool userLeads) {
    GameSession& s = e.session;
    s.DealStarted = 2;
    setButton(e, TableButton::First, words::Ok, false);
    setButton(e, TableButton::Second, words::ReplaceTheSeven, false);
    // When the user leads, the layout and seven-exchange offers open for the user at once.
    if (userLeads) {
        OfferLayout(e, true);
        OfferExchange(e);
    }
}

} // namespace

bool ApplyPeerGameMessage(Engine& e, std::string_view m) {
    GameSession& s = e.session;
    if (m.size() < 4)
        return false;
    const std::string_view kind = m.substr(0, 2);
    // xslt collects a trick that has been resolved; only the side that does not control the table
    // follows it.
    if (m.substr(0, 4) == "xslt") {
        if (!followsTable(s) || s.Turn != TurnState::TrickComplete)
            return false;
        CollectTrick(e);
        return true;
    }
    if (m.substr(0, 4) == "xend") {
        // Ending the game on the peer's word happens only in a tournament and only once, while
        // GameFinished is still false.
        if (!s.Tournament || !followsTable(s) || s.Turn != TurnState::GameOver || s.GameFinished)
            return false;
        FinishGame(e);
        return true;
    }
    if (kind == "h0" || kind == "h-") {
        if (!followsTable(s) || s.DealStarted != 1)
            return false;
        // h0 means the user (seat 2) leads the deal, and h- means the peer leads it.
        peerBeginsDeal(e, kind == "h0");
        SwitchMoveClock(e, ClockEvent::Begin);
        return true;
    }
    if (kind == "hh") {
        const int position = positionDigit(m);
        if (!peerToMove(s) || position < 1 || position > s.HandCount[kPeer] ||
            FollowRuleBroken(s, kPeer, position) != 0)
            return false;
        // This is read before PlayCard, because playing the second card moves NextSlot on; the
        // clock needs to know whether this card completed the trick.
        const bool completes = s.NextSlot == 2;
        PlayCard(e, kPeer, position);
        SwitchMoveClock(e, ClockEvent::ReceivedCard, completes);
        return true;
    }
    if (kind == "hs") {
        const int position = positionDigit(m);
        if (!peerMayLayOut(s, position))
            return false;
        ExhibitCard(e, kPeer, position);
        return true;
    }
    if (kind == "hm") {
        if (!peerToMove(s) ||
            !EvaluateCombinations(s.Hands[kPeer], s.Exhibit, s.Declared[kPeer], s.Trump).complete)
            return false;
        // Declaring needs a complete combination in the exhibit; the score is shown, and then the
        // cards go back to the hand, with one-second pauses around the return.
        ScoreCombination(e, kPeer);
        e.table.pause(1000);
        ReturnExhibit(e, kPeer, true);
        e.table.pause(1000);
        return true;
    }
    if (kind == "hc") {
        if (!peerToMove(s))
            return false;
        ReturnExhibit(e, kPeer, false);
        return true;
    }
    if (kind == "h7") {
        if (!peerToMove(s) || !ExchangeAllowed(s, kPeer))
            return false;
        ExchangeTrumpSeven(e, kPeer);
        return true;
    }
    return false;
}

std::optional<DealMessage> ApplyPeerDeal(Engine& e, std::string_view message) {
    GameSession& s = e.session;
    // Only a LAN client takes deals, and only before its first deal or once a deal has ended.
    if (!s.TableActive || CurrentMode(s) != GameMode::LanClient)
        return std::nullopt;
    if (!s.ClientAwaitingFirstDeal && s.Turn != TurnState::DealOver)
        return std::nullopt;
    auto deal = DecodeDealMessage(message);
    if (!deal)
        return std::nullopt;
    ApplyDealMessage(s, *deal, true);
    StartDeal(e, DealKind::NextDeal);
    return deal;
}

bool ApplyTournamentDeal(Engine& e, std::string_view message, int tournamentSeat,
                         const std::string& ownName, const std::string& opponentName) {
    GameSession& s = e.session;
    // A deal that arrives with no tournament on the table starts a new game. Otherwise it is the
    // next deal, and it is taken only once the deal is over and no exit is awaited.
    const bool newGame = !(s.TableActive && s.Tournament);
    if (!newGame && (s.Turn != TurnState::DealOver || s.AwaitExit))
        return false;
    // Only the 193-byte tournament form is taken here, although the decoder also accepts the LAN
    // form.
    if (message.size() != kTournamentDealMessageSize ||
        (tournamentSeat != 1 && tournamentSeat != 2))
        return false;
    const auto deal = DecodeDealMessage(message);
    if (!deal)
        return false;
    if (newGame) {
        s.Slot = GameSlot::TournamentGame;
        s.LanGame = false;
        s.Tournament = true;
        s.TournamentSeat = tournamentSeat;
        s.Name[kSeatUser] = ownName;
        s.Name[kSeatOpponent] = opponentName;
        // Tournament rules are fixed, whatever this session was set to before: both rules on,
        // target 501.
        s.ChangeTrumpSeven = true;
        s.OvertrumpRequired = true;
        s.TargetPoints = 501;
    }
    // Whether this side is tournament seat 1 is passed as ownCardsFirst, so the two players of a
    // pairing take opposite nine-card halves of entries 1..18.
    ApplyDealMessage(s, *deal, s.TournamentSeat == 1);
    StartDeal(e, newGame ? DealKind::NewGame : DealKind::NextDeal);
    return true;
}

} // namespace varko
