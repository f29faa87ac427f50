/*
 * Answers the lobby's tournament requests and owns the ten tables. listen creates and opens the
 * tables on consecutive ports, frees stale seats, and then stores the host, table set and base
 * port that the replies use. handleRequest acts on the first field name it recognizes and returns
 * a text reply: rows led by '$' with blank-separated tokens, ended by '*' where there are several,
 * and closed by a newline; otherwise "no", "ok" or "is". Seats, figures and rankings come from the
 * store under the table set, and the tables are told when a seat is taken or released.
 */
#include "tournamentservice.h"

#include "tournamentlog.h"
#include "tournamenttable.h"

#include <optional>

namespace varko {

namespace {

using Fields = QList<QPair<QByteArray, QByteArray>>;

// This game's number in the tournament requests.
const QByteArray kGame = "83";
// The longest nick accepted for rating lookups and for taking a seat.
constexpr int kMaxNick = 32;
// The default cut for texts placed in replies.
constexpr int kMaxText = 40;

// The value of the first field with that name. An absent field gives nullopt, which is different
// from a present empty value.
std::optional<QByteArray> field(const Fields& fields, const QByteArray& name) {
    for (const auto& [key, value] : fields)
        if (key == name)
            return value;
    return std::nullopt;
}

// Replies are tokens separated by blanks and rows ended by '*' after a '$': a text may carry
// none of those, nor be empty.
QByteArray token(const QByteArray& text, int maxLength = kMaxText) {
    // For example, "New York" becomes "New_York". An empty text becomes "X", so every row keeps
    // its token count.
    QByteArray out = text.left(maxLength);
    for (char& c : out)
        if (static_cast<unsigned char>(c) <= ' ' || c == '$' || c == '*' || c == 0x7f)
            c = '_';
    return out.isEmpty() ? QByteArray("X") : out;
}

QByteArray number(int n) {
    return QByteArray::number(n);
}

// Accepts only text that QByteArray::toInt parses whole; an absent field, empty text or trailing
// characters give nullopt.
std::optional<int> strictInt(const std::optional<QByteArray>& text) {
    bool ok = false;
    const int n = text ? text->toInt(&ok) : 0;
    return ok ? std::optional<int>(n) : std::nullopt;
}

// The order letter taken from a request name; any other letter gives nullopt.
std::optional<TourOrder> orderOf(char letter) {
    switch (letter) {
    case 's':
        return TourOrder::Score;
    case 'r':
        return TourOrder::Rating;
    case 'k':
        return TourOrder::Games;
    }
    return std::nullopt;
}

const QByteArray kNo = "no";

} // namespace

TournamentService::TournamentService(TournamentStore& store, const TournamentTimings& timings,
                                     QObject* parent)
    : QObject(parent), m_store(store), m_timings(timings) {}

TournamentService::~TournamentService() = default;

bool TournamentService::listen(const QHostAddress& address, quint16 basePort,
                               const QString& publicHost, QString* error) {
    // Rejects port 0 and any base whose last table port would pass 65535. For example, 65526 is
    // the highest valid base, giving ports 65526 to 65535.
    if (basePort == 0 || basePort > 65535 - kTables + 1) {
        if (error)
            *error = QStringLiteral("tournament ports %1..%2 are not valid")
                         .arg(basePort)
                         .arg(basePort + kTables - 1);
        return false;
    }
    // Stored seats are keyed by this host and base port, so freeAllSeats below leaves seats under
    // any other host or port alone.
    const QString tableSet = publicHost + QLatin1Char(':') + QString::number(basePort);
    std::vector<std::unique_ptr<TournamentTable>> tables;
    for (int n = 1; n <= kTables; ++n) {
        auto table = std::make_unique<TournamentTable>(n, m_store, tableSet, m_timings, this);
        // On failure, the tables built so far are destroyed with the local vector, and the service
        // keeps its previous state.
        if (!table->listen(address, quint16(basePort + n - 1), error))
            return false;
        connect(table.get(), &TournamentTable::gameRecorded, this,
                &TournamentService::gameRecorded);
        tables.push_back(std::move(table));
    }
    // No connection holds a seat of these tables yet, whatever an earlier run left behind.
    m_store.freeAllSeats(tableSet);
    // The new state is stored only after every table listens.
    m_tables = std::move(tables);
    m_publicHost = publicHost;
    m_tableSet = tableSet;
    m_basePort = basePort;
    qCInfo(lcTournament) << "tournament tables on" << address.toString() << "ports" << basePort
                         << "to" << basePort + kTables - 1;
    return true;
}

QByteArray TournamentService::handleRequest(const Fields& fields, const QString& peerAddress) {
    // Fields are tried in order, and the first recognized name decides the reply; unknown names
    // are skipped.
    for (const auto& [name, value] : fields) {
        if (name == "readtable10")
            return value == kGame ? readTables() : kNo;
        if (name == "clienton1" || name == "clienton2")
            return takeSeat(name.back() - '0', fields, peerAddress);
        if (name == "readclient1" || name == "readclient2")
            return readSeat(name.back() - '0', fields);
        if (name == "serverinforead") {
            if (field(fields, "gid") != kGame)
                return kNo;
            // Y while tables are open, N before listen; the greeting is cut to 200 characters.
            return "$" + QByteArray(m_tables.empty() ? "N " : "Y ") + token(m_welcome, 200) + "\n";
        }
        if (name == "readrating" + kGame) {
            const QByteArray nick = field(fields, "nick").value_or(QByteArray());
            if (nick.isEmpty() || nick.size() > kMaxNick)
                return kNo;
            const TourFigures f = m_store.figures(nick);
            return "$" + number(f.score) + " " + number(f.games) + " " + number(f.rating) + "\n";
        }
        // Both names are "top10" or "place", the order letter, then kGame: eight bytes in all. An
        // unknown top10 letter falls through to later fields.
        if (name.size() == 8 && name.startsWith("top10") && name.endsWith(kGame))
            if (const auto order = orderOf(name[5]))
                return topTen(*order);
        if (name.size() == 8 && name.startsWith("place") && name.endsWith(kGame)) {
            const auto order = orderOf(name[5]);
            // The field that carries the value to rank. An unknown letter leaves order empty, so
            // the reply is no.
            const char* valueField = name[5] == 's'   ? "score1"
                                     : name[5] == 'r' ? "rating1"
                                                      : "kon1";
            const auto value = strictInt(field(fields, valueField));
            const int place = order && value ? m_store.place(*order, *value) : -1;
            // place < 1 covers both the store's -1 on error and an order or value that did not
            // parse.
            return place < 1 ? kNo : "$" + number(place) + "\n";
        }
    }
    return kNo;
}

QByteArray TournamentService::readTables() const {
    QByteArray reply;
    for (int n = 1; n <= kTables; ++n) {
        const TournamentTable* table = m_tables.empty() ? nullptr : m_tables[n - 1].get();
        // A table shows Y (free) unless both of its seats are held.
        const bool seat1 = m_store.seat(m_tableSet, n, 1).has_value();
        const bool seat2 = m_store.seat(m_tableSet, n, 2).has_value();
        // Free: "Y" while a seat can be taken; R1: 1 while a game is played; R2 unused.
        reply += "$" + number(n) + " " +
                 (table ? token(m_publicHost.toUtf8()) : QByteArray("0.0.0.0")) + " " +
                 number(table ? m_basePort + n - 1 : 0) + " " +
                 (table && !(seat1 && seat2) ? "Y" : "N") + " " +
                 number(table && table->playing() ? 1 : 0) + " X " + seatTokens(n, 1) + " " +
                 seatTokens(n, 2) + "*";
    }
    return reply + "\n";
}

// Produces eight tokens. An empty seat, or any seat before listen, gives a placeholder row with
// the same count.
QByteArray TournamentService::seatTokens(int table, int seat) const {
    const std::optional<TourSeat> who =
        m_tables.empty() ? std::nullopt : m_store.seat(m_tableSet, table, seat);
    if (!who)
        return "X 0 0 0 X X M X";
    const TourFigures f = m_store.figures(who->nick);
    return token(who->nick) + " " + number(f.score) + " " + number(f.games) + " " +
           number(f.rating) + " " + token(who->country) + " " + token(who->city) + " " +
           token(who->sex, 1) + " " + token(who->address, 64);
}

QByteArray TournamentService::readSeat(int seat, const Fields& fields) const {
    // Only a whole number from 1 to kTables passes as the table number.
    const auto table = strictInt(field(fields, "num"));
    if (field(fields, "gid") != kGame || !table || *table < 1 || *table > kTables)
        return kNo;
    return "$" + seatTokens(*table, seat) + "\n";
}

// A request with "can" other than "1", or with the nick X, releases the seat; anything else asks
// to sit.
QByteArray TournamentService::takeSeat(int seat, const Fields& fields, const QString& peer) {
    const auto n = strictInt(field(fields, "num"));
    if (m_tables.empty() || field(fields, "gid") != kGame || !n || *n < 1 || *n > kTables)
        return kNo;
    TournamentTable& table = *m_tables[*n - 1];
    const QByteArray suffix = number(seat);
    const QByteArray nick = field(fields, "nick" + suffix).value_or(QByteArray());
    const QByteArray password = field(fields, "pw").value_or(QByteArray());
    const QByteArray address = peer.toLatin1();
    const std::optional<TourSeat> occupant = m_store.seat(m_tableSet, *n, seat);

    if (field(fields, "can") != "1" || nick == "X") {
        // Only the player on the seat may give it up: by the password, or from the address it
        // was taken from (the program sends an empty record when it leaves).
        if (!occupant)
            return "ok";
        if (occupant->address != address &&
            !m_store.passwordMatches(occupant->nick, password, peer))
            return kNo;
        m_store.freeSeat(m_tableSet, *n, seat);
        table.seatReleased(seat);
        qCInfo(lcTournament) << "table" << *n << "seat" << seat << "given up by" << occupant->nick;
        return "ok";
    }

    // The nick must pass the store's password check before any seat state is looked at.
    if (nick.isEmpty() || nick.size() > kMaxNick || !m_store.passwordMatches(nick, password, peer))
        return kNo;
    // "is" means the seat is held or the table's game is under way.
    if (occupant || table.playing())
        return "is";
    // The second player joins a table where somebody waits; nobody plays against himself.
    if ((seat == 2 && !m_store.seat(m_tableSet, *n, 1)) || m_store.isSeated(nick))
        return kNo;
    // Only W is kept; any other first letter, an empty value or no field becomes M.
    const QByteArray sex = field(fields, "sex" + suffix).value_or("M").left(1);
    const TourSeat who{nick, token(field(fields, "country" + suffix).value_or("X"), 8),
                       token(field(fields, "city" + suffix).value_or("X")),
                       sex == "W" ? sex : QByteArray("M"), address};
    // The store's key settles a race for the same seat, and the loser gets "is" as for a held
    // seat.
    if (!m_store.takeSeat(m_tableSet, *n, seat, who))
        return "is";
    // Stored only after the seat is won, so a refused request leaves the player's record
    // unchanged.
    m_store.rememberPlayer(nick, who);
    table.seatTaken(seat);
    qCInfo(lcTournament) << "table" << *n << "seat" << seat << "taken by" << nick;
    return "ok";
}

QByteArray TournamentService::topTen(TourOrder order) const {
    QByteArray reply;
    // Places count up from 1 in the store's order. The last column is the figure OrderValue picks
    // for that order.
    int place = 0;
    for (const TourRankRow& row : m_store.topTen(order))
        reply += "$" + number(++place) + " " + token(row.nick) + " " + token(row.city) + " " +
                 token(row.country, 8) + " " + token(row.sex, 1) + " " +
                 number(OrderValue(row.figures, order)) + "*";
    return reply + "\n";
}

} // namespace varko
