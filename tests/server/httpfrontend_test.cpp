// The HTTP front end in-process: replies, an endless stream piped until the listener leaves, a
// connection that sends too much cut off before its body is gathered, an idle one closed; answers
// made on other threads, in request order per connection.

#include "httpfrontend.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QPointer>
#include <QTcpSocket>
#include <QTimer>

#include <chrono>
#include <thread>
#include <vector>

#include <gtest/gtest.h>

namespace varko {
namespace {

// An endless sequential device that yields 4 KB every few milliseconds, like a radio.
class EndlessDevice : public QIODevice {
  public:
    // The device opens itself read-only so it can be handed straight to a reply. Every 5 ms the
    // timer adds 4096 bytes and emits readyRead, so the pending count keeps growing when nobody
    // reads.
    EndlessDevice() {
        open(QIODevice::ReadOnly);
        connect(&m_timer, &QTimer::timeout, this, [this] {
            m_pending += 4096;
            emit readyRead();
        });
        m_timer.start(5);
    }
    bool isSequential() const override { return true; }
    // Adds the bytes not yet handed out to whatever QIODevice has buffered, so a reader that polls
    // sees the new data.
    qint64 bytesAvailable() const override { return m_pending + QIODevice::bytesAvailable(); }

  protected:
    qint64 readData(char* data, qint64 max) override {
        // Hands out at most what the timers have added, as 0x55 filler. When nothing is pending it
        // returns 0, which means no data yet rather than the end of the stream.
        const qint64 n = std::min(max, m_pending);
        std::fill(data, data + n, char(0x55));
        m_pending -= n;
        return n;
    }
    qint64 writeData(const char*, qint64) override { return -1; }

  private:
    QTimer m_timer;
    qint64 m_pending = 0;
};

// Pumps the event loop in 20 ms slices so the front end, sockets and timers all progress on this
// one thread. It checks the condition once more at the end, so a condition met in the last slice
// still counts.
bool WaitFor(const std::function<bool()>& done, int ms = 10000) {
    QElapsedTimer timer;
    timer.start();
    while (!done() && timer.elapsed() < ms)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    return done();
}

TEST(HttpFrontEnd, RepliesStreamsAndCutsOff) {
    QPointer<QIODevice> stream;
    // Other paths echo the method, path and body size, which checks how a Content-Length body is
    // parsed. /radio/one returns a new EndlessDevice, watched through QPointer so the test sees
    // when the front end deletes it.
    HttpFrontEnd front([&](const HttpRequest& request) {
        HttpReply reply;
        if (request.path == "/radio/one") {
            stream = new EndlessDevice;
            reply.contentType = "audio/mpeg";
            reply.stream = stream;
        } else {
            reply.body = request.method + " " + request.path.toUtf8() + " " +
                         QByteArray::number(request.body.size());
        }
        return reply;
    });
    // At 1500 ms, the silent connection later closes well inside WaitFor's 10 s and after at least
    // one second.
    front.setIdleTimeout(1500);
    front.setRequestDeadline(1500);
    QString error;
    ASSERT_TRUE(front.listen(QHostAddress::LocalHost, 0, &error)) << error.toStdString();

    QTcpSocket plain;
    plain.connectToHost("127.0.0.1", front.port());
    plain.write("POST /acc HTTP/1.1\r\nHost: x\r\nContent-Length: 3\r\n\r\nabc");
    QByteArray answer;
    ASSERT_TRUE(WaitFor([&] {
        answer += plain.readAll();
        return answer.endsWith("POST /acc 3");
    })) << answer.data();
    EXPECT_TRUE(answer.startsWith("HTTP/1.1 200"));

    QTcpSocket listener;
    listener.connectToHost("127.0.0.1", front.port());
    listener.write("GET /radio/one HTTP/1.1\r\nHost: x\r\n\r\n");
    QByteArray received;
    ASSERT_TRUE(WaitFor([&] {
        received += listener.readAll();
        // 100000 bytes is about 25 timer ticks, so the device must be piped continuously, not read
        // once.
        return received.size() > 100'000;
    }));
    EXPECT_TRUE(received.startsWith("HTTP/1.1 200"));
    EXPECT_TRUE(received.contains("Content-Type: audio/mpeg\r\n"));
    ASSERT_TRUE(stream);
    listener.disconnectFromHost();
    // When the listener leaves, the front end must delete the stream, which nulls the QPointer.
    EXPECT_TRUE(WaitFor([&] { return stream.isNull(); })) << "the stream ends with its listener";

    QTcpSocket flood;
    flood.connectToHost("127.0.0.1", front.port());
    ASSERT_TRUE(WaitFor([&] { return flood.state() == QAbstractSocket::ConnectedState; }));
    // Declares a 100 MB body. New chunks are queued only while less than 1 MB waits, and the test
    // passes only if the server closes the socket before all of it is sent.
    flood.write("POST /acc HTTP/1.1\r\nHost: x\r\nContent-Length: 100000000\r\n\r\n");
    const QByteArray chunk(64 * 1024, 'a');
    EXPECT_TRUE(WaitFor([&] {
        if (flood.bytesToWrite() < 1024 * 1024)
            flood.write(chunk);
        return flood.state() == QAbstractSocket::UnconnectedState;
    })) << "an endless body is cut off";

    QTcpSocket silent;
    silent.connectToHost("127.0.0.1", front.port());
    ASSERT_TRUE(WaitFor([&] { return silent.state() == QAbstractSocket::ConnectedState; }));
    QElapsedTimer since;
    since.start();
    EXPECT_TRUE(WaitFor([&] { return silent.state() == QAbstractSocket::UnconnectedState; }))
        << "a connection that sends no request is closed";
    // The close must come from the idle timeout and not happen at once.
    EXPECT_GE(since.elapsed(), 1000);
}

TEST(HttpFrontEnd, OffloadedAnswersKeepEachConnectionsOrder) {
    HttpFrontEnd front([](const HttpRequest& request) {
        HttpReply reply;
        reply.body = "here " + request.path.toUtf8();
        return reply;
    });
    // "/slow..." is answered on a thread of its own after a while, as a busy worker would.
    std::vector<std::jthread> workers;
    // Returning true takes a request away from the handler and promises a later call to done from
    // another thread. Returning false leaves the request to the plain handler.
    front.setOffload([&workers](const HttpRequest& request, std::function<void(HttpReply)> done) {
        if (!request.path.startsWith("/slow"))
            return false;
        workers.emplace_back([done = std::move(done), path = request.path] {
            std::this_thread::sleep_for(std::chrono::milliseconds(300));
            HttpReply reply;
            reply.body = "away " + path.toUtf8();
            done(reply);
        });
        return true;
    });
    QString error;
    ASSERT_TRUE(front.listen(QHostAddress::LocalHost, 0, &error)) << error.toStdString();

    QTcpSocket pipelined;
    pipelined.connectToHost("127.0.0.1", front.port());
    // Three pipelined requests on one connection. /fast is ready first but must be written after
    // /slow1's reply.
    pipelined.write("POST /slow1 HTTP/1.1\r\nHost: x\r\nContent-Length: 0\r\n\r\n"
                    "GET /fast HTTP/1.1\r\nHost: x\r\n\r\n"
                    "POST /slow2 HTTP/1.1\r\nHost: x\r\nContent-Length: 0\r\n\r\n");
    QTcpSocket other;
    other.connectToHost("127.0.0.1", front.port());
    other.write("GET /other HTTP/1.1\r\nHost: x\r\n\r\n");
    QTcpSocket leaving;
    leaving.connectToHost("127.0.0.1", front.port());
    leaving.write("POST /slow3 HTTP/1.1\r\nHost: x\r\nContent-Length: 0\r\n\r\n");
    // Waits until two requests have been offloaded before dropping the third connection.
    ASSERT_TRUE(WaitFor([&] { return workers.size() >= 2; }));
    leaving.abort(); // its answer comes back to a connection that is gone

    QByteArray elsewhere;
    // The other connection is answered without waiting on the pipelined connection's slow replies.
    ASSERT_TRUE(WaitFor([&] {
        elsewhere += other.readAll();
        return elsewhere.endsWith("here /other");
    }));
    QByteArray answers;
    ASSERT_TRUE(WaitFor([&] {
        answers += pipelined.readAll();
        return answers.endsWith("away /slow2");
    })) << answers.data();
    const qsizetype first = answers.indexOf("away /slow1");
    const qsizetype second = answers.indexOf("here /fast");
    EXPECT_TRUE(first >= 0 && second > first) << answers.data();
    EXPECT_EQ(answers.count("HTTP/1.1 200 OK\r\n"), 3);
    // "away /slow1" and "away /slow2" are both 11 bytes long, so their replies carry this header.
    EXPECT_TRUE(answers.contains("Content-Length: 11\r\n"));
    // Clearing joins the jthreads, so every done call has been made before the last processEvents
    // handles them.
    workers.clear();
    QCoreApplication::processEvents(); // the gone connection's answer is dropped, not written
}

} // namespace
} // namespace varko
