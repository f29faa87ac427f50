/*
 * Turns each GameEvents callback into one line of JSON. Every writer builds the object's text
 * without its closing brace and hands it to line, which adds the brace and a newline, so each
 * event is exactly one line. Cards are written through CardUtf8, which converts each byte of the
 * card code from code page 1251 to UTF-8. gameStarted stores the game number, and dealStarted
 * repeats it in every deal line.
 */
#include "jsonlineslog.h"

namespace varko::selfplay {

namespace {

// Code page 1251 places the Cyrillic capitals and small letters А..я at 0xC0..0xFF in Unicode
// order from U+0410, which covers every letter a card code uses.
void appendCp1251(std::string& out, char c) {
    // Bytes below 0xC0 are copied unchanged, as are the ASCII digits.
    const auto byte = static_cast<unsigned char>(c);
    if (byte < 0xC0) {
        out += c;
        return;
    }
    // Example: byte 0xF7 gives code 0x410 + 0x37 = 0x447, written as 0xD1 (0xC0 | 0x11) and 0x87
    // (0x80 | 0x07).
    const unsigned code = 0x410 + (byte - 0xC0);
    out += static_cast<char>(0xC0 | (code >> 6));
    out += static_cast<char>(0x80 | (code & 0x3F));
}

std::string quoted(CardCode card) {
    return '"' + CardUtf8(card) + '"';
}

std::string field(const char* name, int value) {
    return std::string(",\"") + name + "\":" + std::to_string(value);
}

// Opens the object with its event name and seat, e.g. ("cancel", 2) finished by line gives
// {"ev":"cancel","seat":2}.
std::string seatEvent(const char* ev, Seat seat) {
    return std::string("{\"ev\":\"") + ev + "\"" + field("seat", seat);
}

// Puts a comma before every element but the first, so a count of 0 gives "[]".
template <typename Each> std::string array(int count, Each each) {
    std::string out = "[";
    for (int i = 0; i < count; ++i)
        out += (i ? "," : "") + each(i);
    return out + "]";
}

std::string pair(int a, int b) {
    return "[" + std::to_string(a) + "," + std::to_string(b) + "]";
}

} // namespace

std::string CardUtf8(CardCode card) {
    std::string out;
    appendCp1251(out, card.rank);
    appendCp1251(out, card.suit);
    return out;
}

// Every caller leaves its object open, and the closing brace is added only here.
void JsonLinesLog::line(const std::string& text) {
    m_out << text << "}\n";
}

void JsonLinesLog::gameStarted(int game, std::uint64_t seed, int target, bool change7,
                               bool overtrump) {
    m_game = game;
    // The two rule flags are written as JSON true and false literals, not as numbers.
    line("{\"ev\":\"game\"" + field("game", game) + ",\"seed\":" + std::to_string(seed) +
         field("target", target) + ",\"change7\":" + (change7 ? "true" : "false") +
         ",\"overtrump\":" + (overtrump ? "true" : "false"));
}

void JsonLinesLog::dealStarted(const GameSession& s) {
    const int n = GameSession::kDeckSize;
    // Writes all kDeckSize cards in deck order as three parallel arrays (code, rank, points),
    // followed by the first leader.
    line("{\"ev\":\"deal\"" + field("game", m_game) + field("deal", s.DealNo) +
         ",\"deck\":" + array(n, [&](int i) { return quoted(s.Deck[i].code); }) +
         ",\"rank\":" + array(n, [&](int i) { return std::to_string(s.Deck[i].rank); }) +
         ",\"points\":" + array(n, [&](int i) { return std::to_string(s.Deck[i].points); }) +
         field("first", s.FirstLeader));
}

void JsonLinesLog::exchanged(Seat seat, CardCode took, CardCode gave) {
    line(seatEvent("exchange", seat) + ",\"took\":" + quoted(took) + ",\"gave\":" + quoted(gave));
}

void JsonLinesLog::exhibited(Seat seat, int position, CardCode card) {
    line(seatEvent("exhibit", seat) + field("pos", position) + ",\"card\":" + quoted(card));
}

void JsonLinesLog::declared(Seat seat, int combinationId, int points) {
    line(seatEvent("declare", seat) + field("id", combinationId) + field("points", points));
}

void JsonLinesLog::cancelled(Seat seat) {
    line(seatEvent("cancel", seat));
}

void JsonLinesLog::played(Seat seat, int position, CardCode card) {
    line(seatEvent("play", seat) + field("pos", position) + ",\"card\":" + quoted(card));
}

void JsonLinesLog::trickResolved(int trickNo, CardCode led, CardCode answer, Seat leader,
                                 Seat winner, int points) {
    line("{\"ev\":\"trick\"" + field("no", trickNo) + ",\"cards\":[" + quoted(led) + "," +
         quoted(answer) + "]" + field("leader", leader) + field("winner", winner) +
         field("points", points));
}

void JsonLinesLog::drew(Seat seat, CardCode card) {
    line(seatEvent("draw", seat) + ",\"card\":" + quoted(card));
}

void JsonLinesLog::dealEnded(const GameSession& s) {
    // Index 1 is seat 1 and index 2 is seat 2, and index 0 is never written.
    line("{\"ev\":\"dealend\",\"deal_points\":" + pair(s.DealPoints[1], s.DealPoints[2]) +
         ",\"totals\":" + pair(s.Total[1], s.Total[2]));
}

void JsonLinesLog::gameEnded(const GameSession& s) {
    line("{\"ev\":\"gameend\",\"result\":" + pair(s.Total[1], s.Total[2]));
}

} // namespace varko::selfplay
