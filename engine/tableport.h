#pragma once
// Everything an engine action shows, plays, waits for or sends goes through this interface.
// Each call carries the data it shows, so an implementation never reads the session later.

#include "gamesession.h"

#include <string>
#include <string_view>

namespace varko {

// A start or end point of a card flight.
struct CardPlace {
    enum class Kind {
        HandSlot,     // seat's hand, position index
        TurnedUpCard, // the face-up trump card under the talon
        TalonTop,     // where drawn cards leave the talon
        TrickPlace,   // trick place index 1 (seat 1's card) or 2 (seat 2's card)
        ExhibitPlace, // exhibit place index 1..8
        SeatSide,     // off the table towards seat (a collected trick)
    };
    Kind kind = Kind::HandSlot;
    Seat seat = 0;
    int index = 0;
    // A hand slot lies where it lies in a hand of this many cards: the hand the card leaves, or
    // the hand it joins, which need not be the hand on the table while the card flies.
    int handCount = 0;

    static CardPlace handSlot(Seat s, int position, int count) {
        return {Kind::HandSlot, s, position, count};
    }
    static CardPlace turnedUpCard() { return {Kind::TurnedUpCard, 0, 0}; }
    static CardPlace talonTop() { return {Kind::TalonTop, 0, 0}; }
    static CardPlace trickPlace(int k) { return {Kind::TrickPlace, 0, k}; }
    static CardPlace exhibitPlace(int k) { return {Kind::ExhibitPlace, 0, k}; }
    static CardPlace seatSide(Seat s) { return {Kind::SeatSide, s, 0}; }
    friend bool operator==(const CardPlace&, const CardPlace&) = default;
};

enum class TableButton { First, Second };

// What the talon shows: the cards left (the face-up card included) and that card.
struct TalonView {
    int remaining = 0;
    CardCode faceUp = EmptyCard;
    char trump = cp1251::kNoCard;
};

// The table centre: the two trick places and the exhibit places.
struct TableView {
    std::array<CardCode, 2> trick{};
    std::array<CardCode, GameSession::kExhibitSlots> exhibit{};
};

// The text of a name plate: Word(wordKey) followed by literal.
struct SayText {
    enum class Colour : char {
        Blue = 'b',
        Green = 'g',
        Red = 'r',
        Yellow = 'y',
        Violet = 'o',
    };
    std::string_view wordKey;
    std::string literal;
    Colour colour = Colour::Yellow;
};

// A field of a score board is either a number, cleared, or left as it is.
inline constexpr int kClearField = -1000000;
inline constexpr int kKeepField = -2000000;

struct ScoreBoardView {
    enum class TurnMark { Keep, Show, Clear };
    TurnMark turnMark = TurnMark::Keep;
    bool drawPlate = false;
    int dealPoints = kKeepField;
    int total = kKeepField;
    int combination = kKeepField;
    bool gameFinished = false; // totals are drawn in the final colour
};

struct TableSetup {
    bool recordingBackground = false; // plain background while deals are recorded
    bool tournamentClocks = false;    // show and reset the two move clocks
};

struct MenuCommands {
    bool exitToMenu = false;
    bool generalScore = false;
    bool changeName = false;
};

class TablePort {
  public:
    virtual ~TablePort() = default;

    virtual void prepareTable(const TableSetup& setup) = 0;
    virtual void setMenuCommands(const MenuCommands& commands) = 0;
    virtual void setButton(TableButton button, const ButtonState& state) = 0;
    virtual void drawHand(Seat seat, const Hand& hand, int count) = 0;
    virtual void drawTalon(const TalonView& talon) = 0;
    virtual void drawTable(const TableView& table) = 0;
    virtual void flyCard(CardCode card, CardPlace from, CardPlace to) = 0;
    virtual void showSay(Seat seat, const SayText& text) = 0;
    virtual void drawScoreBoard(Seat seat, const ScoreBoardView& board) = 0;
    virtual void drawDealCounter(int dealNo, int kon, int gamesInCycle) = 0;
    virtual void showChatLine(bool clear) = 0;
    virtual void disableChatLine() = 0;
    virtual void showWaitingForDeal() = 0;
    virtual void setMainTick(bool running) = 0;
    virtual void startMoveClock(Seat seat) = 0;
    virtual void stopMoveClocks() = 0;
    virtual void startRecording() = 0;
    virtual void finishRecording() = 0;
    virtual void restoreCaption() = 0;
    virtual void showForecast(int seat1Total, int seat2Total) = 0;
    virtual void openTournamentWindow() = 0;
    virtual void returnToMenu() = 0;
    virtual void speakCard(CardCode card) = 0;

    virtual void playSound(std::string_view name, bool wait) = 0;
    virtual void pause(int milliseconds) = 0;
    // A game message to the peer or the tournament server, as code-page-1251 bytes.
    virtual void send(std::string_view message) = 0;
};

} // namespace varko
