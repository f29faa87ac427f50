// A station served over HTTP the way the server's front end hands a device to QHttpServer,
// played by Qt Multimedia's decoder from its address, as the game's radio plays it.

#include "content.h"
#include "testmp3.h"

#include <QAudioDecoder>
#include <QDir>
#include <QEventLoop>
#include <QHttpServer>
#include <QHttpServerResponder>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QTimer>

#include <gtest/gtest.h>

namespace varko {
namespace {

TEST(RadioOverHttp, PlaysEndlesslyFromTheStationsAddress) {
    const QString data = QStringLiteral(VARKO_SERVER_DEFAULTS);
    QHttpServer server;
    server.route("/radio/<arg>", [&](const QString& key, const QHttpServerRequest&,
                                     QHttpServerResponder&& responder) {
        QIODevice* stream = OpenRadioStream(data, key.toLatin1(), nullptr);
        if (!stream)
            return responder.write(QHttpServerResponder::StatusCode::NotFound);
        responder.write(stream, {{"Content-Type", "audio/mpeg"}, {"Connection", "close"}});
    });
    const quint16 port = server.listen(QHostAddress::LocalHost, 0);
    ASSERT_NE(port, 0);
    const QString base = QStringLiteral("http://127.0.0.1:%1/radio/").arg(port);

    // Enough sound to be sure it goes on past the lead the stream starts with.
    QAudioDecoder decoder;
    decoder.setSource(QUrl(base + "VRKBLUE"));
    qint64 decodedUs = 0;
    bool finished = false;
    QEventLoop loop;
    QObject::connect(&decoder, &QAudioDecoder::bufferReady, [&] {
        decodedUs += decoder.read().duration();
        if (decodedUs > 3'000'000)
            loop.quit();
    });
    QObject::connect(&decoder, &QAudioDecoder::finished, [&] {
        finished = true;
        loop.quit();
    });
    QObject::connect(&decoder, qOverload<QAudioDecoder::Error>(&QAudioDecoder::error), &loop,
                     &QEventLoop::quit);
    QTimer::singleShot(15'000, &loop, &QEventLoop::quit);
    decoder.start();
    loop.exec();
    EXPECT_EQ(decoder.error(), QAudioDecoder::NoError) << decoder.errorString().toStdString();
    EXPECT_FALSE(finished);
    EXPECT_GT(decodedUs, 3'000'000);
    decoder.stop();

    QNetworkAccessManager network;
    std::unique_ptr<QNetworkReply> unknown(network.get(QNetworkRequest(QUrl(base + "NOSUCH1"))));
    QObject::connect(unknown.get(), &QNetworkReply::finished, &loop, &QEventLoop::quit);
    loop.exec();
    EXPECT_EQ(unknown->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt(), 404);
}

} // namespace
} // namespace varko
