#pragma once
// Lets the event loop run until a condition holds or a time limit passes, for the tests that wait
// on replies of a server.

#include <QCoreApplication>
#include <QElapsedTimer>

namespace varko {

template <typename Pred> bool SpinUntil(Pred done, int limitMs = 20000) {
    QElapsedTimer timer;
    timer.start();
    while (!done() && timer.elapsed() < limitMs)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    return done();
}

} // namespace varko
