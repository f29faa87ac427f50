#pragma once
// A table that only writes down what it is asked to show, play and send: used by tests and by
// the headless tools, so that whole games run in microseconds.

#include "recordsport.h"
#include "tableport.h"

#include <string>
#include <vector>

namespace varko {

class RecordingTable : public TablePort {
  public:
    // One line per call, e.g. "sound WHodsDo wait", "fly 7h hand2.3>trick2", "send hh30".
    std::vector<std::string> log;
    std::vector<std::string> sent;
    int pausedMilliseconds = 0;

    void clear();
    // Number of log lines that begin with the prefix.
    int count(std::string_view prefix) const;
    bool contains(std::string_view line) const;

    void prepareTable(const TableSetup& setup) override;
    void setMenuCommands(const MenuCommands& commands) override;
    void setButton(TableButton button, const ButtonState& state) override;
    void drawHand(Seat seat, const Hand& hand, int count) override;
    void drawTalon(const TalonView& talon) override;
    void drawTable(const TableView& table) override;
    void flyCard(CardCode card, CardPlace from, CardPlace to) override;
    void showSay(Seat seat, const SayText& text) override;
    void drawScoreBoard(Seat seat, const ScoreBoardView& board) override;
    void drawDealCounter(int dealNo, int kon, int gamesInCycle) override;
    void showChatLine(bool clear) override;
    void disableChatLine() override;
    void showWaitingForDeal() override;
    void setMainTick(bool running) override;
    void startMoveClock(Seat seat) override;
    void stopMoveClocks() override;
    void startRecording() override;
    void finishRecording() override;
    void restoreCaption() override;
    void showForecast(int seat1Total, int seat2Total) override;
    void openTournamentWindow() override;
    void returnToMenu() override;
    void speakCard(CardCode card) override;
    void playSound(std::string_view name, bool wait) override;
    void pause(int milliseconds) override;
    void send(std::string_view message) override;

  protected:
    virtual void write(std::string line);
};

// A table that shows nothing: for headless runs where nobody looks.
class SilentTable : public TablePort {
  public:
    void prepareTable(const TableSetup&) override {}
    void setMenuCommands(const MenuCommands&) override {}
    void setButton(TableButton, const ButtonState&) override {}
    void drawHand(Seat, const Hand&, int) override {}
    void drawTalon(const TalonView&) override {}
    void drawTable(const TableView&) override {}
    void flyCard(CardCode, CardPlace, CardPlace) override {}
    void showSay(Seat, const SayText&) override {}
    void drawScoreBoard(Seat, const ScoreBoardView&) override {}
    void drawDealCounter(int, int, int) override {}
    void showChatLine(bool) override {}
    void disableChatLine() override {}
    void showWaitingForDeal() override {}
    void setMainTick(bool) override {}
    void startMoveClock(Seat) override {}
    void stopMoveClocks() override {}
    void startRecording() override {}
    void finishRecording() override {}
    void restoreCaption() override {}
    void showForecast(int, int) override {}
    void openTournamentWindow() override {}
    void returnToMenu() override {}
    void speakCard(CardCode) override {}
    void playSound(std::string_view, bool) override {}
    void pause(int) override {}
    void send(std::string_view) override {}
};

// Records that hand out a fixed player record and keep the stored results.
class RecordingRecords : public RecordsPort {
  public:
    PlayerRecord record;
    std::vector<GameSession> stored;

    PlayerRecord loadPlayer(GameSlot, bool) override { return record; }
    void storeResult(const GameSession& finished) override { stored.push_back(finished); }
};

std::string describePlace(CardPlace place);

} // namespace varko
