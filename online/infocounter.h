#pragma once
// The values of the menu screen's information counter, read from the services: kind 1 the
// dynamic IQ, 2 the games against the computer, 3..5 the best players of three tables, 6 the
// own Qels, 7 the club's members. Whoever draws the counter asks for a kind and draws what comes.

#include <QByteArray>
#include <QObject>
#include <QString>

#include <functional>
#include <optional>

namespace varko {

class OnlineSession;
class WordTable;

struct InfoCounterReading {
    int kind = 0; // the kind whose value this is (6 reads as 7 while not signed in)
    QString hint;
    std::optional<qint64> value; // nothing while unknown: the counter shows "00"
    QString symbol;              // the 16 x 16 picture beside the number
    QByteArray country;          // the best Windows player's country code, for the flag
    bool ok = false;
};

// 100 x lost / (won + lost), rounded half to even; 0 when nothing was played.
qint64 DynamicIq(qint64 won, qint64 lost);

void ReadInfoCounter(OnlineSession& online, const WordTable& words, int kind, QObject* owner,
                     std::function<void(const InfoCounterReading&)> done);

} // namespace varko
