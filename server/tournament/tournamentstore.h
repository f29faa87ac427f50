#pragma once
// What the tournament keeps: the lobby's seats, the recorded games and every player's score,
// games and rating. Two implementations: in memory (tests) and over Qt SQL.

#include <QByteArray>
#include <QList>
#include <QString>

#include <functional>
#include <optional>

namespace varko {

// A player sitting on a seat of the lobby, as the lobby shows it.
struct TourSeat {
    QByteArray nick;
    QByteArray country;
    QByteArray city;
    QByteArray sex;
    // The address the seat was taken from; the table's connection must come from it.
    QByteArray address;
    friend bool operator==(const TourSeat&, const TourSeat&) = default;
};

struct TourFigures {
    int score = 0;
    int games = 0;
    int rating = 0;
    friend bool operator==(const TourFigures&, const TourFigures&) = default;
};

struct TourRankRow {
    QByteArray nick;
    QByteArray city;
    QByteArray country;
    QByteArray sex;
    TourFigures figures;
};

// A finished game: the server's results for both seats and how the game ended.
struct TourGameRecord {
    QByteArray nick1;
    QByteArray nick2;
    int result1 = 0;
    int result2 = 0;
    QByteArray ending; // "played", "left", "timeout"
};

enum class TourOrder { Score, Rating, Games };

class TournamentStore {
  public:
    // Whether the password is the account's, from the address that sent it (which the check
    // may count a wrong one against).
    using PasswordCheck = std::function<bool(const QByteArray& nick, const QByteArray& password,
                                             const QString& address)>;

    explicit TournamentStore(PasswordCheck passwordCheck)
        : m_passwordCheck(std::move(passwordCheck)) {}
    virtual ~TournamentStore() = default;

    bool passwordMatches(const QByteArray& nick, const QByteArray& password,
                         const QString& address) const {
        return m_passwordCheck && m_passwordCheck(nick, password, address);
    }

    // Seats are kept per table set: the tables of one server process (its address and ports).
    virtual std::optional<TourSeat> seat(const QString& tableSet, int table, int seat) = 0;
    // Takes a free seat; false when it is taken (or on a storage error).
    virtual bool takeSeat(const QString& tableSet, int table, int seat, const TourSeat& who) = 0;
    virtual void freeSeat(const QString& tableSet, int table, int seat) = 0;
    virtual void freeAllSeats(const QString& tableSet) = 0;
    // Whether the nick sits at any table of any table set.
    virtual bool isSeated(const QByteArray& nick) = 0;

    // A player without recorded games has score 0, games 0 and the starting rating.
    virtual TourFigures figures(const QByteArray& nick) = 0;
    // Adds the game to both players' figures and ratings at once; false on a storage error.
    virtual bool recordGame(const TourGameRecord& game) = 0;
    // The ten best players with at least one game, best first (ties: more games, then nick).
    virtual QList<TourRankRow> topTen(TourOrder order) = 0;
    // 1 + the number of players with at least one game whose value is strictly greater.
    virtual int place(TourOrder order, int value) = 0;
    // Remembers how the lobby last showed the player (for the top ten).
    virtual void rememberPlayer(const QByteArray& nick, const TourSeat& shown) = 0;

  private:
    PasswordCheck m_passwordCheck;
};

int OrderValue(const TourFigures& figures, TourOrder order);

} // namespace varko
