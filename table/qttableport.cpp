/*
 * Puts the engine's table calls into the presentation queue instead of acting at once. Most calls
 * become instant steps that call TableWidget or emit a signal. Card flights and sounds the engine
 * waits for become timed steps, and pauses go to the queue's own pause. Arguments and looked-up
 * words are captured by value when the engine calls, so each step shows that moment's state even
 * if it runs later.
 */
#include "qttableport.h"

#include "tablesounds.h"
#include "tablewidget.h"
#include "wordtable.h"

#include <QTimer>

namespace varko {

QtTablePort::QtTablePort(PresentationQueue& queue, TableWidget& table, const WordTable& words,
                         TableSounds& sounds, QObject* parent)
    : QObject(parent), m_queue(queue), m_table(table), m_words(words), m_sounds(sounds) {}

void QtTablePort::prepareTable(const TableSetup& setup) {
    m_queue.pushInstant([this, setup] { m_table.prepareTable(setup); });
}

void QtTablePort::setMenuCommands(const MenuCommands& commands) {
    m_queue.pushInstant([this, commands] { m_table.setMenuCommands(commands); });
}

void QtTablePort::setButton(TableButton button, const ButtonState& state) {
    // The caption is looked up now, when the call arrives, not when the step runs.
    const QString caption = m_words.Word(state.caption);
    m_queue.pushInstant([this, button, caption, state] {
        m_table.showButton(button, caption, state.enabled, state.visible);
    });
}

void QtTablePort::drawHand(Seat seat, const Hand& hand, int count) {
    m_queue.pushInstant([this, seat, hand, count] { m_table.showHand(seat, hand, count); });
}

void QtTablePort::drawTalon(const TalonView& talon) {
    m_queue.pushInstant([this, talon] { m_table.showTalon(talon); });
}

void QtTablePort::drawTable(const TableView& table) {
    m_queue.pushInstant([this, table] { m_table.showTable(table); });
}

void QtTablePort::flyCard(CardCode card, CardPlace from, CardPlace to) {
    m_queue.pushTimed([this, card, from, to](bool paced, PresentationQueue::Done done) {
        // The queue stays held until fly calls done.
        m_table.fly(card, from, to, paced, std::move(done));
    });
}

void QtTablePort::showSay(Seat seat, const SayText& text) {
    const QString shown = m_words.Word(text.wordKey) + QString::fromStdString(text.literal);
    // With no word key only the literal is shown; otherwise the word is followed by the literal.
    const QString plain = text.wordKey.empty() ? QString::fromStdString(text.literal) : shown;
    // Narrowed to char, which is what the widget's showSay takes.
    const char colour = static_cast<char>(text.colour);
    m_queue.pushInstant([this, seat, plain, colour] { m_table.showSay(seat, plain, colour); });
}

void QtTablePort::drawScoreBoard(Seat seat, const ScoreBoardView& board) {
    m_queue.pushInstant([this, seat, board] { m_table.showScoreBoard(seat, board); });
}

// Only the deal number is shown; the other two counts are ignored.
void QtTablePort::drawDealCounter(int dealNo, int, int) {
    m_queue.pushInstant([this, dealNo] { m_table.showDealCounter(dealNo); });
}

void QtTablePort::showChatLine(bool clear) {
    m_queue.pushInstant([this, clear] { m_table.showChat(clear); });
}

void QtTablePort::disableChatLine() {
    m_queue.pushInstant([this] { m_table.disableChat(); });
}

void QtTablePort::showWaitingForDeal() {
    const QString text = m_words.Word("ExpectationOfTheServer");
    m_queue.pushInstant([this, text] { m_table.showWaitingText(text); });
}

void QtTablePort::setMainTick(bool running) {
    // The flag changes in queue order, so mainTickRunning reports what has been shown, not the
    // engine's latest request.
    m_queue.pushInstant([this, running] { m_mainTick = running; });
}

void QtTablePort::startMoveClock(Seat seat) {
    m_queue.pushInstant([this, seat] { emit moveClockStarted(seat); });
}

void QtTablePort::stopMoveClocks() {
    m_queue.pushInstant([this] { emit moveClocksStopped(); });
}

void QtTablePort::startRecording() {
    m_queue.pushInstant([this] { emit recordingStarted(); });
}

void QtTablePort::finishRecording() {
    m_queue.pushInstant([this] { emit recordingFinished(); });
}

void QtTablePort::restoreCaption() {
    const QString title = m_words.Word("ProgramTitle");
    m_queue.pushInstant([this, title] { m_table.showCaption(title); });
}

void QtTablePort::showForecast(int seat1Total, int seat2Total) {
    // For totals 12 and -5 this gives the title, the forecast word and " 12:-5".
    const QString caption = m_words.Word("ProgramTitle") + u' ' + m_words.Word("Forecast") +
                            QStringLiteral(" %1:%2").arg(seat1Total).arg(seat2Total);
    m_queue.pushInstant([this, caption] { m_table.showCaption(caption); });
}

void QtTablePort::openTournamentWindow() {
    m_queue.pushInstant([this] { emit tournamentWindowWanted(); });
}

void QtTablePort::returnToMenu() {
    m_queue.pushInstant([this] { emit leftTable(); });
}

void QtTablePort::speakCard(CardCode card) {
    m_queue.pushInstant([this, card] { m_sounds.speakCard(card); });
}

void QtTablePort::playSound(std::string_view name, bool wait) {
    const std::string sound(name);
    // A sound nobody waits for is a plain instant step.
    if (!wait) {
        m_queue.pushInstant([this, sound] { m_sounds.playSound(sound, false); });
        return;
    }
    m_queue.pushTimed([this, sound](bool paced, PresentationQueue::Done done) {
        // playSound returns the sound's length in milliseconds, and the queue is held that long. A
        // length of zero or less, or pacing off, finishes the step at once.
        const int length = m_sounds.playSound(sound, true);
        if (!paced || length <= 0)
            done();
        else
            QTimer::singleShot(length, this, std::move(done));
    });
}

void QtTablePort::pause(int milliseconds) {
    m_queue.pushPause(milliseconds);
}

void QtTablePort::send(std::string_view message) {
    // The bytes are copied now because the view need not outlive this call.
    const QByteArray bytes(message.data(), qsizetype(message.size()));
    m_queue.pushInstant([this, bytes] { emit messageToPeer(bytes); });
}

} // namespace varko
