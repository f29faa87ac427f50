// A client cannot tie the server up: connections are capped per address and in all, a request
// that trickles in is cut at its deadline, an idle server holding connections stays idle, and a
// photo is refused before decoding when it claims a huge picture or is cut off.

#include "serverfixture.h"

#include <QBuffer>
#include <QElapsedTimer>
#include <QFile>
#include <QImage>
#include <QTcpSocket>
#include <QThread>

#include <memory>
#include <vector>

#include <unistd.h>

namespace varko::test {
namespace {

// A connection from one of the loopback addresses, which the server tells apart.
std::unique_ptr<QTcpSocket> Connect(const QString& from, quint16 port) {
    auto socket = std::make_unique<QTcpSocket>();
    socket->bind(QHostAddress(from));
    socket->connectToHost("127.0.0.1", port);
    socket->waitForConnected(5000);
    return socket;
}

// One GET on a connection kept open; the reply's status, 0 when the connection was cut.
int Get(QTcpSocket& socket) {
    socket.write("GET /directory HTTP/1.1\r\nHost: x\r\n\r\n");
    QByteArray raw;
    QElapsedTimer timer;
    timer.start();
    while (timer.elapsed() < 10000) {
        const qsizetype end = raw.indexOf("\r\n\r\n");
        const qsizetype at = raw.toLower().indexOf("content-length:");
        if (end > 0 && at > 0 && at < end &&
            raw.size() >=
                end + 4 + raw.mid(at + 15, raw.indexOf('\r', at) - at - 15).trimmed().toInt())
            return raw.mid(9, 3).toInt();
        if (socket.state() != QAbstractSocket::ConnectedState && socket.bytesAvailable() == 0)
            break;
        if (socket.waitForReadyRead(100))
            raw += socket.readAll();
    }
    return 0;
}

// The CPU time the process has used, in seconds.
double CpuSeconds(qint64 pid) {
    QFile stat(QString("/proc/%1/stat").arg(pid));
    if (!stat.open(QIODevice::ReadOnly))
        return -1;
    const QByteArray line = stat.readAll();
    // Fields after the command name (which may hold blanks): utime and stime are 14 and 15.
    const QList<QByteArray> fields = line.mid(line.lastIndexOf(')') + 2).split(' ');
    return (fields.value(11).toDouble() + fields.value(12).toDouble()) / ::sysconf(_SC_CLK_TCK);
}

TEST(Connections, CappedPerAddressAndInAllAnsweredAtOnce) {
    QTemporaryDir dir;
    const TestDatabase db = MakeDatabase(Backend::Sqlite, dir.path());
    ServerProcess server(db.url, dir.path() + "/data", 1000,
                         {"--max-connections", "30", "--max-connections-per-address", "10"});
    ASSERT_TRUE(server.running()) << server.log().toStdString();
    QThread::msleep(500); // the start-up probe's connection is gone
    const struct {
        const char* from;
        int connections;
        int status;
    } steps[] = {
        {"127.0.0.2", 10, 200}, {"127.0.0.2", 1, 503},  // one address's share is taken
        {"127.0.0.3", 10, 200}, {"127.0.0.4", 10, 200}, // others still get in, up to the total
        {"127.0.0.5", 1, 503},  {"127.0.0.1", 1, 503},
    };
    std::vector<std::unique_ptr<QTcpSocket>> held;
    for (const auto& step : steps) {
        for (int i = 0; i < step.connections; ++i) {
            held.push_back(Connect(step.from, server.port()));
            EXPECT_EQ(Get(*held.back()), step.status) << step.from << " #" << i;
        }
    }
    // Holding its connections, the server sleeps.
    const qint64 pid = server.process().processId();
    const double before = CpuSeconds(pid);
    QThread::sleep(3);
    const double used = CpuSeconds(pid) - before;
    EXPECT_GE(before, 0);
    EXPECT_LT(used, 0.5) << "CPU seconds in 3 s of holding 30 idle connections";

    // Connections that close give their room back.
    held.resize(5);
    QElapsedTimer waited;
    waited.start();
    int status = 0;
    while (status != 200 && waited.elapsed() < 10000) {
        QThread::msleep(100);
        const auto again = Connect("127.0.0.5", server.port());
        status = Get(*again);
    }
    EXPECT_EQ(status, 200);
}

TEST(Connections, ARequestThatTricklesInIsCutAtItsDeadline) {
    QTemporaryDir dir;
    const TestDatabase db = MakeDatabase(Backend::Sqlite, dir.path());
    ServerProcess server(db.url, dir.path() + "/data", 1000, {"--request-timeout", "2"});
    ASSERT_TRUE(server.running()) << server.log().toStdString();
    const QByteArray headers =
        "POST /stat HTTP/1.1\r\nHost: x\r\nContent-Type: application/x-www-form-urlencoded\r\n"
        "Content-Length: 40\r\n\r\n";
    const QByteArray body(40, 'a');
    const struct {
        const char* name;
        QByteArray atOnce;
        QByteArray trickled; // a byte every 250 ms: far longer than the deadline
        bool silent;         // sends nothing all the while instead
    } cases[] = {
        {"silent after connecting", "", body, true},
        {"headers a byte at a time", "", headers + body, false},
        {"body a byte at a time", headers, body, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const auto socket = Connect("127.0.0.1", server.port());
        socket->write(c.atOnce);
        qsizetype sent = 0;
        while (socket->state() == QAbstractSocket::ConnectedState && sent < c.trickled.size()) {
            if (!c.silent)
                socket->write(c.trickled.mid(sent, 1));
            ++sent;
            socket->waitForDisconnected(250);
        }
        EXPECT_LT(sent, c.trickled.size()) << "cut off before the request was whole";
    }
    // Between requests a connection may rest longer than a request's deadline.
    const auto keptOpen = Connect("127.0.0.1", server.port());
    EXPECT_EQ(Get(*keptOpen), 200);
    QThread::sleep(3);
    EXPECT_EQ(Get(*keptOpen), 200);
}

QByteArray Jpeg(const QSize& size, const char* format = "JPG") {
    QImage image(size, QImage::Format_RGB32);
    image.fill(QColor(40, 90, 160));
    for (int y = 0; y < std::min(size.height(), 50); ++y)
        image.setPixelColor(y % size.width(), y, Qt::white);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, format, 60);
    return bytes;
}

// The picture size a JPEG's frame header claims, set to another.
QByteArray Claiming(QByteArray jpeg, int width, int height) {
    const qsizetype sof = jpeg.indexOf("\xFF\xC0");
    if (sof < 0)
        return {};
    jpeg[sof + 5] = char(height >> 8);
    jpeg[sof + 6] = char(height);
    jpeg[sof + 7] = char(width >> 8);
    jpeg[sof + 8] = char(width);
    return jpeg;
}

using Photos = ServerTest;

TEST_P(Photos, RefusedBeforeDecodingUnlessWholeAndOfASensibleSize) {
    ASSERT_EQ(create("Anna", "secret1"), 0);
    const QByteArray portrait = Jpeg({300, 400});
    const QByteArray largest = Jpeg({2000, 2000});
    ASSERT_LT(largest.size(), 100 * 1024);
    const struct {
        const char* name;
        QByteArray photo;
        bool stored;
    } cases[] = {
        {"a portrait", portrait, true},
        {"the largest picture taken", largest, true},
        {"its first 300 bytes", portrait.left(300), false},
        {"all but its last bytes", portrait.chopped(2), false},
        {"claiming 30000 x 30000", Claiming(portrait, 30000, 30000), false},
        {"claiming just over the largest", Claiming(portrait, 2001, 400), false},
        {"a start marker and noise", QByteArray("\xFF\xD8\xFF\xE0") + QByteArray(500, 'x'), false},
        {"not a JPEG", Jpeg({300, 400}, "PNG"), false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        QFile::remove(dataDir() + "/avatars/Anna.jpg");
        const QByteArray boundary = "b0undary";
        const HttpResult reply = Http(
            m_port, "POST", "/acc",
            BuildMultipart({{"nick", "Anna"}, {"pw", "secret1"}, {"photo", c.photo}}, boundary),
            MultipartContentType(boundary));
        EXPECT_EQ(reply.body, c.stored ? "ok" : "no");
        const QImage stored(dataDir() + "/avatars/Anna.jpg");
        EXPECT_EQ(stored.size(), c.stored ? QSize(200, 250) : QSize(0, 0));
    }
    EXPECT_EQ(Http(m_port, "GET", "/directory").status, 200) << "still serving";
}

VARKO_BOTH_BACKENDS(Photos);

} // namespace
} // namespace varko::test
