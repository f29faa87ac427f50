// The default data the build generates, served from a fresh data folder and read the way the
// game's program reads it.

#include "content.h"
#include "cp1251.h"
#include "decodesound.h"
#include "mp3frame.h"
#include "radiostream.h"

#include <QBuffer>
#include <QImage>
#include <QRegularExpression>
#include <QSet>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace varko {
namespace {

// Public address given to ServeContent. Links in the served lists must start with it plus a slash,
// and local() strips it off again.
const QString kPublicUrl = QStringLiteral("http://127.0.0.1:8470");

// The radio window's countries: code and name as the station list writes them.
const std::map<QString, QString> kCountries{
    {"RUS", "Russian Federation"},
    {"UA0", "Ukraine"},
    {"BEL", "Belarus"},
    {"MOL", "Moldova"},
    {"EST", "Estonia"},
    {"LAT", "Latvia"},
    {"LIT", "Lithuania"},
    {"ARM", "Armenia"},
    {"GEO", "Georgia"},
    {"AZE", "Azerbaijan"},
    {"KZ0", "Kazakhstan"},
    {"UZ0", "Uzbekistan"},
    {"USA", "USA"},
    {"CAN", "Canada"},
    {"UK0", "United Kingdom"},
    {"AUS", "Australia"},
    {"DE0", "Deutschland"},
    {"FRA", "France"},
    {"ITA", "Italy"},
    {"NED", "Netherlands"},
    {"SWE", "Sweden"},
    {"CZ0", "Czech Republic"},
    {"ESP", "Spain"},
    {"BRA", "Brazil"},
    {"IND", "India"},
    {"CHI", "China"},
    {"JAP", "Japan"},
    {"SK0", "South Korea"},
};

class DefaultsTest : public ::testing::Test {
  protected:
    static void SetUpTestSuite() {
        s_root = new QTemporaryDir;
        QString error;
        // The data folder is filled once for the whole suite from the build's defaults. Every test
        // only reads it through ServeContent.
        ASSERT_TRUE(EnsureDataFolder(data(), VARKO_SERVER_DEFAULTS, &error)) << error.toStdString();
    }
    static void TearDownTestSuite() { delete s_root; }
    static QString data() { return s_root->filePath("data"); }

    static ContentReply get(const QString& path) {
        const auto reply = ServeContent(data(), path, kPublicUrl);
        // A missing reply becomes status 0 with an empty body and type, so tests fail on their
        // status check instead.
        return reply ? *reply : ContentReply{0, {}, {}};
    }
    // The part of an address after the server's own.
    static QString local(const QString& address) {
        EXPECT_TRUE(address.startsWith(kPublicUrl + "/")) << address.toStdString();
        return address.mid(kPublicUrl.size());
    }

    static QTemporaryDir* s_root;
};
QTemporaryDir* DefaultsTest::s_root = nullptr;

TEST_F(DefaultsTest, NewsCarriesANewsNumber) {
    const ContentReply news = get("/news");
    ASSERT_EQ(news.status, 200);
    const QString text = QString::fromUtf8(news.body);
    const qsizetype at = text.indexOf("QelNews");
    ASSERT_GE(at, 0);
    bool number = false;
    // The five characters after the seven of QelNews must form a positive number. For example,
    // QelNews00001 gives 1.
    EXPECT_GT(text.mid(at + 7, 5).toInt(&number), 0);
    EXPECT_TRUE(number);
}

TEST_F(DefaultsTest, PlaylistOffersTheMusicPlayerPlayableTracks) {
    const ContentReply list = get("/music/list");
    ASSERT_EQ(list.status, 200);
    const QStringList lines = QString::fromUtf8(list.body).split('\n', Qt::SkipEmptyParts);
    EXPECT_GT(lines.size(), 4) << "the player shows only for more than four lines";
    for (const QString& line : lines) {
        SCOPED_TRACE(line.toStdString());
        const QStringList parts = line.split('~');
        ASSERT_EQ(parts.size(), 2);
        // A line such as A~B.mp3 splits at ~ into a display part and a title. Underscores stand
        // for spaces, and each part must hold more than blanks.
        const QString display = QString(parts[0]).replace('_', ' ');
        const QString title = parts[1].left(parts[1].indexOf(".mp3")).replace('_', ' ');
        EXPECT_FALSE(display.trimmed().isEmpty());
        EXPECT_FALSE(title.trimmed().isEmpty());
        // The listed line is itself the path under /music/ from which the track is fetched.
        const ContentReply track = get("/music/" + line);
        ASSERT_EQ(track.status, 200);
        EXPECT_EQ(track.contentType, "audio/mpeg");
        qint64 durationUs = 0;
        // The duration is summed from frame headers alone. This bounds each track to 25 to 60
        // seconds without decoding it.
        for (const Mp3Frame& frame : Mp3Frames(track.body))
            durationUs += frame.durationUs;
        EXPECT_GE(durationUs, 25'000'000);
        EXPECT_LE(durationUs, 60'000'000);
    }
}

TEST_F(DefaultsTest, GameListNamesAtLeastFourGamesWithBannersAndPages) {
    const ContentReply list = get("/games");
    ASSERT_EQ(list.status, 200);
    const QString doc = QString::fromUtf8(list.body);
    auto value = [&](const QString& key) {
        const qsizetype at = doc.indexOf(key);
        if (at < 0)
            return QString();
        const qsizetype start = at + key.size();
        // Returns the text between key and the next ##, or an empty string when the key is absent.
        return doc.mid(start, doc.indexOf("##", start) - start);
    };
    // The count is the three characters after SecAdv0000=, which is 11 characters long. Entries
    // are then SecAdv001 up to that count, zero-padded to three digits.
    const QString count = doc.mid(doc.indexOf("SecAdv0000=") + 11, 3);
    ASSERT_TRUE(QRegularExpression("^\\d{3}$").match(count).hasMatch());
    const int n = count.toInt();
    EXPECT_GE(n, 4);
    QSet<QString> names;
    for (int k = 1; k <= n; ++k) {
        const QString entry = QStringLiteral("SecAdv%1").arg(k, 3, 10, QLatin1Char('0'));
        SCOPED_TRACE(entry.toStdString());
        // The banner address must point back into this server, and what it serves must load as a
        // PNG.
        const ContentReply banner = get(local(value(entry + "I=")));
        ASSERT_EQ(banner.contentType, "image/png");
        EXPECT_FALSE(QImage::fromData(banner.body, "PNG").isNull());
        names.insert(value(entry + "N="));
        const ContentReply page = get(local(value(entry + "L=")));
        EXPECT_EQ(page.status, 200);
        EXPECT_TRUE(page.contentType.startsWith("text/html"));
    }
    // The set is as large as the count only if no two entries share a name. A missing N= key would
    // add the empty string.
    EXPECT_EQ(names.size(), n);
    EXPECT_FALSE(names.contains(QString()));
}

TEST_F(DefaultsTest, StationListNamesTheServersOwnStationsInSeveralCountries) {
    const ContentReply list = get("/downloads/progr/cards/QelRadio.rad");
    ASSERT_EQ(list.status, 200);
    QSet<QString> keys, countries;
    // The station list is decoded from Windows-1251. Lines starting with # are skipped.
    for (const QString& line : FromCp1251(list.body).split('\n', Qt::SkipEmptyParts)) {
        if (line.startsWith('#'))
            continue;
        SCOPED_TRACE(line.toStdString());
        // A line begins with a three-letter country code, then '#', then a seven-character station
        // key, as in RUS#VRKSALN. The fields split on '#' are checked below.
        const QString code = line.mid(0, 3);
        const QString key = line.mid(4, 7);
        const QStringList fields = line.split('#');
        ASSERT_GE(fields.size(), 6);
        ASSERT_TRUE(kCountries.count(code));
        EXPECT_EQ(fields[3], kCountries.at(code));
        EXPECT_FALSE(fields[2].isEmpty());
        // The listed address must be this server's /radio/ plus the key, and OpenRadioStream must
        // open that same key from the data folder.
        EXPECT_EQ(fields[4], kPublicUrl + "/radio/" + key);
        EXPECT_FALSE(fields[5].isEmpty());
        EXPECT_FALSE(keys.contains(key)) << "keys are unique";
        keys.insert(key);
        countries.insert(code);
        std::unique_ptr<QIODevice> stream(OpenRadioStream(data(), key.toLatin1(), nullptr));
        EXPECT_TRUE(stream) << "the server plays the station it lists";
    }
    // The stations must cover at least three country codes.
    EXPECT_GE(countries.size(), 3);
}

TEST_F(DefaultsTest, RadioStreamDecodesAsSound) {
    std::unique_ptr<QIODevice> stream(OpenRadioStream(data(), "VRKSALN", nullptr));
    ASSERT_TRUE(stream);
    // The lead handed out at once is about two seconds of sound.
    QBuffer heard;
    // readAll takes only what the stream hands out at once, so the decoder sees just the lead.
    heard.setData(stream->readAll());
    heard.open(QIODevice::ReadOnly);

    QAudioDecoder decoder;
    decoder.setSourceDevice(&heard);
    // Decoding stops once RadioStream::kLeadUs of sound has come out, or when the buffer runs dry.
    // The 1.8 s floor lets the lead fall a little short.
    const testing::DecodedSound sound = testing::DecodeSound(decoder, RadioStream::kLeadUs);
    EXPECT_EQ(sound.error, QAudioDecoder::NoError) << sound.errorText.toStdString();
    EXPECT_EQ(sound.sampleRate, 44100);
    EXPECT_GE(sound.durationUs, 1'800'000);
}

} // namespace
} // namespace varko
