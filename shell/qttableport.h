#pragma once
// The engine's port on the desktop: every call becomes a step of the presentation queue, played
// in order on the table surface, so the engine never waits and the window never blocks.

#include "presentationqueue.h"
#include "tablesurface.h"

#include <QObject>

namespace varko {

class CardVoices;
class SoundEffects;
class WordTable;
struct Options;

class QtTablePort : public QObject, public TablePort {
    Q_OBJECT
  public:
    QtTablePort(PresentationQueue& queue, TableSurface& surface, const WordTable& words,
                SoundEffects& sounds, const Options& options, QObject* parent = nullptr);

    bool mainTickRunning() const { return m_mainTick; }
    // Where spoken card names come from; none keeps right clicks silent.
    void setVoices(CardVoices* voices) { m_voices = voices; }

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

  signals:
    void leftTable();
    void messageToPeer(const QByteArray& message);
    // The deal's recording starts once its table is drawn, and ends after its last picture.
    void recordingStarted();
    void recordingFinished();

  private:
    PresentationQueue& m_queue;
    TableSurface& m_surface;
    const WordTable& m_words;
    SoundEffects& m_sounds;
    const Options& m_options;
    bool m_mainTick = false;
    CardVoices* m_voices = nullptr;
};

} // namespace varko
