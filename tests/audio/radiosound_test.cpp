// The radio and the music player heard for real: the club server's stations and music played on
// the private null sink and recorded. The server runs from the build with a data folder of the
// test's own.

#include "cardpicturestore.h"
#include "elidedcombobox.h"
#include "musicplayer.h"
#include "pulsesink.h"
#include "radio.h"
#include "tformradio.h"
#include "tqelcardsbutton.h"
#include "wordtable.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QLabel>
#include <QProcess>
#include <QRandomGenerator>
#include <QSignalSpy>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

// The sink whose recorded output the sound checks measure, as peak sample values over a span given
// in milliseconds.
extern PulseSink* g_sink;

using namespace varko;

namespace {

// A peak above this, about 3% of full scale, counts as the sound being heard.
constexpr int kHeard = 1000; // of 32767

// Runs the event loop in slices of at most 5 ms until the condition holds or time runs out. It
// then checks once more, so a condition met at the deadline still counts. With a condition that is
// always false, it works as a wait that keeps signals and timers running.
bool waitFor(const std::function<bool()>& condition, int ms) {
    const QDeadlineTimer deadline(ms);
    while (!condition() && !deadline.hasExpired())
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    return condition();
}

// Listening on port 0 of the loopback address lets the system pick an unused port. The probe
// closes on return, so the number is free for the server, or, when nothing is started on it, a
// port that refuses connections.
quint16 freePort() {
    QTcpServer probe;
    probe.listen(QHostAddress::LocalHost);
    return probe.serverPort();
}

// varko-server on a free loopback port with a data folder of its own; `music` files are put into
// its music folder before it starts.
class ClubServer {
  public:
    // Music files are written before the process starts, so the server has them from the
    // beginning; a file that cannot be opened is skipped without notice.
    explicit ClubServer(const QMap<QString, QByteArray>& music = {}) {
        QDir(m_data.path()).mkpath(QStringLiteral("data/music"));
        for (auto it = music.begin(); it != music.end(); ++it) {
            QFile file(m_data.filePath(QStringLiteral("data/music/") + it.key()));
            if (file.open(QIODevice::WriteOnly))
                file.write(it.value());
        }
        m_port = freePort();
        m_process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        // The tournament ports start at a random multiple of ten from 20000 to 31990, since
        // bounded(1200) gives 0..1199. Server errors go straight to the test's own error output.
        m_process.start(QStringLiteral(VARKO_SERVER_BINARY),
                        {QStringLiteral("--listen"), QStringLiteral("127.0.0.1:%1").arg(m_port),
                         QStringLiteral("--db"),
                         QStringLiteral("sqlite:") + m_data.filePath(QStringLiteral("db")),
                         QStringLiteral("--data"), m_data.filePath(QStringLiteral("data")),
                         QStringLiteral("--tournament-ports"),
                         QString::number(20000 + QRandomGenerator::global()->bounded(1200) * 10)});
        // up is true only when the process starts within 5 s and a loopback connection to its port
        // succeeds within 15 s, with each try waiting up to 100 ms; so a test can connect as soon
        // as up() is true.
        m_up = m_process.waitForStarted(5000) &&
               waitFor(
                   [this] {
                       QTcpSocket socket;
                       socket.connectToHost(QHostAddress::LocalHost, m_port);
                       return socket.waitForConnected(100);
                   },
                   15000);
    }
    ~ClubServer() { stop(); }
    // A test calls this to take the server away in mid-run; the destructor calls it as well.
    void stop() {
        m_process.terminate();
        m_process.waitForFinished(5000);
    }
    bool up() const { return m_up; }
    QString base() const { return QStringLiteral("http://127.0.0.1:%1").arg(m_port); }

  private:
    QTemporaryDir m_data;
    QProcess m_process;
    quint16 m_port = 0;
    bool m_up = false;
};

// A program folder with the radio library one folder up, as an installation has it.
struct RadioInstall {
    QTemporaryDir root;
    // root is declared before program, so it exists when program's path is built from it.
    QString program = root.filePath(QStringLiteral("prog"));
    RadioInstall() {
        QDir(root.path()).mkpath(QStringLiteral("prog"));
        // The library goes into root, one level above prog, under the name kRadioLibrary.
        QFile::copy(QStringLiteral(VARKO_RADIO_LIBRARY), root.filePath(kRadioLibrary));
    }
};

// A short tone as an MP3 file, made with sox and lame; empty when either is missing.
QByteArray tone(int hertz, double seconds, const QString& folder) {
    const QString wav = folder + QStringLiteral("/tone%1.wav").arg(hertz);
    const QString mp3 = folder + QStringLiteral("/tone%1.mp3").arg(hertz);
    // sox writes a stereo 44.1 kHz sine at half amplitude and lame encodes it at 128 kbit/s.
    // QProcess::execute returns non-zero both for a failed run and for a program that cannot
    // start, so either case gives an empty result.
    if (QProcess::execute(QStringLiteral("sox"),
                          {QStringLiteral("-n"), QStringLiteral("-r"), QStringLiteral("44100"),
                           QStringLiteral("-c"), QStringLiteral("2"), wav, QStringLiteral("synth"),
                           QString::number(seconds), QStringLiteral("sine"), QString::number(hertz),
                           QStringLiteral("vol"), QStringLiteral("0.5")}) != 0 ||
        QProcess::execute(QStringLiteral("lame"), {QStringLiteral("--silent"), QStringLiteral("-b"),
                                                   QStringLiteral("128"), wav, mp3}) != 0)
        return {};
    QFile file(mp3);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

} // namespace

TEST(RadioSound, TheRadioWindowPlaysTheServersStationsAndFollowsItsCommands) {
    ClubServer server;
    ASSERT_TRUE(server.up());
    RadioInstall install;
    AudioStreams streams;
    ASSERT_TRUE(streams.init());
    Radio radio(streams, install.program);
    // The station list comes from the test's own server, not from the default address.
    radio.setStationListUrl(
        QUrl(server.base() + QStringLiteral("/downloads/progr/cards/QelRadio.rad")));
    QSignalSpy checked(&radio, &Radio::checked);
    // The check runs in the background and reports through the checked signal.
    radio.CheckRadio(false);
    ASSERT_TRUE(checked.wait(10000));
    ASSERT_TRUE(radio.RadioAvailable()) << "the list did not come from the server";

    const WordTable words = WordTable::builtIn();
    CardPictureStore pictures;
    TFormRadio window(radio, words, pictures.Fonts());
    window.show();
    // The shipped list: two stations of the Russian Federation, served by this server.
    ASSERT_EQ(window.stationList()->count(), 2);
    // Emitting activated stands for picking station 0, which stores that station's address in the
    // radio's settings.
    emit window.stationList()->activated(0);
    EXPECT_EQ(radio.settings().address, server.base() + QStringLiteral("/radio/VRKSALN"));

    // Clicking the switch picture turns the radio on; the wait lets the stream start before the
    // sink is checked for sound.
    QTest::mouseClick(window.switchPicture(), Qt::LeftButton);
    ASSERT_TRUE(radio.on());
    ASSERT_TRUE(waitFor([&] { return streams.playing(radio.stream()); }, 10000));
    EXPECT_GT(g_sink->peakWithin(10000, kHeard), kHeard) << "the station is not heard";

    // Changing station must replace the stream handle and leave at most one stream, so the old
    // station is no longer played.
    const AudioStreams::Handle first = radio.stream();
    emit window.stationList()->activated(1);
    EXPECT_TRUE(radio.settings().address.endsWith(QStringLiteral("/radio/VRKNOCH")));
    EXPECT_NE(radio.stream(), first) << "the old station's stream goes on";
    EXPECT_LE(streams.count(), 1);
    ASSERT_TRUE(waitFor([&] { return streams.playing(radio.stream()); }, 10000));
    EXPECT_GT(g_sink->peakWithin(10000, kHeard), kHeard) << "the new station is not heard";

    // Three ten-point steps down must end at 0; stepping stops there, so any start volume of 30 or
    // less lands on 0.
    for (int i = 0; i < 3; ++i)
        QTest::mouseClick(window.minusButton(), Qt::LeftButton);
    EXPECT_EQ(radio.settings().volume, 0);
    waitFor([] { return false; }, 500); // what the output had buffered plays out
    // peakWhile with an empty action just listens for 1.5 s.
    EXPECT_EQ(g_sink->peakWhile(1500, [] {}), 0) << "heard at volume 0";
    QTest::mouseClick(window.plusButton(), Qt::LeftButton);
    // Volume 10 is quiet, so any sample above 0 counts as heard here.
    EXPECT_GT(g_sink->peakWithin(10000, 0), 0) << "not heard again at volume 10";

    // The server goes away while the radio plays: silence, and the program keeps running.
    server.stop();
    // The 20 ms timer records the longest gap between its ticks while events run for 3 s. A gap of
    // 500 ms or more means something blocked the event loop after the server went away.
    QElapsedTimer clock;
    clock.start();
    qint64 longestGap = 0, last = 0;
    QTimer tick;
    QObject::connect(&tick, &QTimer::timeout, [&] {
        longestGap = std::max(longestGap, clock.elapsed() - last);
        last = clock.elapsed();
    });
    tick.start(20);
    waitFor([] { return false; }, 3000);
    EXPECT_LT(longestGap, 500) << "the window froze";
    EXPECT_EQ(g_sink->peakWhile(1000, [] {}), 0);

    QTest::mouseClick(window.switchPicture(), Qt::LeftButton);
    EXPECT_FALSE(radio.on());
}

TEST(RadioSound, WithoutTheServerTheRadioIsUnavailableAtOnce) {
    RadioInstall install;
    AudioStreams streams;
    ASSERT_TRUE(streams.init());
    Radio radio(streams, install.program);
    // freePort returns a port with nothing listening, so the connection is refused at once.
    radio.setStationListUrl(QUrl(
        QStringLiteral("http://127.0.0.1:%1/downloads/progr/cards/QelRadio.rad").arg(freePort())));
    QSignalSpy checked(&radio, &Radio::checked);
    QElapsedTimer clock;
    clock.start();
    radio.CheckRadio(false);
    // CheckRadio must return within 200 ms and report later through checked. After the failed
    // check, resume fails and the stream handle stays 0, meaning no stream.
    EXPECT_LT(clock.elapsed(), 200) << "the check waits for the network";
    ASSERT_TRUE(checked.wait(5000));
    EXPECT_FALSE(radio.RadioAvailable());
    EXPECT_FALSE(radio.resume());
    EXPECT_EQ(radio.stream(), 0u);
}

TEST(MusicSound, NextAndTheEndOfATrackStartAnotherTrack) {
    QTemporaryDir work;
    QMap<QString, QByteArray> music;
    QByteArray page;
    const int tones[] = {330, 440, 550, 660, 770};
    for (int i = 0; i < 5; ++i) {
        // Five 1.5 s tones of different pitch, each named in the form display~title so it parses
        // as a track; page collects the same names as playlist text.
        const QByteArray mp3 = tone(tones[i], 1.5, work.path());
        // GTEST_SKIP returns from the test, so no server is started without the tracks.
        if (mp3.isEmpty())
            GTEST_SKIP() << "sox and lame make the test's tracks";
        const QString name = QStringLiteral("Test_Tones~Tone_%1.mp3").arg(tones[i]);
        music.insert(name, mp3);
        page += name.toUtf8() + "\n";
    }
    ClubServer server(music);
    ASSERT_TRUE(server.up());
    AudioStreams streams;
    ASSERT_TRUE(streams.init());

    // The server's listing (its own tunes and these) makes the player offered.
    {
        // This player lives only inside the block, so it is gone before the second player uses the
        // same streams.
        MusicPlayer listed(streams);
        QSignalSpy spy(&listed, &MusicPlayer::listed);
        // readPlaylist fetches the list and reports through listed. A new player starts at volume
        // 50 and does not play until asked.
        listed.readPlaylist(QUrl(server.base() + QStringLiteral("/music/list")),
                            server.base() + QStringLiteral("/music/"));
        ASSERT_TRUE(spy.wait(10000));
        EXPECT_TRUE(listed.offered());
        EXPECT_GE(listed.tracks().size(), 5);
        EXPECT_EQ(listed.volume(), 50);
        EXPECT_FALSE(listed.playing()) << "prepared, not started";
    }

    // Only the short tones from here on.
    MusicPlayer player(streams, nullptr, 7);
    // takePlaylist parses the given text at once, so offered holds without waiting for a signal.
    player.takePlaylist(page, server.base() + QStringLiteral("/music/"));
    ASSERT_TRUE(player.offered());
    player.playPause();
    ASSERT_TRUE(waitFor([&] { return streams.playing(player.stream()); }, 10000));
    EXPECT_GT(g_sink->peakWithin(10000, kHeard), kHeard);

    const AudioStreams::Handle before = player.stream();
    // next must start a different stream and keep playing.
    player.next();
    EXPECT_NE(player.stream(), before);
    EXPECT_TRUE(player.playing());
    ASSERT_TRUE(waitFor([&] { return streams.playing(player.stream()); }, 10000));
    EXPECT_GT(g_sink->peakWithin(10000, kHeard), kHeard);

    // The watch notices the end and starts another track by itself.
    const AudioStreams::Handle playing = player.stream();
    // Each tone lasts 1.5 s, so 6 s leaves room for the track to end and the next one to begin.
    EXPECT_TRUE(waitFor([&] { return player.stream() != playing; }, 6000)) << "stuck at the end";
    ASSERT_TRUE(waitFor([&] { return streams.playing(player.stream()); }, 10000));
    EXPECT_GT(g_sink->peakWithin(10000, kHeard), kHeard);

    // Pausing must stop playback at once. After 400 ms for buffered output, the next 800 ms must
    // be silent.
    player.playPause();
    EXPECT_FALSE(player.playing());
    waitFor([] { return false; }, 400);
    EXPECT_EQ(g_sink->peakWhile(800, [] {}), 0);
}
