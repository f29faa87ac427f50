/*
 * Carries out the moves of a two-seat trick game on the shared GameSession. The moves are playing
 * a card into the trick, resolving and collecting the trick, drawing from the talon, exchanging
 * the trump seven for the face-up card, and exhibiting, scoring or returning combinations. Each
 * action changes the session first, reports to the optional events observer, then animates and
 * redraws through the table and enables the next buttons. The second card of PlayCard calls
 * ResolveTrick, which awards the points and waits for a button. CollectTrick then clears the
 * trick, refills both hands from the talon, passes the turn to the trick's winner and ends the
 * deal after trick 16.
 */
#include "actions.h"

#include "combinations.h"
#include "presentation.h"
#include "scoring.h"
#include "sounds.h"
#include "tourclock.h"
#include "wordkeys.h"

namespace varko {

namespace {

// The opponent's card always lies at trick place 1 and the other seat's at place 2, whichever seat
// led.
CardPlace trickPlaceOf(Seat seat) {
    return CardPlace::trickPlace(seat == kSeatOpponent ? 1 : 2);
}

CardCode sevenOfTrumps(char trump) {
    return CardCode('7', trump);
}

// Same suit: the higher rank wins. Different suits: only a trump answer to a non-trump lead wins.
// In every other case the led card keeps the trick.
bool beats(const HeldCard& second, const HeldCard& first, char trump) {
    if (second.code.suit == first.code.suit)
        return first.rank < second.rank;
    return second.code.suit == trump && first.code.suit != trump;
}

// Takes a card into the seat's hand at HandCount + 1 and sorts; returns where it ended up.
int takeIntoHand(Engine& e, Seat seat, const HeldCard& card) {
    GameSession& s = e.session;
    // The new card goes just past the current count; SortHand reorders the hand and returns the
    // new count.
    s.Hands[seat].at(s.HandCount[seat] + 1) = card;
    s.HandCount[seat] = SortHand(s.Hands[seat], s.Trump);
    // After sorting, the card's position is found by scanning for its code; the last match wins
    // and 1 is the fallback.
    int position = 1;
    for (int p = 1; p <= Hand::kPositions; ++p)
        if (s.Hands[seat].card(p) == card.code)
            position = p;
    return position;
}

void drawFromTalon(Engine& e, Seat seat) {
    GameSession& s = e.session;
    // TalonPos is advanced first and the card at its old value is taken, so redrawTalon already
    // shows the smaller pile.
    ++s.TalonPos;
    const HeldCard card = s.deck(s.TalonPos - 1);
    redrawTalon(e);
    const int position = takeIntoHand(e, seat, card);
    if (e.events)
        e.events->drew(seat, card.code);
    // The opponent's card flies face down to slot 1, while the user's flies face up to its sorted
    // position.
    flyCard(e, seat == kSeatUser ? card.code : kCardBack, CardPlace::talonTop(),
            CardPlace::handSlot(seat, seat == kSeatUser ? position : 1, s.HandCount[seat]));
    e.table.drawHand(seat, s.Hands[seat], s.HandCount[seat]);
}

} // namespace

void PlayCard(Engine& e, Seat seat, int position) {
    GameSession& s = e.session;
    // Copied before the hand slot is emptied below.
    const HeldCard card = s.Hands[seat].at(position);
    s.trickSlot(s.NextSlot) = card;
    // Only the first card of a trick sets the led suit.
    if (s.NextSlot == 1)
        s.LedSuit = card.code.suit;
    s.DeclaredThisLead[seat] = false;
    if (e.events)
        e.events->played(seat, position, card.code);

    // The count is taken before the card leaves, so the flight starts from the slot as it was laid
    // out.
    const int countBefore = s.HandCount[seat];
    s.Hands[seat].at(position) = HeldCard::empty();
    redrawHand(e, seat);
    flyCard(e, card.code, CardPlace::handSlot(seat, position, countBefore), trickPlaceOf(seat));
    redrawTable(e);
    e.table.playSound(sounds::CardLaid, true);

    ++s.NextSlot;
    // The turn alternates between the seats; the second card makes NextSlot 3 and ends the trick.
    s.Turn = s.Turn == TurnState::Seat1ToPlay ? TurnState::Seat2ToPlay : TurnState::Seat1ToPlay;
    if (s.NextSlot == 3) {
        s.Turn = TurnState::TrickComplete;
        ResolveTrick(e);
    } else {
        showTurnMarks(e);
    }
}

void ResolveTrick(Engine& e) {
    GameSession& s = e.session;
    const HeldCard& led = s.trickSlot(1);
    const HeldCard& answer = s.trickSlot(2);
    // Trick n is logged at 2n-1 and 2n, so trick 1 fills entries 1 and 2.
    s.trickLog(2 * s.TrickNo - 1) = led.code;
    s.trickLog(2 * s.TrickNo) = answer.code;
    // Removes from the known-card record the card that the seat other than kSeatOpponent played in
    // this trick.
    forgetKnownCard(s, s.Leader == kSeatOpponent ? answer.code : led.code);

    const Seat leader = s.Leader;
    // The leader keeps the lead unless the answer beats the led card; the winner becomes the new
    // Leader and scores the trick.
    if (beats(answer, led, s.Trump))
        s.Leader = otherSeat(s.Leader);
    // The last trick carries a bonus of 10: cards worth 10 and 4 on trick 16 score 24.
    const int points = led.points + answer.points + (s.TrickNo == 16 ? 10 : 0);
    s.DealPoints[s.Leader] += points;
    if (e.events)
        e.events->trickResolved(s.TrickNo, led.code, answer.code, leader, s.Leader, points);

    showScoreBoards(e);
    showTurnMarks(e);
    ++s.TrickNo;
    s.NextSlot = 1;

    // The side controlling the table gets an Ok button to collect; every mode but LocalVsComputer
    // first pauses 800 ms.
    if (ControlsTable(s)) {
        if (CurrentMode(s) != GameMode::LocalVsComputer)
            e.table.pause(800);
        setButton(e, TableButton::First, words::Ok, true);
    }
}

void CollectTrick(Engine& e) {
    GameSession& s = e.session;
    showNames(e);
    // With card flight on, each trick card is removed from the view and then flown to the winner's
    // side, one at a time.
    if (e.settings.cardFlight) {
        TableView view = tableViewOf(s);
        for (int k = 1; k <= 2; ++k) {
            const CardCode card = view.trick[k - 1];
            view.trick[k - 1] = EmptyCard;
            e.table.drawTable(view);
            e.table.flyCard(card, CardPlace::trickPlace(k), CardPlace::seatSide(s.Leader));
        }
        e.table.pause(200);
    } else {
        TableView view = tableViewOf(s);
        view.trick = {EmptyCard, EmptyCard};
        e.table.drawTable(view);
    }

    // Both seats draw while the talon is not exhausted, the trick's winner first.
    if (s.TalonPos < 32) {
        drawFromTalon(e, s.Leader);
        drawFromTalon(e, otherSeat(s.Leader));
    }
    // TalonEmptyAnnounced makes the talon-empty sound play only once per deal.
    if (s.TalonPos >= GameSession::kTalonEmpty && !s.TalonEmptyAnnounced) {
        s.TalonEmptyAnnounced = true;
        e.table.playSound(sounds::TalonEmpty, true);
    }

    s.TrickSlot = {HeldCard::cleared(), HeldCard::cleared()};
    showScoreBoards(e);

    // The winner leads next: the opponent leads on Seat1ToPlay and the other seat on Seat2ToPlay.
    s.Turn = s.Leader == kSeatOpponent ? TurnState::Seat1ToPlay : TurnState::Seat2ToPlay;
    s.TrickLeader = s.Leader;
    enableButton(e, TableButton::First, false);
    // After trick 16 TrickNo is 17, so no turn marks are drawn and the deal ends below.
    if (s.TrickNo <= 16)
        showTurnMarks(e);
    OfferLayout(e, true);
    OfferExchange(e);

    if (s.TrickNo == 17)
        EndOfDeal(e);
    // After the last trick the clock of the side that must press the next button runs.
    SwitchMoveClock(e, ClockEvent::Collect);
}

bool ExchangeAllowed(const GameSession& s, Seat seat) {
    // Seat1ToPlay belongs to the opponent and Seat2ToPlay to the user; any other turn state maps
    // to 0.
    const Seat toMove = s.Turn == TurnState::Seat1ToPlay   ? kSeatOpponent
                        : s.Turn == TurnState::Seat2ToPlay ? kSeatUser
                                                           : 0;
    // The exchange needs all of these: the seat is on the lead with an empty trick, the rule is
    // on, the seat holds the trump seven, the face-up card is not already that seven, and the
    // talon still has cards.
    return toMove == seat && s.NextSlot == 1 && s.ChangeTrumpSeven &&
           HandHasCard(s.Hands[seat], sevenOfTrumps(s.Trump)) &&
           s.faceUpCard() != sevenOfTrumps(s.Trump) && s.TalonPos < 32;
}

void OfferExchange(Engine& e) {
    // The button changes only on the user's turn.
    if (e.session.Turn != TurnState::Seat2ToPlay)
        return;
    setButton(e, TableButton::Second, words::ReplaceTheSeven,
              ExchangeAllowed(e.session, kSeatUser));
}

void OfferLayout(Engine& e, bool requireFullHand) {
    GameSession& s = e.session;
    // The combination button is offered only when the user leads into an empty trick and has not
    // declared during this lead.
    if (s.Turn != TurnState::Seat2ToPlay || s.NextSlot != 1 || s.DeclaredThisLead[kSeatUser])
        return;
    if (requireFullHand && s.HandCount[kSeatUser] != 9)
        return;
    // An empty exhibit asks only whether any new combination can be formed from the hand, leaving
    // out those already declared.
    if (EvaluateCombinations(s.Hands[kSeatUser], {}, s.Declared[kSeatUser], s.Trump).result)
        setButton(e, TableButton::First, words::ExhibitCombinations, true);
}

void ExchangeTrumpSeven(Engine& e, Seat seat) {
    GameSession& s = e.session;
    enableButton(e, TableButton::First, false);
    enableButton(e, TableButton::Second, false);

    // The face-up card is the last card of the deck, at position kDeckSize.
    const HeldCard faceUp = s.deck(GameSession::kDeckSize);
    redrawTalon(e, false);
    const int position = takeIntoHand(e, seat, faceUp);
    flyCard(e, seat == kSeatUser ? faceUp.code : kCardBack, CardPlace::turnedUpCard(),
            CardPlace::handSlot(seat, seat == kSeatUser ? position : 1, s.HandCount[seat]));
    e.table.drawHand(seat, s.Hands[seat], s.HandCount[seat]);
    e.table.playSound(sounds::CardLaid, true);
    e.table.pause(500);
    if (seat == kSeatUser)
        appendKnownCard(s, faceUp.code);

    const CardCode seven = sevenOfTrumps(s.Trump);
    // takeIntoHand has just re-sorted the hand, so the seven's position is looked up again.
    int sevenAt = 0;
    for (int p = 1; p <= Hand::kPositions; ++p)
        if (s.Hands[seat].card(p) == seven)
            sevenAt = p;
    const int countWithSeven = s.HandCount[seat];
    s.Hands[seat].at(sevenAt) = HeldCard::empty();
    redrawHand(e, seat);
    flyCard(e, seven, CardPlace::handSlot(seat, sevenAt, countWithSeven),
            CardPlace::turnedUpCard());
    s.deck(GameSession::kDeckSize) = HeldCard{seven, 1, 0};
    // Records, for each seat, the trick at which it made the exchange.
    s.ExchangedAt[seat] = static_cast<std::uint8_t>(s.TrickNo);
    if (e.events)
        e.events->exchanged(seat, faceUp.code, seven);
    redrawTalon(e);
    e.table.playSound(sounds::CardLaid, true);

    // The hand size is not required here, so the combination button can be offered straight after
    // the exchange.
    OfferLayout(e, false);
}

void ExhibitCard(Engine& e, Seat seat, int position) {
    GameSession& s = e.session;
    // The card goes into the first empty exhibit slot, scanning from slot 1.
    int slot = 1;
    while (slot < GameSession::kExhibitSlots && !s.exhibit(slot).isEmpty())
        ++slot;
    const CardCode card = s.Hands[seat].card(position);
    const int countBefore = s.HandCount[seat];
    s.exhibit(slot) = card;
    s.Hands[seat].at(position) = HeldCard::empty();
    if (e.events)
        e.events->exhibited(seat, position, card);
    redrawHand(e, seat);
    flyCard(e, card, CardPlace::handSlot(seat, position, countBefore),
            CardPlace::exhibitPlace(slot));
    redrawTable(e);
    playCardSound(e);

    if (seat == kSeatUser) {
        // For the user, Declare is offered once the exhibited cards form a complete combination,
        // and Cancel until then.
        const bool complete =
            EvaluateCombinations(s.Hands[seat], s.Exhibit, s.Declared[seat], s.Trump).complete;
        setButton(e, TableButton::First, complete ? words::Declare : words::Cancel, true);
    }
}

void ScoreCombination(Engine& e, Seat seat) {
    GameSession& s = e.session;
    enableButton(e, TableButton::First, false);
    // The exhibit is classified into a combination id, which gives both the points and the bit
    // recorded in Declared.
    const int id = ClassifyExhibit(s.Exhibit, s.Trump);
    const int points = CombinationPoints(id);
    s.DealPoints[seat] += points;
    s.Declared[seat].set(id);
    s.DeclaredThisLead[seat] = true;
    // The lead at which each combination was declared is kept per trick, only for trick numbers
    // 1..kTricks.
    if (s.TrickNo >= 1 && s.TrickNo <= GameSession::kTricks)
        s.DeclaredAtLead[seat][static_cast<std::size_t>(s.TrickNo)] = static_cast<std::uint8_t>(id);
    if (e.events)
        e.events->declared(seat, id, points);
    e.table.showSay(seat, SayText{CombinationNameKey(id), {}, SayText::Colour::Violet});
    // Cards the user showed are added to the known cards.
    if (seat == kSeatUser)
        for (CardCode card : s.Exhibit)
            if (!card.isEmpty())
                appendKnownCard(s, card);

    ScoreBoardView board;
    board.combination = points;
    board.dealPoints = s.DealPoints[seat];
    e.table.drawScoreBoard(seat, board);
    e.table.playSound(sounds::Combination, true);
}

void ReturnExhibit(Engine& e, Seat seat, bool declared) {
    GameSession& s = e.session;
    setButton(e, TableButton::First, words::Ok, false);
    if (!declared && e.events)
        e.events->cancelled(seat);
    // Counts the filled slots from slot 1 and returns them last first, one card at a time.
    int last = 0;
    while (last < GameSession::kExhibitSlots && !s.exhibit(last + 1).isEmpty())
        ++last;
    for (int slot = last; slot >= 1; --slot) {
        const CardCode card = s.exhibit(slot);
        s.exhibit(slot) = EmptyCard;
        redrawTable(e);
        // The card is rebuilt from its code and the trump before it goes back into the hand.
        const int position = takeIntoHand(e, seat, HeldCard::of(card, s.Trump));
        flyCard(e, card, CardPlace::exhibitPlace(slot),
                CardPlace::handSlot(seat, position, s.HandCount[seat]));
        e.table.drawHand(seat, s.Hands[seat], s.HandCount[seat]);
        playCardSound(e);
    }
    // Leaving the layout returns the turn to the user's lead.
    if (s.Turn == TurnState::LayingOut)
        s.Turn = TurnState::Seat2ToPlay;
    // After a cancel the user may exhibit again, so the button comes back.
    if (!declared && s.Turn == TurnState::Seat2ToPlay)
        setButton(e, TableButton::First, words::ExhibitCombinations, true);
}

} // namespace varko
