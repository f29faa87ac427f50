/*
 * Builds a tournament service on an in-memory store and collects every game it reports through
 * gameRecorded into `recorded`. The store's password check accepts only the nick followed by "pw".
 * A test constructs the fixture, with FastTimings or its own timings, and calls listen() before
 * any client connects. It then sends lobby requests through handleRequest and runs the event loop
 * with WaitFor while clients play.
 */
#pragma once
// A tournament service on free loopback ports over an in-memory store whose accounts' passwords
// are the nick followed by "pw", with durations short enough for tests.

#include "memorytournamentstore.h"
#include "tournamentservice.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QRandomGenerator>

#include <gtest/gtest.h>

namespace varko::testing {

using Fields = QList<QPair<QByteArray, QByteArray>>;

inline TournamentTimings FastTimings() {
    TournamentTimings t;
    t.moveClock = std::chrono::milliseconds(600);
    t.grace = std::chrono::milliseconds(300);
    t.incompleteFrame = std::chrono::milliseconds(100);
    t.connectWait = std::chrono::milliseconds(1000);
    t.bindWait = std::chrono::milliseconds(1500);
    t.afterGame = std::chrono::milliseconds(300);
    return t;
}

// Runs the event loop until the condition holds or the time is up.
template <typename Condition> bool WaitFor(Condition condition, int milliseconds = 20000) {
    // The condition is checked before each pass, so one that already holds returns at once without
    // processing events. Each pass handles events for at most 5 ms, which means the time limit can
    // be overrun by about that much.
    QElapsedTimer clock;
    clock.start();
    while (!condition()) {
        if (clock.elapsed() > milliseconds)
            return false;
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    }
    return true;
}

struct TournamentFixture {
    MemoryTournamentStore store{[](const QByteArray& nick, const QByteArray& password,
                                   const QString&) { return password == nick + "pw"; }};
    TournamentService service;
    QList<TourGameRecord> recorded;

    explicit TournamentFixture(const TournamentTimings& timings = FastTimings())
        : service(store, timings) {
        // The second argument of gameRecorded is ignored; every recorded game is kept in order of
        // arrival.
        QObject::connect(&service, &TournamentService::gameRecorded,
                         [this](const TourGameRecord& r, bool) { recorded.append(r); });
    }

    // Ten consecutive free ports are found by trying.
    void listen() {
        QString error;
        // Each attempt picks a random base in [20000, 60000), so the tenth table's port, base + 9,
        // always stays below 65536. Only the error of the last failed attempt reaches the failure
        // message.
        for (int attempt = 0; attempt < 30; ++attempt) {
            const auto base = quint16(QRandomGenerator::global()->bounded(20000, 60000));
            if (service.listen(QHostAddress::LocalHost, base, QStringLiteral("127.0.0.1"), &error))
                return;
        }
        FAIL() << error.toStdString();
    }

    // Tables are numbered from 1: with base 30000, table 7 listens on 30006.
    quint16 port(int table) const { return quint16(service.basePort() + table - 1); }

    // Per-seat fields carry the seat number as a suffix, e.g. "nick2" for seat 2. A `can` of "1"
    // asks for the seat, which is how the lobby tests sit players down.
    static Fields takeSeatFields(int table, int seat, const QByteArray& nick,
                                 const QByteArray& password, const QByteArray& can = "1") {
        const QByteArray n = QByteArray::number(seat);
        return {{"clienton" + n, "0"}, {"gid", "83"},        {"num", QByteArray::number(table)},
                {"can", can},          {"nick" + n, nick},   {"pw", password},
                {"score" + n, "0"},    {"kon" + n, "0"},     {"rating" + n, "0"},
                {"country" + n, "RU"}, {"city" + n, "Omsk"}, {"sex" + n, "W"},
                {"ip" + n, "1.2.3.4"}};
    }

    QByteArray takeSeat(int table, int seat, const QByteArray& nick,
                        const QString& peer = QStringLiteral("127.0.0.1")) {
        // The password is always the nick followed by "pw", so the store accepts the request.
        return service.handleRequest(takeSeatFields(table, seat, nick, nick + "pw"), peer);
    }
};

} // namespace varko::testing
