/*
 * Exercises ServiceClient over HTTP on loopback. One set of tests uses LoopbackServer, a local
 * QTcpServer that records whole requests and answers at once, never answers, or trickles its body.
 * Another uses a real varko-server per test. The wire tests check the request line, headers and
 * both form bodies, how status, size and silence map to ServiceError, that a held request times
 * out while the event loop runs and the queue moves on, and that cancelled or orphaned requests
 * are dropped. The server tests check posting order, text fidelity, multipart upload with get, and
 * the directory. All waits go through Spin.
 */
#include "serviceclient.h"

#include "replyparsers.h"
#include "serverkit.h"
#include "servicecipher.h"
#include "servicedirectory.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QImage>
#include <QTcpServer>
#include <QTcpSocket>

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace varko {
namespace {

using namespace std::chrono_literals;
using test::FreePort;
using test::ServerProcess;

// Runs the event loop until `done` holds or `limit` has passed.
template <typename Pred> bool Spin(Pred done, int limitMs = 20000) {
    // Checks done after each pass of up to 20 ms of events and returns its final value, so a
    // condition met right at the limit still counts.
    QElapsedTimer timer;
    timer.start();
    while (!done() && timer.elapsed() < limitMs)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    return done();
}

// A loopback HTTP server that records every request and answers each with a fixed status and
// body, accepts and never answers, or sends its body one byte every 500 ms.
enum class Answer { Whole, Never, Trickle };

class LoopbackServer : public QObject {
  public:
    explicit LoopbackServer(Answer answer, int status = 200, QByteArray body = "ok")
        : m_answer(answer), m_status(status), m_body(std::move(body)) {
        // Port 0 lets the system pick a free loopback port, which url() then puts into the
        // address.
        m_server.listen(QHostAddress::LocalHost, 0);
        connect(&m_server, &QTcpServer::newConnection, this, &LoopbackServer::accept);
    }
    QUrl url(const QByteArray& path = "/acc") const {
        return QUrl(QString("http://127.0.0.1:%1%2").arg(m_server.serverPort()).arg(path));
    }
    // Complete requests received: headers and body.
    std::vector<QByteArray> requests;

  private:
    void accept() {
        while (QTcpSocket* socket = m_server.nextPendingConnection()) {
            // Each socket gets its own buffer, shared with its readyRead handler, because one
            // request may arrive over several reads.
            auto buffer = std::make_shared<QByteArray>();
            connect(socket, &QTcpSocket::readyRead, this, [this, socket, buffer] {
                *buffer += socket->readAll();
                const qsizetype end = buffer->indexOf("\r\n\r\n");
                if (end < 0)
                    return;
                const QByteArray head = buffer->left(end).toLower();
                const qsizetype at = head.indexOf("content-length:");
                const qsizetype length =
                    at < 0 ? 0
                           : head.mid(at + 15, head.indexOf('\r', at) - at - 15).trimmed().toInt();
                // Holds off until the whole body has arrived, so requests only ever holds complete
                // requests.
                if (buffer->size() < end + 4 + length)
                    return;
                requests.push_back(*buffer);
                buffer->clear();
                // Never keeps the connection open without a reply, so only the client's own
                // time-out ends it.
                if (m_answer == Answer::Never)
                    return;
                // The status line and a Content-Length for the whole body go out first in both
                // answering modes, so a trickled reply stays unfinished for the client until every
                // byte has come.
                socket->write("HTTP/1.1 " + QByteArray::number(m_status) +
                              " X\r\nConnection: close\r\nContent-Length: " +
                              QByteArray::number(m_body.size()) + "\r\n\r\n");
                if (m_answer == Answer::Whole) {
                    socket->write(m_body);
                    socket->disconnectFromHost();
                    return;
                }
                // The timer is a child of the socket and goes with it. The counter lives in the
                // mutable lambda, so each tick sends the next byte: a 100-byte body at 500 ms per
                // byte would take 50 s.
                auto* drip = new QTimer(socket);
                connect(drip, &QTimer::timeout, socket,
                        [socket, this, sent = qsizetype(0)]() mutable {
                            if (sent < m_body.size())
                                socket->write(m_body.mid(sent++, 1));
                        });
                drip->start(500);
            });
        }
    }
    QTcpServer m_server;
    Answer m_answer;
    int m_status;
    QByteArray m_body;
};

QByteArray Body(const QByteArray& request) {
    // Returns what follows the first blank line, which is the request's body.
    return request.mid(request.indexOf("\r\n\r\n") + 4);
}

TEST(ServiceClientWire, SendsTheMarkerTheContentTypeAndTheBodyAndReadsTheStatus) {
    const FormFields fields{{"nick", "Anna"}, {"about", "a&b=c%d+e f"}};
    // One byte over the reply limit; this case expects TooLarge and an empty body.
    const QByteArray huge(kMaxReplyBytes + 1, 'x');
    struct Case {
        BodyStyle style;
        int status;
        QByteArray body;
        QByteArray contentType;
        ServiceError error;
    };
    for (const Case& c : {
             Case{BodyStyle::TextForm, 200, "ok$1$", kTextFormContentType, ServiceError::None},
             Case{BodyStyle::FormList, 200, "ok$1$", kFormListContentType, ServiceError::None},
             Case{BodyStyle::TextForm, 500, "ok$1$", kTextFormContentType,
                  ServiceError::HttpStatus},
             Case{BodyStyle::TextForm, 200, huge, kTextFormContentType, ServiceError::TooLarge},
         }) {
        SCOPED_TRACE(int(c.error));
        LoopbackServer server(Answer::Whole, c.status, c.body);
        std::optional<ServiceReply> reply;
        ServiceClient client;
        client.post(server.url(), c.style, fields, nullptr,
                    [&](const ServiceReply& r) { reply = r; });
        ASSERT_TRUE(Spin([&] { return reply.has_value(); }));
        EXPECT_EQ(reply->error, c.error);
        // A 500 reply is not ok, yet its body is still handed on as sent; only an oversized body
        // is dropped.
        EXPECT_EQ(reply->ok, c.error == ServiceError::None);
        EXPECT_EQ(reply->body, c.error == ServiceError::TooLarge ? QByteArray() : c.body);
        ASSERT_EQ(server.requests.size(), 1u);
        const QByteArray& sent = server.requests[0];
        EXPECT_TRUE(sent.startsWith("POST /acc HTTP/1.1\r\n"));
        EXPECT_TRUE(sent.contains("\r\nUser-Agent: DiviZizazUzov\r\n")) << sent.data();
        EXPECT_TRUE(sent.contains("\r\nContent-Type: " + c.contentType + "\r\n")) << sent.data();
        // The body on the wire must equal what the chosen style's builder makes of the same
        // fields, including the & = % + and space in about.
        EXPECT_EQ(Body(sent),
                  c.style == BodyStyle::TextForm ? BuildTextForm(fields) : BuildFormList(fields));
    }
}

// The window keeps running while a server holds a request: a timer ticks throughout, the request
// gives up after its own time-out, and the request queued behind it still runs.
TEST(ServiceClientWire, SilentServerTimesOutWithoutBlockingAndTheQueueGoesOn) {
    // A trickle keeps a read time-out from firing, but not the limit of every request.
    struct Case {
        Answer answer;
        std::chrono::milliseconds readTimeout;
        qint64 expectedMs;
    };
    // Expected times: about 3000 ms when the read time-out alone ends a silent request, the 10000
    // ms limit when 0 ms is given, and the same 10000 ms for the trickle.
    for (const Case& c : {Case{Answer::Never, kReadTimeout, 3000}, Case{Answer::Never, 0ms, 10000},
                          Case{Answer::Trickle, kReadTimeout, 10000}}) {
        SCOPED_TRACE(c.expectedMs);
        LoopbackServer silent(c.answer, 200, QByteArray(100, 'x'));
        LoopbackServer answering(Answer::Whole);
        ServiceClient client;
        QTimer tick;
        int ticks = 0;
        QObject::connect(&tick, &QTimer::timeout, [&] { ++ticks; });
        // A 50 ms timer counts how often the event loop got to run while the first request was
        // held.
        tick.start(50);

        QElapsedTimer clock;
        clock.start();
        std::optional<ServiceReply> first, second;
        qint64 firstMs = 0;
        client.post(
            silent.url(), BodyStyle::FormList, {{"gid", "1103"}}, nullptr,
            [&](const ServiceReply& r) {
                first = r;
                firstMs = clock.elapsed();
            },
            c.readTimeout);
        client.post(answering.url(), BodyStyle::TextForm, {{"label1", "0"}}, nullptr,
                    [&](const ServiceReply& r) { second = r; });
        // Right after both posts, one request is in flight and one waits behind it.
        EXPECT_EQ(client.waiting(), 1);
        ASSERT_TRUE(Spin([&] { return second.has_value(); }, 20000));

        ASSERT_TRUE(first.has_value());
        EXPECT_FALSE(first->ok);
        EXPECT_EQ(first->error, ServiceError::TimedOut);
        // The allowed window runs from 50 ms early to 1500 ms late, e.g. 2950 to 4500 ms in the
        // 3000 ms case.
        EXPECT_GE(firstMs, c.expectedMs - 50);
        EXPECT_LT(firstMs, c.expectedMs + 1500);
        // At least half the ticks a free loop would give, e.g. 30 of the 60 in 3000 ms.
        EXPECT_GE(ticks, int(c.expectedMs / 50) / 2) << "the event loop stalled";
        EXPECT_EQ(silent.requests.size(), 1u);
        EXPECT_TRUE(second->ok);
        EXPECT_EQ(second->body, "ok");
        EXPECT_FALSE(client.busy());
    }
}

TEST(ServiceClientWire, RefusedConnectionFailsFast) {
    ServiceClient client;
    std::optional<ServiceReply> reply;
    QElapsedTimer clock;
    clock.start();
    // FreePort gives a loopback port with nothing listening, so the connection is refused and must
    // fail in under a second as a network error, not a time-out.
    const QUrl nobody(QString("http://127.0.0.1:%1/acc").arg(FreePort()));
    client.post(nobody, BodyStyle::TextForm, {{"label1", "0"}}, nullptr,
                [&](const ServiceReply& r) { reply = r; });
    ASSERT_TRUE(Spin([&] { return reply.has_value(); }));
    EXPECT_LT(clock.elapsed(), 1000);
    EXPECT_FALSE(reply->ok);
    EXPECT_EQ(reply->error, ServiceError::Network);
}

// A closed window's requests neither go out nor call back; other windows' requests still run.
TEST(ServiceClientWire, CancelledAndOrphanedRequestsAreDropped) {
    LoopbackServer server(Answer::Whole);
    ServiceClient client;
    QObject closing, staying;
    auto gone = std::make_unique<QObject>();
    std::vector<QByteArray> heard;
    const auto ask = [&](QObject* owner, const QByteArray& tag) {
        client.post(server.url(), BodyStyle::TextForm, {{"tag", tag}}, owner,
                    [&heard, tag](const ServiceReply&) { heard.push_back(tag); });
    };
    ask(&closing, "sent-then-cancelled");
    ask(&staying, "kept");
    ask(&closing, "dropped");
    ask(gone.get(), "orphaned");
    ask(&staying, "kept-too");
    gone.reset();
    // The first request is already out when cancel runs, since the server receives it, so only its
    // callback is dropped. "dropped" is still queued and never sent, and "orphaned" loses its
    // owner before its turn.
    client.cancel(&closing);
    ASSERT_TRUE(Spin([&] { return !client.busy(); }));
    EXPECT_EQ(heard, (std::vector<QByteArray>{"kept", "kept-too"}));
    ASSERT_EQ(server.requests.size(), 3u);
    EXPECT_EQ(Body(server.requests[0]), "tag=sent-then-cancelled");
    EXPECT_EQ(Body(server.requests[1]), "tag=kept");
    EXPECT_EQ(Body(server.requests[2]), "tag=kept-too");
}

class ServiceClientServer : public ::testing::Test {
  protected:
    void SetUp() override {
        ASSERT_TRUE(m_dir.isValid());
        const test::TestDatabase db = test::MakeDatabase(test::Backend::Sqlite, m_dir.path());
        m_server = std::make_unique<ServerProcess>(db.url, m_dir.path() + "/data");
        ASSERT_TRUE(m_server->running()) << m_server->log().toStdString();
        // Base address of the started process, to which url() appends each path.
        m_base = "http://127.0.0.1:" + QByteArray::number(m_server->port());
    }
    QUrl url(const char* path) const { return QUrl(QString::fromLatin1(m_base + path)); }

    // Sends one request and waits for its reply.
    ServiceReply send(const QUrl& endpoint, BodyStyle style, const FormFields& fields) {
        std::optional<ServiceReply> reply;
        m_client.post(endpoint, style, fields, nullptr, [&](const ServiceReply& r) { reply = r; });
        EXPECT_TRUE(Spin([&] { return reply.has_value(); }));
        return reply.value_or(ServiceReply{});
    }

    // Every field the account endpoint is sent for a new account; only the nick varies between
    // calls.
    static FormFields NewAccount(const QByteArray& nick) {
        return {
            {"nick", nick},        {"pw", "secret1"}, {"city", "Oslo"},    {"country1", "Norway"},
            {"country2", "1-035"}, {"sex", "M"},      {"email", "a@b.no"}, {"dater", "13.12.2026"},
            {"R01", "x"},          {"R02", "x"},      {"R03", "x"},        {"R04", "0"},
            {"R05", "0"},          {"R06", "0"}};
    }

    QTemporaryDir m_dir;
    std::unique_ptr<ServerProcess> m_server;
    QByteArray m_base;
    ServiceClient m_client;
};

// Queued all at once, the sign-in can only succeed when the account was created before it, and the
// count only reads 1 after both.
TEST_F(ServiceClientServer, RequestsAreAnsweredInTheOrderAsked) {
    std::vector<int> order;
    std::vector<QByteArray> replies(3);
    const auto ask = [&](int i, BodyStyle style, const FormFields& fields) {
        // i is copied into each callback, so order records which reply came back in which turn.
        m_client.post(url("/acc"), style, fields, nullptr, [&, i](const ServiceReply& r) {
            order.push_back(i);
            replies[i] = r.ok ? r.body : "failed";
        });
    };
    ask(0, BodyStyle::TextForm, NewAccount("Anna"));
    ask(1, BodyStyle::FormList, {{"nick", "Anna"}, {"pw", "secret1"}, {"label0", "0"}});
    ask(2, BodyStyle::TextForm, {{"label1", "0"}});
    // Three posts leave one in flight and two queued.
    EXPECT_EQ(m_client.waiting(), 2);
    ASSERT_TRUE(Spin([&] { return order.size() == 3; }));
    EXPECT_EQ(order, (std::vector<int>{0, 1, 2}));
    EXPECT_TRUE(FindMarker(replies[0], "ok")) << replies[0].data();
    // Reply 1 is the sign-in; its token 1 in the dollar section is the city Oslo from the account
    // made by request 0.
    EXPECT_EQ(TokenAt(DollarSection(replies[1], ' '), 1), "Oslo") << replies[1].data();
    EXPECT_EQ(LastDollarNumber(replies[2]), 1) << replies[2].data();
}

TEST_F(ServiceClientServer, BothBodyStylesCarryAnyTextUnchanged) {
    ASSERT_TRUE(FindMarker(send(url("/acc"), BodyStyle::TextForm, NewAccount("Anna")).body, "ok"));
    // '&', '=', '%', '+', a space, a literal escape and Cyrillic letters in code page 1251.
    const QByteArray about = "a&b=c%d+e f %41 \xC6\xF3\xEA \xE8\xE7 \xCC\xEE\xF1\xEA\xE2\xFB";
    for (const BodyStyle style : {BodyStyle::TextForm, BodyStyle::FormList}) {
        // Each style saves a different value, so a read cannot pass on what the other style wrote.
        const QByteArray value = about + (style == BodyStyle::TextForm ? " text" : " list");
        SCOPED_TRACE(value.data());
        const ServiceReply saved = send(url("/acc"), style,
                                        {{"nick", "Anna"},
                                         {"pw", "secret1"},
                                         {"labelinfosave", "0"},
                                         {"namei", "\xC0\xED\xED\xE0"},
                                         {"about", value}});
        ASSERT_TRUE(saved.ok);
        EXPECT_TRUE(FindMarker(saved.body, "ok")) << saved.body.data();
        // Both rounds read back with the list style; field 1 must equal namei and field 3 the
        // saved value, byte for byte.
        const ServiceReply read =
            send(url("/acc"), BodyStyle::FormList, {{"nick", "Anna"}, {"labelinforead", "0"}});
        const QList<QByteArray> profile = DollarSection(read.body, '~');
        EXPECT_EQ(TokenAt(profile, 1), "\xC0\xED\xED\xE0");
        EXPECT_EQ(TokenAt(profile, 3), value);
    }
}

TEST_F(ServiceClientServer, PhotoGoesUpAsMultipartAndComesBackByGet) {
    ASSERT_TRUE(FindMarker(send(url("/acc"), BodyStyle::TextForm, NewAccount("Anna")).body, "ok"));
    QImage picture(200, 250, QImage::Format_RGB32);
    picture.fill(Qt::darkRed);
    QByteArray jpeg;
    QBuffer buffer(&jpeg);
    buffer.open(QIODevice::WriteOnly);
    ASSERT_TRUE(picture.save(&buffer, "JPEG"));

    std::optional<ServiceReply> uploaded, photo;
    m_client.postMultipart(url("/acc"), {{"nick", "Anna"}, {"pw", "secret1"}, {"photo", jpeg}},
                           nullptr, [&](const ServiceReply& r) { uploaded = r; });
    // Queued behind the upload, so the get runs only after the photo was stored.
    m_client.get(url("/avatars/Anna.jpg"), nullptr, [&](const ServiceReply& r) { photo = r; });
    ASSERT_TRUE(Spin([&] { return photo.has_value(); }));
    ASSERT_TRUE(uploaded.has_value());
    EXPECT_TRUE(uploaded->ok && FindMarker(uploaded->body, "ok")) << uploaded->body.data();
    ASSERT_TRUE(photo->ok);
    const QImage back = QImage::fromData(photo->body, "JPEG");
    EXPECT_EQ(back.size(), QSize(200, 250));
    // JPEG is lossy, so the centre pixel is only checked to stay clearly red rather than equal to
    // the dark red drawn.
    EXPECT_GT(qRed(back.pixel(100, 125)), 100);
}

TEST_F(ServiceClientServer, DirectoryNamesTheEndpointsTheClientThenUses) {
    std::optional<ServiceReply> fetched;
    m_client.fetchDirectory(url("/directory"), nullptr,
                            [&](const ServiceReply& r) { fetched = r; });
    ASSERT_TRUE(Spin([&] { return fetched.has_value(); }));
    ASSERT_TRUE(fetched->ok);
    // The account address sits enciphered in the directory; deciphered with the account key, it
    // must be this server's /acc, which the next request then uses.
    const auto account =
        ServiceDecipher(DirectoryValue(fetched->body, kDirAccount), kCipherKeyAccount);
    ASSERT_TRUE(account.has_value()) << fetched->body.data();
    EXPECT_EQ(*account, m_base + "/acc");
    EXPECT_EQ(DirectoryValue(fetched->body, kDirNews), "N");
    const ServiceReply count =
        send(QUrl(QString::fromLatin1(*account)), BodyStyle::TextForm, {{"label1", "0"}});
    // No account exists yet on this new server, so the count reads 0.
    EXPECT_EQ(LastDollarNumber(count.body), 0) << count.body.data();

    // A missing document and an empty one both fail, so the caller keeps its built-in addresses.
    LoopbackServer empty(Answer::Whole, 200, "");
    for (const QUrl& address : {url("/no-directory"), empty.url("/directory")}) {
        std::optional<ServiceReply> missing;
        m_client.fetchDirectory(address, nullptr, [&](const ServiceReply& r) { missing = r; });
        ASSERT_TRUE(Spin([&] { return missing.has_value(); }));
        EXPECT_FALSE(missing->ok) << address.toString().toStdString();
    }
}

} // namespace
} // namespace varko
