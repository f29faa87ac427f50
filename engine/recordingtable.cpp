/*
 * A table port that writes one text line per call to its log, and keeps sent messages in a
 * separate list, so tests can check what the engine showed and sent. Each method formats its
 * arguments into a short fixed pattern: cards by describe, places by describePlace, flags as on or
 * off, and score fields as = for keep and _ for clear. pause also adds up the total time waited.
 * count and contains search the log by prefix or by whole line, and clear empties it between
 * steps.
 */
#include "recordingtable.h"

#include <algorithm>

namespace varko {

namespace {
std::string cards(const Hand& hand, int count) {
    std::string out;
    // Cards are joined with single spaces from position 1 to count, so three cards give "a b c"
    // with no space at either end.
    for (int p = 1; p <= count; ++p)
        out += (p > 1 ? " " : "") + describe(hand.card(p));
    return out;
}

std::string flag(bool on) {
    return on ? "on" : "off";
}

std::string field(int value) {
    // The keep and clear markers are tested before the number, so they never print as their raw
    // integer values.
    if (value == kKeepField)
        return "=";
    if (value == kClearField)
        return "_";
    return std::to_string(value);
}
} // namespace

std::string describePlace(CardPlace place) {
    switch (place.kind) {
    case CardPlace::Kind::HandSlot:
        // Hand places read like hand2.5: the seat first, then the index.
        return "hand" + std::to_string(place.seat) + "." + std::to_string(place.index);
    case CardPlace::Kind::TurnedUpCard:
        return "turnedup";
    case CardPlace::Kind::TalonTop:
        return "talon";
    case CardPlace::Kind::TrickPlace:
        return "trick" + std::to_string(place.index);
    case CardPlace::Kind::ExhibitPlace:
        return "exhibit" + std::to_string(place.index);
    case CardPlace::Kind::SeatSide:
        return "side" + std::to_string(place.seat);
    }
    return "?";
}

// The log, the sent messages and the pause total are reset together, so later counts cover only
// the calls made after this.
void RecordingTable::clear() {
    log.clear();
    sent.clear();
    pausedMilliseconds = 0;
}

int RecordingTable::count(std::string_view prefix) const {
    // A line matches when it starts with the prefix; an empty prefix matches every line. For
    // example, count("board") counts both board1 and board2 lines.
    return static_cast<int>(std::count_if(log.begin(), log.end(), [&](const std::string& l) {
        return std::string_view(l).substr(0, prefix.size()) == prefix;
    }));
}

bool RecordingTable::contains(std::string_view line) const {
    return std::find(log.begin(), log.end(), line) != log.end();
}

void RecordingTable::write(std::string line) {
    log.push_back(std::move(line));
}

void RecordingTable::prepareTable(const TableSetup& setup) {
    write("prepare gif=" + flag(setup.recordingBackground) +
          " clocks=" + flag(setup.tournamentClocks));
}
void RecordingTable::setMenuCommands(const MenuCommands& c) {
    write("menu exit=" + flag(c.exitToMenu) + " score=" + flag(c.generalScore) +
          " name=" + flag(c.changeName));
}
void RecordingTable::setButton(TableButton button, const ButtonState& state) {
    write(std::string(button == TableButton::First ? "button1 " : "button2 ") +
          std::string(state.caption) + " " + flag(state.enabled));
}
void RecordingTable::drawHand(Seat seat, const Hand& hand, int count) {
    write("hand" + std::to_string(seat) + " " + cards(hand, count));
}
void RecordingTable::drawTalon(const TalonView& t) {
    write("talon " + std::to_string(t.remaining) + " " + describe(t.faceUp));
}
void RecordingTable::drawTable(const TableView& t) {
    // The line holds the two trick places, then a bar, then only the nonempty exhibit cards.
    std::string line = "table " + describe(t.trick[0]) + " " + describe(t.trick[1]) + " |";
    for (CardCode c : t.exhibit)
        if (!c.isEmpty())
            line += " " + describe(c);
    write(line);
}
void RecordingTable::flyCard(CardCode card, CardPlace from, CardPlace to) {
    // A code equal to kCardBack is logged as "back", so a face-down flight is recorded without a
    // card name.
    write("fly " + (card == CardCode{'0', '0'} ? std::string("back") : describe(card)) + " " +
          describePlace(from) + ">" + describePlace(to));
}
void RecordingTable::showSay(Seat seat, const SayText& text) {
    // The word key and the literal are joined with no separator between them.
    write("say" + std::to_string(seat) + " " + std::string(text.wordKey) + text.literal);
}
void RecordingTable::drawScoreBoard(Seat seat, const ScoreBoardView& b) {
    // Show and Clear print as hand and nohand; any other mark prints as =.
    std::string mark = b.turnMark == ScoreBoardView::TurnMark::Show    ? "hand"
                       : b.turnMark == ScoreBoardView::TurnMark::Clear ? "nohand"
                                                                       : "=";
    // For example, a board left unchanged except for its deal points logs as "board2 = deal=40
    // total== comb==".
    write("board" + std::to_string(seat) + (b.drawPlate ? " plate " : " ") + mark +
          " deal=" + field(b.dealPoints) + " total=" + field(b.total) +
          " comb=" + field(b.combination) + (b.gameFinished ? " final" : ""));
}
void RecordingTable::drawDealCounter(int dealNo, int kon, int gamesInCycle) {
    write("counter " + std::to_string(dealNo) + " game " + std::to_string(kon) + "/" +
          std::to_string(gamesInCycle));
}
void RecordingTable::showChatLine(bool clear) {
    write(clear ? "chat clear" : "chat");
}
void RecordingTable::disableChatLine() {
    write("chat off");
}
void RecordingTable::showWaitingForDeal() {
    write("waiting");
}
void RecordingTable::setMainTick(bool running) {
    write("tick " + flag(running));
}
void RecordingTable::startMoveClock(Seat seat) {
    write("clock " + std::to_string(seat));
}
void RecordingTable::stopMoveClocks() {
    write("clocks stop");
}
void RecordingTable::startRecording() {
    write("gif start");
}
void RecordingTable::finishRecording() {
    write("gif finish");
}
void RecordingTable::restoreCaption() {
    write("caption");
}
void RecordingTable::showForecast(int seat1Total, int seat2Total) {
    write("forecast " + std::to_string(seat1Total) + ":" + std::to_string(seat2Total));
}
void RecordingTable::openTournamentWindow() {
    write("tournament window");
}
void RecordingTable::returnToMenu() {
    write("menu screen");
}
void RecordingTable::speakCard(CardCode card) {
    write("speak " + describe(card));
}
void RecordingTable::playSound(std::string_view name, bool wait) {
    write("sound " + std::string(name) + (wait ? " wait" : ""));
}
void RecordingTable::pause(int milliseconds) {
    // Pauses are summed as well as logged, so a test can check the total waiting time without
    // parsing lines.
    pausedMilliseconds += milliseconds;
    write("pause " + std::to_string(milliseconds));
}
void RecordingTable::send(std::string_view message) {
    // Messages go to sent in the order they are sent, as well as to the log.
    sent.emplace_back(message);
    write("send " + std::string(message));
}

} // namespace varko
