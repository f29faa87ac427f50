#include "coreschema.h"

#include "recordplaces.h"

namespace varko {

SchemaPart CoreSchema(bool postgres) {
    const QString id = postgres ? "BIGSERIAL PRIMARY KEY" : "INTEGER PRIMARY KEY AUTOINCREMENT";
    const QString real = postgres ? "DOUBLE PRECISION" : "REAL";
    QStringList v1{
        // nick_key is the nick in lower case: "Player1" and "player1" are one account.
        "CREATE TABLE accounts (nick_key TEXT PRIMARY KEY, nick TEXT NOT NULL, "
        "pwhash TEXT NOT NULL, city TEXT NOT NULL, country1 TEXT NOT NULL, "
        "country2 TEXT NOT NULL, sex TEXT NOT NULL, email TEXT NOT NULL, dater TEXT NOT NULL, "
        "r01 TEXT NOT NULL, r02 TEXT NOT NULL, r03 TEXT NOT NULL, "
        "balance BIGINT NOT NULL DEFAULT 0 CHECK (balance >= 0), r05 BIGINT NOT NULL DEFAULT 0, "
        "r06 BIGINT NOT NULL DEFAULT 0, profile TEXT NOT NULL DEFAULT '')",
        "CREATE TABLE game_stats (nick_key TEXT NOT NULL REFERENCES accounts(nick_key), "
        "game TEXT NOT NULL, kon BIGINT NOT NULL, best BIGINT NOT NULL, rating " +
            real +
            " NOT NULL, sessions BIGINT NOT NULL, konl BIGINT NOT NULL, score BIGINT NOT NULL, "
            "r1 BIGINT NOT NULL, r2 TEXT NOT NULL, PRIMARY KEY (nick_key, game))",
        "CREATE INDEX game_stats_rating ON game_stats (game, rating)",
        "CREATE TABLE records (id " + id +
            ", gid BIGINT NOT NULL, nick TEXT NOT NULL, city TEXT NOT NULL, "
            "country TEXT NOT NULL, score BIGINT NOT NULL, r07 TEXT NOT NULL, r08 TEXT NOT NULL, "
            "r09 TEXT NOT NULL, r10 TEXT NOT NULL)",
        "CREATE INDEX records_rank ON records (gid, score DESC, id)",
        "CREATE INDEX records_owner ON records (gid, nick, city)",
        "CREATE INDEX records_newest ON records (gid, id)", // the chat, newest first
        "CREATE TABLE world_stats (gid BIGINT PRIMARY KEY, stat1 BIGINT NOT NULL DEFAULT 0, "
        "stat2 BIGINT NOT NULL DEFAULT 0, stat3 BIGINT NOT NULL DEFAULT 0, "
        "stat4 TEXT NOT NULL DEFAULT '#', x1 BIGINT NOT NULL DEFAULT 0, "
        "x2 BIGINT NOT NULL DEFAULT 0, x3 BIGINT NOT NULL DEFAULT 0, "
        "x4 BIGINT NOT NULL DEFAULT 0, x5 BIGINT NOT NULL DEFAULT 0, "
        "x6 BIGINT NOT NULL DEFAULT 0, x7 BIGINT NOT NULL DEFAULT 0, "
        "x8 BIGINT NOT NULL DEFAULT 0, x9 BIGINT NOT NULL DEFAULT 0, "
        "x10 BIGINT NOT NULL DEFAULT 0, x11 BIGINT NOT NULL DEFAULT 0, "
        "x12 BIGINT NOT NULL DEFAULT 0)",
        "CREATE TABLE settings (name TEXT PRIMARY KEY, value TEXT NOT NULL)",
    };
    // The places of the world tables are counted over the records_rank index; PostgreSQL reads
    // only the index when the table's visibility map is current, so vacuum it after every few
    // hundred new rows instead of after a fifth of the table. SQLite has nothing to change.
    QStringList v2;
    if (postgres)
        v2.append("ALTER TABLE records SET (autovacuum_vacuum_insert_threshold = 500, "
                  "autovacuum_vacuum_insert_scale_factor = 0.05)");
    // The server's own count of each account's rated games: the games since the account's last
    // cycle, and the cycles whose account-cycle row has not been posted yet. A client's word
    // about its games and cycles is checked against these.
    const QStringList v4{
        "ALTER TABLE game_stats ADD COLUMN cycle_games BIGINT NOT NULL DEFAULT 0",
        "ALTER TABLE game_stats ADD COLUMN cycles_unpaid BIGINT NOT NULL DEFAULT 0",
        "UPDATE game_stats SET cycle_games = konl WHERE konl BETWEEN 0 AND 19",
    };
    return {"core", {v1, v2, RecordCountSchema(), v4}};
}

} // namespace varko
