/*
 * Answers the account requests: handle chooses one handler from the label fields present, and each
 * handler returns a wire reply. The replies are "ok", "no", "is" for a taken nick, "ok$...$" for
 * data, or "$n#" for counts. Requests that change an account or stats first pass Authenticate.
 * saveGameStats runs in a transaction and checks the stored counts so a save can add at most one
 * game and one cycle.
 */
#include "accountservice.h"

#include "accountcheck.h"
#include "fieldrules.h"
#include "passwords.h"
#include "ratedgame.h"
#include "replyparsers.h"

#include <QVariant>

#include <cmath>

namespace varko {

namespace {

const QByteArray kNo = "no";
const QByteArray kOk = "ok";

// The profile's fields in request and reply order, with their longest accepted length.
struct ProfileField {
    const char* name;
    int maxLength;
};
// This order is the order of the '~'-joined profile text: saveProfile writes in it and readProfile
// returns in it.
constexpr ProfileField kProfileFields[] = {
    {"namei", 20},    {"name2", 20},   {"about", 50},      {"telephone", 20}, {"emailo", 50},
    {"website", 50},  {"skype", 50},   {"ok", 50},         {"vk", 50},        {"telegram", 50},
    {"facebook", 60}, {"twitter", 50}, {"instagramm", 50}, {"youtube", 50},
};
constexpr int kProfileCount = int(std::size(kProfileFields));

// A prefix is 1 to 16 plain characters with no '@'.
bool IsGamePrefix(const QByteArray& prefix) {
    return IsPlainText(prefix, 1, 16, false) && !prefix.contains('@');
}

} // namespace

QByteArray GamePrefix(const FormFields& fields) {
    for (const auto& field : fields) {
        for (const QByteArray suffix : {"kon", "best", "rating"}) {
            const QByteArray& name = field.first;
            // The strict size check keeps the prefix non-empty, so a field named just "best" does
            // not match. "crdvarbest" gives "crdvar".
            if (name.size() > suffix.size() && name.endsWith(suffix)) {
                const QByteArray prefix = name.left(name.size() - suffix.size());
                if (IsGamePrefix(prefix))
                    return prefix;
            }
        }
    }
    return {};
}

QByteArray AccountService::handle(const FormFields& fields, const QString& peer) {
    // Label fields are tried first and in this order, so a form carrying both label0 and country1
    // reads the account.
    if (HasField(fields, "label0"))
        return readAccount(fields, peer);
    if (HasField(fields, "label1"))
        return memberCount();
    if (HasField(fields, "labelinforead"))
        return readProfile(fields);
    if (HasField(fields, "labelinfosave"))
        return saveProfile(fields, peer);
    if (HasField(fields, "country1"))
        return createAccount(fields, peer);
    const QByteArray game = GamePrefix(fields);
    if (game.isEmpty())
        return kNo;
    // The nick separates a player's stats requests from the rating place and the top ten.
    const bool withNick = HasField(fields, "nick");
    // ses is tried before best because a save must also carry best; testing best first would turn
    // every save into a read.
    if (withNick && HasField(fields, game + "ses"))
        return saveGameStats(fields, game, peer);
    if (withNick && HasField(fields, game + "best"))
        return readGameStats(fields, game);
    if (!withNick && HasField(fields, game + "rating"))
        return ratingPlace(fields, game);
    if (!withNick && HasField(fields, game + "kon"))
        return topTen(game);
    return kNo;
}

QByteArray AccountService::createAccount(const FormFields& fields, const QString& peer) {
    // The creation limit is checked before any field is validated.
    if (!m_context.signInLimiter.mayCreate(peer, NowMs()))
        return kNo;
    const auto value = [&](const char* name) { return FieldValue(fields, name); };
    const QByteArray nick = value("nick");
    const QByteArray password = value("pw");
    const QByteArray sex = value("sex");
    // Every field must pass: country2 must be exactly 5 characters, and sex must be "M" or "W".
    if (!IsNick(nick) || !IsPassword(password) || !IsCity(value("city")) ||
        !IsEmail(value("email")) || !IsToken(value("country1"), 20) ||
        !IsPlainText(value("country2"), 5, 5, false) || (sex != "M" && sex != "W") ||
        !IsToken(value("dater"), 12) || !IsToken(value("R01"), 12) || !IsToken(value("R02"), 12) ||
        !IsToken(value("R03"), 12))
        return kNo;

    Storage& db = m_context.storage;
    QSqlQuery& exists = db.query("SELECT 1 FROM accounts WHERE nick_key = ?");
    exists.addBindValue(NickKey(nick));
    if (!Run(exists))
        return kNo;
    // An existing nick answers "is" rather than "no", so the client can tell a taken nick from a
    // bad request.
    if (exists.next()) {
        exists.finish();
        return "is";
    }
    const QByteArray hash = HashPassword(password);
    // An empty hash means hashing failed; nothing is written.
    if (hash.isEmpty())
        return kNo;
    // A new account starts with no Qels whatever the request says: only the server creates them.
    QSqlQuery& insert = db.query(
        "INSERT INTO accounts (nick_key, nick, pwhash, city, country1, country2, sex, email, "
        "dater, r01, r02, r03, balance, r05, r06) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, "
        "0, 0, 0) ON CONFLICT (nick_key) DO NOTHING");
    // Bound in the insert's column order; balance, r05 and r06 are literal zeros in the SQL and
    // are not bound.
    for (const QVariant& v :
         {QVariant(NickKey(nick)), QVariant(DbText(nick)), QVariant(QString::fromLatin1(hash)),
          QVariant(DbText(value("city"))), QVariant(DbText(value("country1"))),
          QVariant(DbText(value("country2"))), QVariant(DbText(sex)),
          QVariant(DbText(value("email"))), QVariant(DbText(value("dater"))),
          QVariant(DbText(value("R01"))), QVariant(DbText(value("R02"))),
          QVariant(DbText(value("R03")))})
        insert.addBindValue(v);
    if (!m_context.storage.runDurable(insert))
        return kNo;
    // Another server on the same database may have taken the nick a moment ago.
    if (insert.numRowsAffected() != 1)
        return "is";
    // Only a successful insert is counted against the peer's creation limit.
    m_context.signInLimiter.created(peer, NowMs());
    return kOk;
}

QByteArray AccountService::readAccount(const FormFields& fields, const QString& peer) {
    const QByteArray nick = FieldValue(fields, "nick");
    if (!Authenticate(m_context, nick, FieldValue(fields, "pw"), peer))
        return kNo;
    QSqlQuery& q = m_context.storage.query(
        "SELECT city, country1, country2, sex, email, dater, r01, r02, r03, balance, r05, r06 "
        "FROM accounts WHERE nick_key = ?");
    q.addBindValue(NickKey(nick));
    if (!Run(q) || !q.next())
        return kNo;
    QList<QByteArray> tokens;
    // The first nine columns go out as text and balance, r05 and r06 as numbers, joined by spaces
    // between '$' signs.
    for (int i = 0; i < 9; ++i)
        tokens.append(WireText(q.value(i)));
    for (int i = 9; i < 12; ++i)
        tokens.append(WireNumber(q.value(i)));
    q.finish();
    return "ok$" + tokens.join(' ') + "$";
}

QByteArray AccountService::readGameStats(const FormFields& fields, const QByteArray& game) {
    const QByteArray nick = FieldValue(fields, "nick");
    if (!IsNick(nick))
        return kNo;
    QSqlQuery& q = m_context.storage.query(
        "SELECT g.kon, g.best, g.rating, g.sessions, g.konl, g.score, g.r1, g.r2 "
        "FROM accounts a LEFT JOIN game_stats g ON g.nick_key = a.nick_key AND g.game = ? "
        "WHERE a.nick_key = ?");
    q.addBindValue(DbText(game));
    q.addBindValue(NickKey(nick));
    // The LEFT JOIN gives a row with nulls for an account without stats for this game. An unknown
    // nick gives no row and answers "no".
    if (!Run(q) || !q.next())
        return kNo;
    QByteArray row;
    if (q.value(0).isNull()) {
        // A player with no stats yet reads as zeros, with "#" for r2, which is also what an empty
        // r2 is stored as.
        row = "0 0 0 0 0 0 0 #";
    } else {
        row = WireNumber(q.value(0)) + ' ' + WireNumber(q.value(1)) + ' ' +
              FormatWireRating(q.value(2).toDouble()) + ' ' + WireNumber(q.value(3)) + ' ' +
              WireNumber(q.value(4)) + ' ' + WireNumber(q.value(5)) + ' ' + WireNumber(q.value(6)) +
              ' ' + WireText(q.value(7));
    }
    q.finish();
    return "ok$" + row + "$";
}

QByteArray AccountService::saveGameStats(const FormFields& fields, const QByteArray& game,
                                         const QString& peer) {
    const auto key =
        Authenticate(m_context, FieldValue(fields, "nick"), FieldValue(fields, "pw"), peer);
    if (!key)
        return kNo;
    constexpr qint64 kBig = 1'000'000'000;
    const auto number = [&](const char* name, qint64 low) {
        return BoundedInteger(FieldValue(fields, game + name), low, kBig);
    };
    const auto kon = number("kon", 0);
    const auto best = number("best", -kBig);
    const auto sessions = number("ses", 0);
    const auto konl = number("konl", 0);
    const auto score = number("score", -kBig);
    const auto r1 = number("R1", -kBig);
    const QByteArray r2 = FieldValue(fields, game + "R2");
    bool ratingOk = false;
    const double rating = FieldValue(fields, game + "rating").toDouble(&ratingOk);
    // One missing, out-of-range or non-integer number, a bad R2 token, or a rating that is not
    // finite or exceeds 1e7 refuses the whole save.
    if (!kon || !best || !sessions || !konl || !score || !r1 || !IsToken(r2, 12) || !ratingOk ||
        !std::isfinite(rating) || std::fabs(rating) > 1e7)
        return kNo;
    // The server counts the rated games itself: a save raises Kon by one (the provisional record
    // before a game) or keeps it, and raises Sessions by one only when twenty games were counted
    // since the last cycle. Anything else would let a client write cycles, and with them Qels.
    Storage& db = m_context.storage;
    if (!db.begin(true))
        return kNo;
    // Every exit after begin must go through fail or commit so the transaction never stays open.
    const auto fail = [&db] {
        db.rollback();
        return kNo;
    };
    QSqlQuery& read = db.query("SELECT kon, sessions, cycle_games FROM game_stats "
                               "WHERE nick_key = ? AND game = ?");
    read.addBindValue(*key);
    read.addBindValue(DbText(game));
    if (!Run(read))
        return fail();
    const bool exists = read.next();
    const qint64 storedKon = exists ? read.value(0).toLongLong() : 0;
    const qint64 storedSessions = exists ? read.value(1).toLongLong() : 0;
    qint64 counted = exists ? read.value(2).toLongLong() : 0;
    read.finish();
    // If the stored kon is 40, a request with kon 40 or 41 passes, while 42 or 39 is refused. The
    // same rule holds for sessions.
    const qint64 newGames = *kon - storedKon;
    const qint64 newCycles = *sessions - storedSessions;
    if (newGames < 0 || newGames > 1 || newCycles < 0 || newCycles > 1)
        return fail();
    counted += newGames;
    if (newCycles == 1) {
        // This save's own game counts: if cycle_games held one less than kCycleLength, a save with
        // a new game and a new cycle passes and resets the count to 0.
        if (counted < kCycleLength)
            return fail();
        counted = 0;
    }
    // The old values in the condition: a save that raced with this one finds them changed and
    // is refused instead of counting a game twice.
    QSqlQuery& write = db.query(
        exists ? QString("UPDATE game_stats SET kon = ?, best = ?, rating = ?, sessions = ?, "
                         "konl = ?, score = ?, r1 = ?, r2 = ?, cycle_games = ?, "
                         "cycles_unpaid = cycles_unpaid + ? WHERE nick_key = ? AND game = ? AND "
                         "kon = ? AND sessions = ?")
               : QString("INSERT INTO game_stats (kon, best, rating, sessions, konl, score, r1, "
                         "r2, cycle_games, cycles_unpaid, nick_key, game) VALUES (?, ?, ?, ?, ?, "
                         "?, ?, ?, ?, ?, ?, ?) ON CONFLICT (nick_key, game) DO NOTHING"));
    // The UPDATE's SET list and the INSERT's columns share this order, ending with nick_key and
    // game. The UPDATE then also gets the stored kon and sessions for its WHERE.
    for (const QVariant& v :
         {QVariant(*kon), QVariant(*best), QVariant(rating), QVariant(*sessions), QVariant(*konl),
          QVariant(*score), QVariant(*r1), QVariant(DbText(r2.isEmpty() ? "#" : r2)),
          QVariant(counted), QVariant(newCycles), QVariant(*key), QVariant(DbText(game))})
        write.addBindValue(v);
    if (exists) {
        write.addBindValue(storedKon);
        write.addBindValue(storedSessions);
    }
    // Zero affected rows means a racing save changed the row or an insert hit an existing one;
    // both roll back and answer "no".
    if (!Run(write) || write.numRowsAffected() != 1 || !db.commit())
        return fail();
    return kOk;
}

QByteArray AccountService::ratingPlace(const FormFields& fields, const QByteArray& game) {
    bool ok = false;
    const double rating = FieldValue(fields, game + "rating").toDouble(&ok);
    if (!ok || !std::isfinite(rating))
        return kNo;
    QSqlQuery& q = m_context.storage.query(
        "SELECT COUNT(*) FROM game_stats WHERE game = ? AND kon > 0 AND rating > ?");
    q.addBindValue(DbText(game));
    q.addBindValue(rating);
    if (!Run(q) || !q.next())
        return kNo;
    const qint64 better = q.value(0).toLongLong();
    q.finish();
    return "$" + QByteArray::number(better + 1) + "#";
}

QByteArray AccountService::memberCount() {
    QSqlQuery& q = m_context.storage.query("SELECT COUNT(*) FROM accounts");
    if (!Run(q) || !q.next())
        return kNo;
    const qint64 count = q.value(0).toLongLong();
    q.finish();
    return "$" + QByteArray::number(count) + "#";
}

QByteArray AccountService::topTen(const QByteArray& game) {
    QSqlQuery& q = m_context.storage.query(
        "SELECT a.nick, a.city, a.country1, a.country2, a.sex, g.rating FROM game_stats g "
        "JOIN accounts a ON a.nick_key = g.nick_key WHERE g.game = ? AND g.kon > 0 "
        "ORDER BY g.rating DESC, a.nick_key LIMIT 10");
    q.addBindValue(DbText(game));
    if (!Run(q))
        return kNo;
    QByteArray reply = "ok";
    // Each row becomes "$place nick city country1 country2 sex rating*". No rows gives "ok#".
    for (int place = 1; q.next(); ++place) {
        reply += '$' + QByteArray::number(place);
        for (int i = 0; i < 5; ++i)
            reply += ' ' + WireText(q.value(i));
        reply += ' ' + FormatWireRating(q.value(5).toDouble()) + '*';
    }
    q.finish();
    return reply + "#";
}

QByteArray AccountService::readProfile(const FormFields& fields) {
    const QByteArray nick = FieldValue(fields, "nick");
    if (!IsNick(nick))
        return kNo;
    QSqlQuery& q = m_context.storage.query("SELECT profile FROM accounts WHERE nick_key = ?");
    q.addBindValue(NickKey(nick));
    if (!Run(q) || !q.next())
        return kNo;
    QList<QByteArray> values = WireText(q.value(0)).split('~');
    q.finish();
    // Pads with empty fields or cuts extra ones, so the reply always has 14 '~'-separated fields.
    values.resize(kProfileCount);
    return "ok$" + values.join('~') + "$";
}

QByteArray AccountService::saveProfile(const FormFields& fields, const QString& peer) {
    const auto key =
        Authenticate(m_context, FieldValue(fields, "nick"), FieldValue(fields, "pw"), peer);
    if (!key)
        return kNo;
    QList<QByteArray> values;
    for (const ProfileField& field : kProfileFields) {
        QByteArray value = FieldValue(fields, field.name);
        // '$' and '~' separate the reply's fields.
        value.replace('$', ' ').replace('~', ' ');
        // The length is checked after the replacement, which keeps it unchanged.
        if (!IsFreeText(value, field.maxLength))
            return kNo;
        values.append(value);
    }
    QSqlQuery& q = m_context.storage.query("UPDATE accounts SET profile = ? WHERE nick_key = ?");
    q.addBindValue(DbText(values.join('~')));
    q.addBindValue(*key);
    // runDurable is used for this write, as for account creation.
    return m_context.storage.runDurable(q) ? kOk : kNo;
}

} // namespace varko
