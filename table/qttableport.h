#pragma once
// The engine's port on the desktop: every call becomes a step of the presentation queue, played
// in order on the table widget, so the engine never waits and the window never blocks.

#include "presentationqueue.h"
#include "tableport.h"

#include <QObject>

namespace varko {

class TableSounds;
class TableWidget;
class WordTable;

class QtTablePort : public QObject, public TablePort {
    Q_OBJECT
  public:
    QtTablePort(PresentationQueue& queue, TableWidget& table, const WordTable& words,
                TableSounds& sounds, QObject* parent = nullptr);

    bool mainTickRunning() const { return m_mainTick; }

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
    // The move clocks of tournament play: whoever runs the clock hears it by signals.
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

  signals:
    void leftTable();
    void messageToPeer(const QByteArray& message);
    // The deal's recording starts once its table is drawn, and ends after its last picture.
    void recordingStarted();
    void recordingFinished();
    // Tournament play: a seat's clock restarts at full time, both stop, the lobby opens again.
    void moveClockStarted(varko::Seat seat);
    void moveClocksStopped();
    void tournamentWindowWanted();

  private:
    PresentationQueue& m_queue;
    TableWidget& m_table;
    const WordTable& m_words;
    TableSounds& m_sounds;
    bool m_mainTick = false;
};

} // namespace varko
