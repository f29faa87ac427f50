/*
 * Keeps tournament seats, player figures and a log of games in SQL tables on a named Qt
 * connection. Each method looks the connection up by name without opening it, builds a fresh query
 * and runs it through run, which prepares the statement, binds positional values in order and
 * executes it, logging any error. Nicks and player texts cross the boundary through text and
 * bytes, so the database holds strings while callers deal in wire-code-page bytes; addresses and
 * endings travel as Latin-1. recordGame is the only method that runs several statements, and it
 * wraps them in one transaction.
 */
#include "sqltournamentstore.h"

#include "cp1251.h"
#include "tournamentlog.h"
#include "tournamentrating.h"

#include <QDateTime>
#include <QSqlDatabase>
#include <QSqlDriver>
#include <QSqlError>
#include <QSqlQuery>
#include <QVariant>

namespace varko {

namespace {

// Runs a prepared statement with its values; logs and returns false on an error.
bool run(QSqlQuery& query, const QString& sql, const QVariantList& values) {
    // A statement that cannot be prepared is logged and reported as false, and callers read false
    // like an empty result.
    if (!query.prepare(sql)) {
        qCWarning(lcTournament) << "tournament store:" << query.lastError().text();
        return false;
    }
    // Values bind by position, so the list order must match the ? placeholders in sql.
    for (const QVariant& value : values)
        query.addBindValue(value);
    if (!query.exec()) {
        qCWarning(lcTournament) << "tournament store:" << query.lastError().text();
        return false;
    }
    return true;
}

// Turns wire bytes into a QString for binding. Every nick and player-text column is written
// through it.
QString text(const QByteArray& bytes) {
    return FromCp1251(bytes);
}

// The reverse of text: reads a column back as a string and encodes it into the wire code page.
QByteArray bytes(const QVariant& value) {
    return ToCp1251(value.toString());
}

// Maps the order to a fixed column name that arg splices into SQL, so only these three literals
// can reach a statement.
const char* orderColumn(TourOrder order) {
    switch (order) {
    case TourOrder::Score:
        return "score";
    case TourOrder::Rating:
        return "rating";
    case TourOrder::Games:
        return "games";
    }
    // Reached only for a value outside the listed cases, which then ranks by score.
    return "score";
}

} // namespace

// Keeps only the connection's name; the database handle is looked up again on each call.
SqlTournamentStore::SqlTournamentStore(const QString& connectionName, PasswordCheck passwordCheck)
    : TournamentStore(std::move(passwordCheck)), m_connection(connectionName) {}

// Only the id column of tour_games differs between PostgreSQL (BIGSERIAL) and SQLite (INTEGER
// AUTOINCREMENT). The rating default is substituted from kTournamentStartRating, so a row inserted
// with just a nick starts at that rating with zero score and games.
QStringList SqlTournamentStore::SchemaStatements(bool postgres) {
    const QString id = postgres ? QStringLiteral("id BIGSERIAL PRIMARY KEY")
                                : QStringLiteral("id INTEGER PRIMARY KEY AUTOINCREMENT");
    return {
        QStringLiteral("CREATE TABLE IF NOT EXISTS tour_seats (table_set VARCHAR(300) NOT NULL, "
                       "table_no INTEGER NOT NULL, seat INTEGER NOT NULL, "
                       "nick VARCHAR(64) NOT NULL, country VARCHAR(16) NOT NULL, "
                       "city VARCHAR(64) NOT NULL, sex VARCHAR(4) NOT NULL, "
                       "address VARCHAR(80) NOT NULL, PRIMARY KEY (table_set, table_no, seat))"),
        QStringLiteral("CREATE INDEX IF NOT EXISTS tour_seats_nick ON tour_seats (nick)"),
        QStringLiteral("CREATE TABLE IF NOT EXISTS tour_players (nick VARCHAR(64) PRIMARY KEY, "
                       "country VARCHAR(16) NOT NULL DEFAULT 'X', "
                       "city VARCHAR(64) NOT NULL DEFAULT 'X', sex VARCHAR(4) NOT NULL DEFAULT "
                       "'M', score INTEGER NOT NULL DEFAULT 0, games INTEGER NOT NULL DEFAULT 0, "
                       "rating INTEGER NOT NULL DEFAULT %1)")
            .arg(kTournamentStartRating),
        QStringLiteral("CREATE INDEX IF NOT EXISTS tour_players_score ON tour_players (score)"),
        QStringLiteral("CREATE INDEX IF NOT EXISTS tour_players_rating ON tour_players (rating)"),
        QStringLiteral("CREATE INDEX IF NOT EXISTS tour_players_games ON tour_players (games)"),
        QStringLiteral("CREATE TABLE IF NOT EXISTS tour_games (%1, played_at BIGINT NOT NULL, "
                       "nick1 VARCHAR(64) NOT NULL, nick2 VARCHAR(64) NOT NULL, "
                       "result1 INTEGER NOT NULL, result2 INTEGER NOT NULL, "
                       "ending VARCHAR(16) NOT NULL)")
            .arg(id),
    };
}

// Chooses PostgreSQL-only syntax by driver name; any other driver is treated like SQLite.
bool SqlTournamentStore::postgres() const {
    return QSqlDatabase::database(m_connection, false).driverName() == QLatin1String("QPSQL");
}

// Returns nullopt both for an empty seat and for a failed query, so callers cannot tell the two
// apart. The address is read back as Latin-1, matching how takeSeat writes it.
std::optional<TourSeat> SqlTournamentStore::seat(const QString& tableSet, int table, int seat) {
    QSqlQuery q(QSqlDatabase::database(m_connection, false));
    if (!run(q,
             "SELECT nick, country, city, sex, address FROM tour_seats "
             "WHERE table_set = ? AND table_no = ? AND seat = ?",
             {tableSet, table, seat}) ||
        !q.next())
        return std::nullopt;
    return TourSeat{bytes(q.value(0)), bytes(q.value(1)), bytes(q.value(2)), bytes(q.value(3)),
                    q.value(4).toString().toLatin1()};
}

// Succeeds only if this call inserted the row. A conflict on the (table_set, table_no, seat) key
// inserts nothing, so numRowsAffected is 0 and the result is false, as it is on a database error.
bool SqlTournamentStore::takeSeat(const QString& tableSet, int table, int seat,
                                  const TourSeat& who) {
    QSqlQuery q(QSqlDatabase::database(m_connection, false));
    // Two players taking the same seat at once: the key lets exactly one of them in.
    return run(q,
               "INSERT INTO tour_seats (table_set, table_no, seat, nick, country, city, sex, "
               "address) VALUES (?, ?, ?, ?, ?, ?, ?, ?) ON CONFLICT DO NOTHING",
               {tableSet, table, seat, text(who.nick), text(who.country), text(who.city),
                text(who.sex), QString::fromLatin1(who.address)}) &&
           q.numRowsAffected() == 1;
}

void SqlTournamentStore::freeSeat(const QString& tableSet, int table, int seat) {
    QSqlQuery q(QSqlDatabase::database(m_connection, false));
    // Errors are logged by run and otherwise ignored; deleting a free seat changes nothing.
    run(q, "DELETE FROM tour_seats WHERE table_set = ? AND table_no = ? AND seat = ?",
        {tableSet, table, seat});
}

void SqlTournamentStore::freeAllSeats(const QString& tableSet) {
    QSqlQuery q(QSqlDatabase::database(m_connection, false));
    // Clears every seat of one table set and leaves rows of other table sets alone.
    run(q, "DELETE FROM tour_seats WHERE table_set = ?", {tableSet});
}

bool SqlTournamentStore::isSeated(const QByteArray& nick) {
    QSqlQuery q(QSqlDatabase::database(m_connection, false));
    // True if the nick holds any seat in any table set; a query error reads as not seated.
    return run(q, "SELECT 1 FROM tour_seats WHERE nick = ?", {text(nick)}) && q.next();
}

TourFigures SqlTournamentStore::figures(const QByteArray& nick) {
    QSqlQuery q(QSqlDatabase::database(m_connection, false));
    // A player with no row yet, or a failed query, reads as zero score and games at the start
    // rating. These are the same values a fresh row gets from the column defaults.
    if (!run(q, "SELECT score, games, rating FROM tour_players WHERE nick = ?", {text(nick)}) ||
        !q.next())
        return {0, 0, kTournamentStartRating};
    return {q.value(0).toInt(), q.value(1).toInt(), q.value(2).toInt()};
}

bool SqlTournamentStore::recordGame(const TourGameRecord& game) {
    QSqlDatabase db = QSqlDatabase::database(m_connection, false);
    // Every statement below runs inside this transaction, so the player rows, both updates and the
    // game row are committed together or not at all.
    if (!db.transaction()) {
        qCWarning(lcTournament) << "tournament store:" << db.lastError().text();
        return false;
    }
    QSqlQuery q(db);
    bool ok = true;
    // Missing player rows are created first so that the rating reads below find a row. ON CONFLICT
    // leaves an existing row, and its country, city and sex, unchanged. Once ok is false, the &&
    // skips the remaining statements.
    for (const QByteArray& nick : {game.nick1, game.nick2})
        ok = ok && run(q, "INSERT INTO tour_players (nick) VALUES (?) ON CONFLICT DO NOTHING",
                       {text(nick)});
    // Both ratings are read and written in this transaction; on PostgreSQL the rows are locked
    // so that a game recorded by another server process at the same time waits for this one.
    const QString lock = postgres() ? QStringLiteral(" FOR UPDATE") : QString();
    int ratings[2] = {kTournamentStartRating, kTournamentStartRating};
    // A missing row or a query error sets ok to false and ends the loop before the second read.
    for (int i = 0; ok && i < 2; ++i) {
        ok = run(q, "SELECT rating FROM tour_players WHERE nick = ?" + lock,
                 {text(i == 0 ? game.nick1 : game.nick2)}) &&
             q.next();
        if (ok)
            ratings[i] = q.value(0).toInt();
    }
    if (ok) {
        // For example, 1500 against 1500 with result1 > 0 gives an expected 0.5 and a change of
        // lround(32 × 0.5) = 16, so the new ratings are 1516 and 1484.
        const auto [rating1, rating2] = RatingsAfterGame(ratings[0], ratings[1], game.result1);
        // Each player's score grows by their own result and games by one. The game row is stamped
        // with the current Unix time in seconds.
        ok = run(q,
                 "UPDATE tour_players SET score = score + ?, games = games + 1, rating = ? "
                 "WHERE nick = ?",
                 {game.result1, rating1, text(game.nick1)}) &&
             run(q,
                 "UPDATE tour_players SET score = score + ?, games = games + 1, rating = ? "
                 "WHERE nick = ?",
                 {game.result2, rating2, text(game.nick2)}) &&
             run(q,
                 "INSERT INTO tour_games (played_at, nick1, nick2, result1, result2, ending) "
                 "VALUES (?, ?, ?, ?, ?, ?)",
                 {QDateTime::currentSecsSinceEpoch(), text(game.nick1), text(game.nick2),
                  game.result1, game.result2, QString::fromLatin1(game.ending)});
    }
    // A failed statement and a failed commit both end in rollback and false, which undoes the
    // statements already run.
    if (ok && db.commit())
        return true;
    qCWarning(lcTournament) << "tournament store: game not recorded:" << db.lastError().text();
    db.rollback();
    return false;
}

// Up to ten players with at least one game, best first by the chosen column. Ties go to more
// games, then to the nick in ascending order. A query error yields an empty list.
QList<TourRankRow> SqlTournamentStore::topTen(TourOrder order) {
    QSqlQuery q(QSqlDatabase::database(m_connection, false));
    QList<TourRankRow> rows;
    if (!run(q,
             QStringLiteral("SELECT nick, city, country, sex, score, games, rating "
                            "FROM tour_players WHERE games > 0 "
                            "ORDER BY %1 DESC, games DESC, nick ASC LIMIT 10")
                 .arg(QLatin1String(orderColumn(order))),
             {}))
        return rows;
    while (q.next())
        rows.append({bytes(q.value(0)), bytes(q.value(1)), bytes(q.value(2)), bytes(q.value(3)),
                     TourFigures{q.value(4).toInt(), q.value(5).toInt(), q.value(6).toInt()}});
    return rows;
}

// The place is one more than the number of players with games who are strictly above value, so
// ties share a place. With scores 30, 20, 20, 10 and value 20, one player is above and the place
// is 2. A query error gives -1.
int SqlTournamentStore::place(TourOrder order, int value) {
    QSqlQuery q(QSqlDatabase::database(m_connection, false));
    if (!run(q,
             QStringLiteral("SELECT COUNT(*) FROM tour_players WHERE games > 0 AND %1 > ?")
                 .arg(QLatin1String(orderColumn(order))),
             {value}) ||
        !q.next())
        return -1;
    return 1 + q.value(0).toInt();
}

// Upserts the shown country, city and sex. An existing row keeps its score, games and rating, and
// a new row gets the column defaults for them.
void SqlTournamentStore::rememberPlayer(const QByteArray& nick, const TourSeat& shown) {
    QSqlQuery q(QSqlDatabase::database(m_connection, false));
    run(q,
        "INSERT INTO tour_players (nick, country, city, sex) VALUES (?, ?, ?, ?) "
        "ON CONFLICT (nick) DO UPDATE SET country = excluded.country, city = excluded.city, "
        "sex = excluded.sex",
        {text(nick), text(shown.country), text(shown.city), text(shown.sex)});
}

} // namespace varko
