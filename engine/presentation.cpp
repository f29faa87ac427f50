/*
 * Small helpers that show the session through the table port and keep the session's button states
 * and known-card list in step with what is shown. The drawing helpers read the session and hand a
 * view to the table. The button helpers write the session's ButtonState before telling the table,
 * so the session holds what is on screen. The known-card list records the user's cards that the
 * computer has seen.
 */
#include "presentation.h"

#include "sounds.h"

namespace varko {

void redrawHand(Engine& e, Seat seat) {
    GameSession& s = e.session;
    // Sorting first keeps HandCount equal to the cards actually held, which the drawing and the
    // position 1..9 hand queries both depend on.
    s.HandCount[seat] = SortHand(s.Hands[seat], s.Trump);
    e.table.drawHand(seat, s.Hands[seat], s.HandCount[seat]);
}

void redrawTalon(Engine& e, bool withFaceUpCard) {
    const GameSession& s = e.session;
    TalonView view;
    view.remaining = s.talonRemaining();
    // The face-up card is hidden once the talon is empty, because by then entry 32 itself has been
    // drawn.
    view.faceUp = withFaceUpCard && view.remaining > 0 ? s.faceUpCard() : EmptyCard;
    view.trump = s.Trump;
    e.table.drawTalon(view);
}

TableView tableViewOf(const GameSession& s) {
    TableView view;
    // Trick place 1 shows seat 1's card, whichever slot it was played to.
    const int seat1Slot = s.Leader == kSeatOpponent ? 1 : 2;
    view.trick[0] = s.trickSlot(seat1Slot).code;
    view.trick[1] = s.trickSlot(3 - seat1Slot).code;
    view.exhibit = s.Exhibit;
    return view;
}

void redrawTable(Engine& e) {
    e.table.drawTable(tableViewOf(e.session));
}

void setButton(Engine& e, TableButton button, std::string_view caption, bool enabled) {
    // The session's copy changes before the table is told, so a later enableButton keeps this
    // caption.
    ButtonState& b = e.session.Buttons[static_cast<int>(button)];
    b.caption = caption;
    b.enabled = enabled;
    e.table.setButton(button, b);
}

void enableButton(Engine& e, TableButton button, bool enabled) {
    ButtonState& b = e.session.Buttons[static_cast<int>(button)];
    b.enabled = enabled;
    e.table.setButton(button, b);
}

void showNames(Engine& e) {
    for (Seat seat : {kSeatOpponent, kSeatUser})
        e.table.showSay(seat, SayText{{}, e.session.Name[seat], SayText::Colour::Yellow});
}

void showScoreBoards(Engine& e) {
    const GameSession& s = e.session;
    for (Seat seat : {kSeatOpponent, kSeatUser}) {
        ScoreBoardView board;
        board.dealPoints = s.DealPoints[seat];
        board.total = s.Total[seat];
        board.gameFinished = s.GameFinished;
        e.table.drawScoreBoard(seat, board);
    }
}

void showTurnMarks(Engine& e) {
    const GameSession& s = e.session;
    // With no seat to play, the first leader gets the mark before "To Begin"; in any other case
    // toMove stays 0 and both marks are cleared.
    Seat toMove = 0;
    if (s.Turn == TurnState::Seat1ToPlay)
        toMove = kSeatOpponent;
    else if (s.Turn == TurnState::Seat2ToPlay)
        toMove = kSeatUser;
    else if (s.DealStarted == 1)
        toMove = s.FirstLeader;
    for (Seat seat : {kSeatOpponent, kSeatUser}) {
        ScoreBoardView board;
        board.turnMark =
            seat == toMove ? ScoreBoardView::TurnMark::Show : ScoreBoardView::TurnMark::Clear;
        e.table.drawScoreBoard(seat, board);
    }
}

void playCardSound(Engine& e) {
    if (e.settings.soundOn)
        e.table.playSound(sounds::CardLaid, true);
    else
        e.table.pause(50);
}

void flyCard(Engine& e, CardCode card, CardPlace from, CardPlace to) {
    if (e.settings.cardFlight)
        e.table.flyCard(card, from, to);
}

bool networkGame(const GameSession& s) {
    return s.LanGame || s.Tournament;
}

void sendMove(Engine& e, std::string_view message) {
    if (networkGame(e.session))
        e.table.send(message);
}

namespace {
// Only the first nine entries count as already known, so a card further down the list can be
// appended again.
bool amongFirstNineKnown(const GameSession& s, CardCode card) {
    for (int i = 1; i <= 9; ++i)
        if (s.known(i) == card)
            return true;
    return false;
}
} // namespace

void appendKnownCard(GameSession& s, CardCode card) {
    // Appending stops once all 64 entries are used, and a card already among the first nine is not
    // added twice.
    if (amongFirstNineKnown(s, card) || s.KnownNext > GameSession::kKnownCards)
        return;
    s.known(s.KnownNext) = card;
    ++s.KnownNext;
}

void forgetKnownCard(GameSession& s, CardCode card) {
    if (!amongFirstNineKnown(s, card))
        return;
    // The first match among entries 1..14 is removed by moving each entry up to 15 one place
    // forward.
    for (int i = 1; i <= 14; ++i)
        if (s.known(i) == card) {
            for (int j = i; j < 15; ++j)
                s.known(j) = s.known(j + 1);
            return;
        }
}

} // namespace varko
