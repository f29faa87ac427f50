/*
 * Puts a deal on the table. StartGame copies the setup into the session and calls StartDeal for a
 * new game, which resets the session, loads the player record and numbers the deal. For a game
 * against the computer or as LAN host, StartDeal also shuffles and deals nine cards to each seat,
 * and the host sends the deal to its peer. It then picks the first leader, resets the deal state
 * and draws boards and buttons. Unless a LAN client still waits for its first deal, it then draws
 * the hands and talon, plays the shuffle sound and restarts the tournament clock.
 */
#include "startdeal.h"

#include "actions.h"
#include "dealmessage.h"
#include "presentation.h"
#include "sounds.h"
#include "tourclock.h"
#include "wordkeys.h"

#include <utility>

namespace varko {

namespace {

// A new player starts at game 1 with nothing stored. An online account uses the record only when
// it carries a game counter. Other slots continue from the record, so gameCounter 12 makes Kon 13.
void loadPlayerRecord(Engine& e) {
    GameSession& s = e.session;
    const PlayerRecord record = e.records.loadPlayer(s.Slot, s.LanGame);
    if (!record.name.empty())
        s.Name[kSeatUser] = record.name;
    switch (s.Slot) {
    case GameSlot::NewPlayer:
        s.Kon = 1;
        s.StoredScore = 0;
        s.StoredRating = 0;
        break;
    case GameSlot::OnlineAccount:
        s.Kon = record.hasGameCounter ? record.gameCounter + 1 : 1;
        s.StoredScore = record.hasGameCounter ? record.score : 0;
        s.StoredRating = record.hasGameCounter ? record.rating : 0;
        break;
    default: // profiles 1..5 and the tournament record
        s.Kon = record.gameCounter + 1;
        s.StoredScore = record.score;
        s.StoredRating = record.rating;
        break;
    }
}

// Only the first deal of a game is decided by mode; later deals take NextFirstLeader, which
// EndOfDeal sets. Against the computer the user opens odd games: Kon 3 gives kSeatUser, Kon 4 the
// opponent.
Seat firstLeaderOf(const GameSession& s) {
    if (s.DealNo != 1)
        return s.NextFirstLeader;
    switch (CurrentMode(s)) {
    case GameMode::LocalVsComputer:
        return s.Kon % 2 != 0 ? kSeatUser : kSeatOpponent;
    case GameMode::LanHost:
        return kSeatUser;
    case GameMode::LanClient:
        return kSeatOpponent;
    case GameMode::Tournament:
        return s.TournamentSeat == 1 ? kSeatUser : kSeatOpponent;
    }
    return kSeatUser;
}

// Both boards from their picture: the first leader's turn mark, the totals, no deal points yet,
// and nothing left in the combination field from the last deal.
void showFreshScoreBoards(Engine& e) {
    const GameSession& s = e.session;
    for (Seat seat : {kSeatOpponent, kSeatUser}) {
        ScoreBoardView board;
        board.turnMark = seat == s.FirstLeader ? ScoreBoardView::TurnMark::Show
                                               : ScoreBoardView::TurnMark::Clear;
        board.drawPlate = true;
        board.dealPoints = s.DealPoints[seat];
        board.total = s.Total[seat];
        board.combination = kClearField;
        board.gameFinished = s.GameFinished;
        e.table.drawScoreBoard(seat, board);
    }
}

} // namespace

void ShuffleDeck(GameSession& s, RandomSource& random) {
    // Rejection sampling: each entry redraws until it gets a card number not drawn yet, so every
    // card appears once; n is 1-based, selecting pack()[n - 1], and drawn[0] stays unused.
    bool drawn[33]{};
    for (int entry = 1; entry <= GameSession::kDeckSize; ++entry) {
        int n = 0;
        do
            n = random.uniform(GameSession::kDeckSize);
        while (drawn[n]);
        drawn[n] = true;
        s.deck(entry).code = pack()[n - 1];
    }
    // The last deck entry decides the trump suit, and every card is rebuilt with HeldCard::of for
    // it.
    const char trump = s.deck(GameSession::kDeckSize).code.suit;
    for (HeldCard& c : s.Deck)
        c = HeldCard::of(c.code, trump);
}

void StartDeal(Engine& e, DealKind kind) {
    GameSession& s = e.session;
    const GameMode mode = CurrentMode(s);
    const bool newGame = kind == DealKind::NewGame;

    // Outside a tournament the seat is cleared, so every TournamentSeat == 1 test below fails.
    if (!s.Tournament)
        s.TournamentSeat = 0;
    e.table.prepareTable(TableSetup{e.settings.saveGifs, mode == GameMode::Tournament});
    e.table.setMenuCommands(
        MenuCommands{true, true, !networkGame(s) && !e.settings.onlineAccountLoggedIn});

    setButton(e, TableButton::Second, words::ExitToMenu, false);
    e.table.drawTalon(TalonView{0, EmptyCard, cp1251::kNoCard});

    if (newGame) {
        ResetForNewGame(s);
        loadPlayerRecord(e);
        if (mode == GameMode::LanClient)
            s.ClientAwaitingFirstDeal = true;
    }

    // A client counts the deal it waited for at the start of the game once, when the game began.
    const bool awaitedDealArrived = !newGame && s.ClientAwaitingFirstDeal;
    // On a client, the NewGame call counts the deal and sets the waiting flag; the next call, when
    // the dealt cards arrive, neither counts again nor keeps the flag.
    if (!awaitedDealArrived)
        ++s.DealNo;
    if (awaitedDealArrived)
        s.ClientAwaitingFirstDeal = false;
    // The counter shows the new deal's number while the cards are shuffled, not only afterwards.
    e.table.drawDealCounter(s.DealNo, s.Kon, mode == GameMode::Tournament ? 1 : 20);

    if (networkGame(s))
        e.table.showChatLine(s.DealNo == 1);
    if (mode == GameMode::LocalVsComputer)
        s.Name[kSeatOpponent] = "PC";

    // Only the computer game and the LAN host deal here: seat 1 gets deck entries 1..9 and the
    // user entries 10..18.
    if (mode == GameMode::LocalVsComputer || mode == GameMode::LanHost) {
        s.Hands[kSeatOpponent] = Hand{};
        s.Hands[kSeatUser] = Hand{};
        ShuffleDeck(s, e.random);
        for (int i = 1; i <= 9; ++i) {
            s.Hands[kSeatOpponent].at(i) = s.deck(i);
            s.Hands[kSeatUser].at(i) = s.deck(9 + i);
        }
        s.HandCount[kSeatOpponent] = 9;
        s.HandCount[kSeatUser] = 9;
    }
    // Sent after dealing, so the message is encoded from the freshly dealt session.
    if (mode == GameMode::LanHost)
        e.table.send(EncodeDealMessage(s));

    s.FirstLeader = firstLeaderOf(s);
    // Seat 1 leading gives Seat1ToPlay, the user leading Seat2ToPlay.
    s.Turn = s.FirstLeader == kSeatOpponent ? TurnState::Seat1ToPlay : TurnState::Seat2ToPlay;
    s.Leader = s.FirstLeader;
    s.TrickLeader = s.FirstLeader;
    ResetForDeal(s);

    showFreshScoreBoards(e);
    s.TableActive = true;

    // Only the dealing side, or tournament seat 1, may press Begin.
    const bool canBegin = mode == GameMode::LocalVsComputer || mode == GameMode::LanHost ||
                          (mode == GameMode::Tournament && s.TournamentSeat == 1);
    setButton(e, TableButton::First, words::ToBegin, canBegin);
    // Both buttons are made visible and sent to the table directly, after setButton has set the
    // first one's caption and enabled state.
    s.Buttons[0].visible = s.Buttons[1].visible = true;
    e.table.setButton(TableButton::First, s.Buttons[0]);
    e.table.setButton(TableButton::Second, s.Buttons[1]);

    // A client still waiting stops before trump, hands, sounds and clocks; its next StartDeal call
    // draws them.
    if (mode == GameMode::LanClient && s.ClientAwaitingFirstDeal) {
        e.table.showWaitingForDeal();
        return;
    }

    s.Margin = s.Total[kSeatUser] - s.Total[kSeatOpponent];
    // Read from the last deck entry, the same card ShuffleDeck takes the trump suit from.
    s.Trump = s.deck(GameSession::kDeckSize).code.suit;
    redrawHand(e, kSeatOpponent);
    redrawHand(e, kSeatUser);
    redrawTalon(e);
    showNames(e);
    if (e.events)
        e.events->dealStarted(s);
    e.table.playSound(sounds::Shuffle, true);
    e.table.setMainTick(false);
    // Does nothing outside a tournament; in one, it starts the clock of the side that is seat 1.
    SwitchMoveClock(e, ClockEvent::Deal);
    if (e.settings.saveGifs)
        e.table.startRecording();
}

void StartGame(Engine& e, GameSetup setup) {
    GameSession& s = e.session;
    s.Slot = setup.slot;
    s.LanGame = setup.lanGame;
    s.Tournament = false;
    s.Name[kSeatUser] = std::move(setup.ownName);
    if (setup.lanGame) {
        s.LanRole = setup.lanRole;
        s.Name[kSeatOpponent] = std::move(setup.peerName);
    }
    s.ChangeTrumpSeven = setup.changeTrumpSeven;
    s.OvertrumpRequired = setup.overtrumpRequired;
    s.TargetPoints = setup.targetPoints;
    StartDeal(e, DealKind::NewGame);
}

} // namespace varko
