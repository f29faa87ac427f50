// A station served over HTTP the way the server's front end hands a device to QHttpServer,
// played by Qt Multimedia's decoder from its address, as the game's radio plays it.

#include "content.h"
#include "decodesound.h"

#include <QEventLoop>
#include <QHttpServer>
#include <QHttpServerResponder>
#include <QNetworkAccessManager>
#include <QNetworkReply>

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
    const testing::DecodedSound sound = testing::DecodeSound(decoder, 3'000'000);
    EXPECT_EQ(sound.error, QAudioDecoder::NoError) << sound.errorText.toStdString();
    EXPECT_FALSE(sound.finished);
    EXPECT_GE(sound.durationUs, 3'000'000);

    QNetworkAccessManager network;
    std::unique_ptr<QNetworkReply> unknown(network.get(QNetworkRequest(QUrl(base + "NOSUCH1"))));
    QEventLoop loop;
    QObject::connect(unknown.get(), &QNetworkReply::finished, &loop, &QEventLoop::quit);
    loop.exec();
    EXPECT_EQ(unknown->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt(), 404);
}

} // namespace
} // namespace varko
