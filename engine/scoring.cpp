/*
 * Closes a deal and a game and hands the result to the records. EndOfDeal adds the deal points to
 * the totals and offers either the next round or the sum-up. FinishGame turns the totals into the
 * game's net result, and LeaveFinishedGame stores it through the records port before going back to
 * the menu. A tournament game cut short takes the other path, EndTournamentGameEarly then
 * LeaveEndedTournamentGame, which stores nothing.
 */
#include "scoring.h"

#include "presentation.h"
#include "sounds.h"
#include "wordkeys.h"

#include <cstdio>

namespace varko {

void EndOfDeal(Engine& e) {
    GameSession& s = e.session;
    // The leader of the deal's last trick opens the next deal; firstLeaderOf reads NextFirstLeader
    // for every deal after the first.
    s.NextFirstLeader = s.Leader;
    s.Total[1] += s.DealPoints[1];
    s.Total[2] += s.DealPoints[2];
    if (e.events)
        e.events->dealEnded(s);

    showScoreBoards(e);
    // Equal deal points play neither sound.
    if (s.DealPoints[1] > s.DealPoints[2])
        e.table.playSound(sounds::DealLost, true);
    else if (s.DealPoints[2] > s.DealPoints[1])
        e.table.playSound(sounds::DealWon, true);

    // Margin counts from the user's side: totals 320 for seat 1 and 410 for the user give 90.
    s.Margin = s.Total[2] - s.Total[1];
    s.Turn = TurnState::DealOver;
    const GameMode mode = CurrentMode(s);

    // The game goes on while both totals stay below TargetPoints; with 501, totals 480 and 501 end
    // it.
    if (s.Total[1] < s.TargetPoints && s.Total[2] < s.TargetPoints) {
        setButton(e, TableButton::First, words::NextRound, ControlsTable(s));
        setButton(e, TableButton::Second, words::ExitToMenu, false);
    } else {
        // A networked game returns here with AwaitExit set, skipping the recording finish and the
        // LAN pause below.
        const bool networked = mode != GameMode::LocalVsComputer;
        if (networked) {
            s.AwaitExit = true;
            e.table.pause(1200);
        }
        // In a tournament only seat 1 may press the sum-up; in every other mode it is enabled.
        const bool canSum = mode != GameMode::Tournament || s.TournamentSeat == 1;
        setButton(e, TableButton::First, words::ToSumUpOfGame, canSum);
        setButton(e, TableButton::Second, words::ExitToMenu, false);
        s.Turn = TurnState::GameOver;
        if (networked)
            return;
    }
    if (e.settings.saveGifs)
        e.table.finishRecording();
    if (s.LanGame)
        e.table.pause(800);
}

void FinishGame(Engine& e) {
    GameSession& s = e.session;
    s.GameFinished = true;
    // Each total becomes the difference: 510 and 430 give Total[1] = -80 and Total[2] = 80, so the
    // user's net result is Total[2] and the two are opposites.
    const int t1 = s.Total[1], t2 = s.Total[2];
    s.Total[1] = t1 - t2;
    s.Total[2] = t2 - t1;
    s.Margin = t2 - t1;
    if (e.events)
        e.events->gameEnded(s);

    for (Seat seat : {kSeatOpponent, kSeatUser}) {
        ScoreBoardView board;
        board.dealPoints = kClearField;
        board.combination = kClearField;
        board.total = s.Total[seat];
        board.gameFinished = true;
        e.table.drawScoreBoard(seat, board);
    }
    // A net result of zero plays no sound.
    if (s.Total[2] > 0)
        e.table.playSound(sounds::GameWon, false);
    else if (s.Total[2] < 0)
        e.table.playSound(sounds::GameLost, false);

    s.AwaitExit = true;
    enableButton(e, TableButton::First, false);
    setButton(e, TableButton::Second, words::ExitToMenu, true);

    // Only tournament seat 1 reports the result: "xend", a pause, then the result message with its
    // own result first.
    if (s.Tournament) {
        if (s.TournamentSeat == 1) {
            e.table.send("xend");
            e.table.pause(1000);
            e.table.send(ResultMessage(s.Total[2], s.Total[1]));
        }
        e.table.disableChatLine();
        e.table.stopMoveClocks();
    }
}

void LeaveFinishedGame(Engine& e) {
    GameSession& s = e.session;
    e.table.restoreCaption();
    // Set before storeResult so the records receive the new stored score with the session.
    s.NewStoredScore = s.StoredScore + s.Total[2];
    e.records.storeResult(s);
    s.TableActive = false;
    e.table.returnToMenu();
    if (s.Tournament) {
        s.Tournament = false;
        e.table.openTournamentWindow();
    }
}

void EndTournamentGameEarly(Engine& e) {
    GameSession& s = e.session;
    // A call outside an active, unfinished tournament game changes nothing, so a repeated call or
    // one after FinishGame is harmless.
    if (!s.TableActive || !s.Tournament || s.GameFinished)
        return;
    s.AwaitExit = true;
    s.Turn = TurnState::GameOver;
    e.table.stopMoveClocks();
    e.table.disableChatLine();
    enableButton(e, TableButton::First, false);
    setButton(e, TableButton::Second, words::ExitToMenu, true);
}

void LeaveEndedTournamentGame(Engine& e) {
    GameSession& s = e.session;
    e.table.restoreCaption();
    s.TableActive = false;
    s.Tournament = false;
    e.table.returnToMenu();
    e.table.openTournamentWindow();
}

// ResultMessage(80, -80) gives "o   80  -80"; snprintf writes at most 15 characters into the
// 16-byte buffer, truncating anything longer.
std::string ResultMessage(int ownResult, int opponentResult) {
    char text[16];
    std::snprintf(text, sizeof text, "o%5d%5d", ownResult, opponentResult);
    return text;
}

} // namespace varko
