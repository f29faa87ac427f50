/*
 * Turns the user's input during a deal into engine actions, choosing by DealStarted and the Turn
 * state. The first button starts play after the deal, opens or closes a combination layout,
 * collects a finished trick, and moves on to the next deal or the end of the game; the second
 * leaves a finished game or exchanges the seven of trumps. Hand clicks play a card or add it to
 * the layout after the same checks OnHandHover uses, and each accepted move is sent as a message
 * before its action runs.
 */
#include "dealflow.h"

#include "actions.h"
#include "combinations.h"
#include "presentation.h"
#include "scoring.h"
#include "sounds.h"
#include "startdeal.h"
#include "tourclock.h"
#include "wordkeys.h"

#include <string>

namespace varko {

namespace {

std::string positionMessage(const char* prefix, int position) {
    // Prefix, one digit and a trailing 0: "hh" with position 4 gives "hh40"; a single digit needs
    // positions 1..9.
    return std::string(prefix) + static_cast<char>('0' + position) + "0";
}

bool handPositionHolds(const GameSession& s, Seat seat, int position) {
    // A position counts only within the seat's current card count and on a non-empty slot.
    return position >= 1 && position <= s.HandCount[seat] &&
           !s.Hands[seat].card(position).isEmpty();
}

bool layoutAccepts(const GameSession& s, int position) {
    return handPositionHolds(s, kSeatUser, position) &&
           EvaluateCombinations(s.Hands[kSeatUser], s.Exhibit, s.Declared[kSeatUser], s.Trump)
               .nextCards.test(position);
}

bool playAccepts(const GameSession& s, int position) {
    return handPositionHolds(s, kSeatUser, position) && CheckFollowRule(s, position) == 0;
}

void beginPlay(Engine& e) {
    GameSession& s = e.session;
    const GameMode mode = CurrentMode(s);
    // DealStarted 2 marks play as begun; left clicks on the hand are ignored until then.
    s.DealStarted = 2;
    if (mode == GameMode::LocalVsComputer)
        e.table.setMainTick(true);
    // Both buttons are first set disabled, and the OfferLayout and OfferExchange calls that follow
    // decide whether they end up enabled.
    setButton(e, TableButton::First, words::Ok, false);
    setButton(e, TableButton::Second, words::ReplaceTheSeven, false);
    OfferLayout(e, true);
    OfferExchange(e);
    if (mode == GameMode::LanHost || mode == GameMode::Tournament)
        e.table.send(s.Turn == TurnState::Seat1ToPlay ? "h000" : "h-00");
    SwitchMoveClock(e, ClockEvent::Begin);
}

void endLayout(Engine& e) {
    GameSession& s = e.session;
    s.Turn = TurnState::Seat2ToPlay;
    setButton(e, TableButton::First, words::Ok, false);
    if (EvaluateCombinations(s.Hands[kSeatUser], s.Exhibit, s.Declared[kSeatUser], s.Trump)
            .complete) {
        sendMove(e, "hm00");
        ScoreCombination(e, kSeatUser);
        e.table.pause(1000);
        ReturnExhibit(e, kSeatUser, true);
    } else {
        sendMove(e, "hc00");
        ReturnExhibit(e, kSeatUser, false);
    }
    OfferExchange(e);
}

} // namespace

int FollowRuleBroken(const GameSession& s, Seat seat, int position) {
    // The checks run in order and the first broken one wins: a card off the led suit is rule 1 if
    // the hand holds that suit, otherwise rule 2 if it is not trump and the hand holds trump.
    if (s.Leader == seat || s.NextSlot != 2 || s.TalonPos <= 32)
        return 0;
    const Hand& hand = s.Hands[seat];
    const HeldCard& card = hand.at(position);
    const HeldCard& led = s.trickSlot(1);
    const char trump = s.Trump;
    if (card.code.suit != s.LedSuit && HandHasSuit(hand, s.LedSuit))
        return 1;
    if (card.code.suit != s.LedSuit && card.code.suit != trump && HandHasSuit(hand, trump))
        return 2;
    // Rule 3 compares rank values: with the trump queen led (5) and the trump jack (10) in hand,
    // answering with the trump eight (2) returns 3.
    if (s.LedSuit == trump && s.OvertrumpRequired && HighestRankInSuit(hand, trump) > led.rank &&
        card.rank < led.rank)
        return 3;
    return 0;
}

int CheckFollowRule(const GameSession& s, int position) {
    return FollowRuleBroken(s, kSeatUser, position);
}

void OnFirstButton(Engine& e) {
    GameSession& s = e.session;
    if (!s.TableActive || !s.Buttons[0].enabled)
        return;
    // DealStarted 1 means the cards are dealt but play has not begun, and the first press starts
    // it whatever the turn.
    if (s.DealStarted == 1) {
        beginPlay(e);
        return;
    }
    switch (s.Turn) {
    case TurnState::Seat2ToPlay:
        // Only the ExhibitCombinations caption opens a layout; the button then becomes Cancel and
        // the exchange button is disabled while laying out.
        if (s.Buttons[0].caption == words::ExhibitCombinations) {
            s.Turn = TurnState::LayingOut;
            setButton(e, TableButton::First, words::Cancel, true);
            enableButton(e, TableButton::Second, false);
        }
        break;
    case TurnState::LayingOut:
        // The press ends the layout, and endLayout decides whether the exhibit is declared or just
        // returned.
        endLayout(e);
        break;
    case TurnState::TrickComplete:
        // Only the seat controlling a networked table tells the other side that the trick is
        // collected.
        if (ControlsTable(s) && CurrentMode(s) != GameMode::LocalVsComputer)
            e.table.send("xslt");
        CollectTrick(e);
        break;
    case TurnState::DealOver:
        // In a tournament the button is disabled before "bnext" is sent, so further presses return
        // at the enabled check.
        if (s.Tournament) {
            enableButton(e, TableButton::First, false);
            e.table.send("bnext");
        } else {
            StartDeal(e, DealKind::NextDeal);
        }
        break;
    case TurnState::GameOver:
        // GameFinished keeps FinishGame from running twice.
        if (!s.GameFinished)
            FinishGame(e);
        break;
    default:
        break;
    }
}

void OnSecondButton(Engine& e) {
    GameSession& s = e.session;
    if (!s.TableActive || !s.Buttons[1].enabled)
        return;
    // Checked in priority order: leaving a finished game, leaving an ended tournament game, then
    // the seven exchange.
    if (s.AwaitExit && s.GameFinished) {
        LeaveFinishedGame(e);
        return;
    }
    if (s.AwaitExit && s.Tournament && s.Turn == TurnState::GameOver &&
        s.Buttons[1].caption == words::ExitToMenu) {
        LeaveEndedTournamentGame(e);
        return;
    }
    // ExchangeAllowed is checked again, so a button still showing this caption cannot exchange
    // once the rules forbid it.
    if (s.Buttons[1].caption == words::ReplaceTheSeven && ExchangeAllowed(s, kSeatUser)) {
        sendMove(e, "h700");
        ExchangeTrumpSeven(e, kSeatUser);
    }
}

void OnHandClick(Engine& e, MouseButton button, int position) {
    GameSession& s = e.session;
    if (!s.TableActive || !handPositionHolds(s, kSeatUser, position))
        return;
    // Right clicks only speak the card and work even before play starts.
    if (button == MouseButton::Right) {
        e.table.speakCard(s.Hands[kSeatUser].card(position));
        return;
    }
    if (s.DealStarted != 2)
        return;
    if (s.Turn == TurnState::Seat2ToPlay) {
        if (CheckFollowRule(s, position) != 0) {
            e.table.playSound(sounds::Wrong, false);
            return;
        }
        // Both buttons are disabled before the card goes down, so no layout or exchange can start
        // in the middle of a trick.
        enableButton(e, TableButton::Second, false);
        setButton(e, TableButton::First, words::Ok, false);
        sendMove(e, positionMessage("hh", position));
        // The clock is told whether this card answers a led card (NextSlot 2) or leads.
        SwitchMoveClock(e, ClockEvent::LocalCard, s.NextSlot == 2);
        PlayCard(e, kSeatUser, position);
    } else if (s.Turn == TurnState::LayingOut) {
        if (!layoutAccepts(s, position)) {
            e.table.playSound(sounds::Wrong, false);
            return;
        }
        sendMove(e, positionMessage("hs", position));
        ExhibitCard(e, kSeatUser, position);
    }
}

// Mirrors the left-click checks without side effects, so the hand cursor shows only where a click
// would be accepted.
bool OnHandHover(const Engine& e, int position) {
    const GameSession& s = e.session;
    if (!s.TableActive || s.DealStarted != 2)
        return false;
    if (s.Turn == TurnState::Seat2ToPlay)
        return playAccepts(s, position);
    if (s.Turn == TurnState::LayingOut)
        return layoutAccepts(s, position);
    return false;
}

} // namespace varko
