/*
 * Fills one reading of the menu's information counter by starting the service call its kind needs
 * and handing the finished reading to `done` from that call's callback. The reading is built first
 * with its hint and picture, then copied into the callback. There it gets either the value or the
 * no-connection words. Each case returns right after starting its call, so nothing follows the
 * switch.
 */
#include "infocounter.h"

#include "cp1251.h"
#include "onlinesession.h"
#include "wordtable.h"

#include <cmath>

namespace varko {

namespace {

// One best-player table: the service's game id, the word-table key of its hint, and the name of
// its picture.
struct TableKind {
    qint64 gid;
    const char* hintWord;
    const char* symbol;
};
// Kinds 3, 4 and 5: the Windows, Android and account tables.
constexpr TableKind kTables[] = {{803, "BestWindowsPlayer", "Windows"},
                                 {903, "BestAndroidPlayer", "Android"},
                                 {1103, "BestAccountPlayer", "Account48"}};

} // namespace

// Example: won 30, lost 10 gives 100·10/40 = 25; won 1, lost 7 gives 87.5, which nearbyint rounds
// to 88 under the default rounding mode. The zero check keeps the division from running with a
// zero sum.
qint64 DynamicIq(qint64 won, qint64 lost) {
    const qint64 sum = won + lost;
    if (sum == 0)
        return 0;
    return qint64(std::nearbyint(100.0 * double(lost) / double(sum)));
}

void ReadInfoCounter(OnlineSession& online, const WordTable& words, int kind, QObject* owner,
                     std::function<void(const InfoCounterReading&)> done) {
    const QString noConnect = words.Word("NoConnectCaps");
    InfoCounterReading r;
    // Kind 6 reads the own balance by nick, so while signed out it becomes kind 7, the club's
    // members; the reading's kind tells the drawer which one came.
    r.kind = kind == 6 && online.account().state == AccountState::SignedOut ? 7 : kind;
    ServiceCalls& calls = online.calls();
    switch (r.kind) {
    case 1:
    case 2:
        // Kinds 1 and 2 share one world-stats read: StatX[2] and StatX[3] go to DynamicIq as won
        // and lost, and StatX[0] is kind 2's value.
        r.hint = words.Word(r.kind == 1 ? "DynamicIq" : "GamesPlayedWithPc");
        r.symbol = QStringLiteral("Windows");
        calls.readWorldStats(
            kThisGameId, owner, [r, done, noConnect](const ServiceRead<TQelStat>& read) mutable {
                r.ok = read.ok;
                if (!read.ok)
                    r.hint += QStringLiteral(": ") + noConnect;
                else
                    r.value = r.kind == 1 ? DynamicIq(read.value.StatX[2], read.value.StatX[3])
                                          : read.value.StatX[0];
                done(r);
            });
        return;
    case 3:
    case 4:
    case 5: {
        // Kinds 3, 4 and 5 map to entries 0, 1 and 2 of kTables.
        const TableKind& table = kTables[r.kind - 3];
        r.hint = words.Word(table.hintWord);
        r.symbol = QLatin1String(table.symbol);
        calls.readGameRecords(table.gid, owner,
                              [r, done, noConnect, none = words.Word("No")](
                                  const ServiceRead<std::array<TQelRecord, 10>>& read) mutable {
                                  r.ok = read.ok;
                                  // The first row is taken before ok is checked; on failure its
                                  // fields are not used.
                                  const TQelRecord& best = read.value[0];
                                  if (!read.ok) {
                                      r.hint += noConnect;
                                  } else if (best.Nick == "#") {
                                      r.hint += none;
                                  } else {
                                      r.hint += FromCp1251(best.Nick);
                                      r.value = best.Score;
                                      if (r.kind == 3)
                                          r.country = best.Country;
                                  }
                                  done(r);
                              });
        return;
    }
    case 6:
        r.hint = words.Word("Qels");
        r.symbol = QStringLiteral("GQels128");
        calls.readBalance(online.account().CurrentUser.Nick, owner,
                          [r, done, noConnect](std::optional<qint64> balance) mutable {
                              r.ok = balance.has_value();
                              r.value = balance;
                              if (!balance)
                                  r.hint += QStringLiteral(": ") + noConnect;
                              done(r);
                          });
        return;
    // Any kind outside 1..6 is read as kind 7; a negative member count means the read failed and
    // the value stays unknown.
    default:
        r.kind = 7;
        r.hint = words.Word("ClubMembers");
        r.symbol = QStringLiteral("Account48");
        calls.readMemberCount(owner, [r, done, noConnect](qint64 count) mutable {
            r.ok = count >= 0;
            if (r.ok)
                r.value = count;
            else
                r.hint += QStringLiteral(" ") + noConnect;
            done(r);
        });
        return;
    }
}

} // namespace varko
