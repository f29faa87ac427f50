// Writes the seed corpus of every fuzz target: small good inputs of each format, from which the
// fuzzer mutates. Usage: varko-fuzz-seeds FOLDER (one subfolder per target).

#include "clubfile.h"
#include "history.h"
#include "lanmessages.h"
#include "optionsfile.h"
#include "profileline.h"
#include "servicecipher.h"
#include "tournamentmessages.h"

#include <QDir>
#include <QFile>
#include <QtEndian>

#include <cstdio>

namespace {

// Writes bytes to FOLDER/target/name and creates the target folder first. It returns false if the
// folder, the open or the full write fails, and main folds that into its exit code.
bool write(const QDir& folder, const QString& target, const QString& name,
           const QByteArray& bytes) {
    if (!folder.mkpath(target))
        return false;
    QFile file(folder.filePath(target + u'/' + name));
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

// Builds a PCM WAV image: RIFF header, a 16-byte fmt chunk for 16-bit samples, and a data chunk of
// samples*channels*2 bytes of 0x11. For wav(1, 22050, 64) the data is 128 bytes and the RIFF size
// is 4+8+16+8+128 = 164.
QByteArray wav(int channels, int rate, int samples) {
    auto le32 = [](quint32 v) {
        QByteArray b(4, 0);
        qToLittleEndian(v, b.data());
        return b;
    };
    auto le16 = [](quint16 v) {
        QByteArray b(2, 0);
        qToLittleEndian(v, b.data());
        return b;
    };
    const QByteArray pcm(samples * channels * 2, '\x11');
    // Format 1, channel count, sample rate, byte rate (rate*channels*2), block align (channels*2)
    // and 16 bits per sample.
    QByteArray fmt = le16(1) + le16(quint16(channels)) + le32(quint32(rate)) +
                     le32(quint32(rate * channels * 2)) + le16(quint16(channels * 2)) + le16(16);
    // The RIFF size counts everything after its own field: "WAVE" plus both chunk headers and
    // bodies.
    return "RIFF" + le32(quint32(4 + 8 + fmt.size() + 8 + pcm.size())) + "WAVE" + "fmt " +
           le32(quint32(fmt.size())) + fmt + "data" + le32(quint32(pcm.size())) + pcm;
}

} // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s FOLDER\n", argv[0]);
        // The exit code is 2 for wrong usage, 1 if any seed failed to write, and 0 otherwise.
        return 2;
    }
    using namespace varko;
    const QDir out(QString::fromLocal8Bit(argv[1]));
    bool ok = true;

    // Several fields are changed, one of them in Cyrillic, so the options reader is seeded with
    // non-ASCII text as well as the defaults.
    Options changed;
    changed.languageIndex = 1;
    changed.deckStyle = 30;
    changed.backStyle = 9;
    changed.serverPort = QStringLiteral("3000");
    changed.lastTypedName = QStringLiteral("Пётр");
    changed.countryCode = QStringLiteral("3-035");
    changed.saveGifs = true;
    ok &= write(out, "options", "defaults", WriteOptions(Options{}));
    ok &= write(out, "options", "changed", WriteOptions(changed));

    const QByteArray club = NewClubFile(StartingTopTen());
    ok &= write(out, "club", "new", club);
    const QByteArray anna = MakeProfileLine(QStringLiteral("Anna"), 2'000'000, 19, 300,
                                            EncodePassword(QStringLiteral("pw")));
    // The club member of InsertProfile's result is the updated file, with one player in it.
    ok &= write(out, "club", "one-player", InsertProfile(club, anna, false).club);

    QByteArray volume;
    // Starting from an empty volume, each pass appends to the previous result. The third field
    // goes -5, 2, 9 and the fourth 0, 1/3, 2/3.
    for (int i = 0; i < 3; ++i)
        volume = AppendToVolume(
            volume, HistoryGameLine(
                        {QStringLiteral("North/South"), 1, i * 7 - 5, i / 3.0, HistoryKind::Net},
                        {QStringLiteral(" 9:05"), QStringLiteral("13.12.2026")}));
    ok &= write(out, "history", "three-games", volume);

    ok &= write(out, "lan", "handshake",
                ConnectRequest("Anna") + ConnectReply("Boris") + ChatMessage("hello"));
    // A "b" and kDealMessageSize-1 filler characters make a deal-sized message, followed by three
    // four-character messages.
    ok &= write(out, "lan", "deal-and-moves",
                "b" + QByteArray(kDealMessageSize - 1, '1') + "hh10" + "hh20" + "xslt");

    ok &= write(out, "tournament", "moves",
                TournamentFrame("hh10", 1) + TournamentFrame("shello", 2) +
                    TournamentFrame("hh20", 2));
    // Same pattern for the tournament form: a deal of kTournamentDealSize characters, then one
    // framed move.
    ok &= write(out, "tournament", "deal",
                "b" + QByteArray(kTournamentDealSize - 1, '1') + TournamentFrame("hh30", 1));

    ok &= write(out, "replies", "account",
                "ok$Oslo Norway 1-035 W ann@mail.org 13.12.2026 xxx xxx xxx 40 0 0$");
    ok &= write(out, "replies", "top-ten",
                "ok$1 Boris Moscow Russia 1-001 M 812.375*$2 Ann Oslo Norway 1-035 W 640.5*#");
    ok &= write(out, "replies", "profile", "ok$Ann~Berg~Five games~~~~~~~~~~~yt$");
    ok &= write(out, "replies", "stats", "$3 2 1 Clara 1 1 0 35 0 0 0 0 0 0 0 0 0 z*");
    ok &= write(out, "replies", "tour-tables",
                "$1 10.1.1.1 8471 Y 0 X Ann 12 3 1510 1-035 Oslo W 10.0.0.7 X 0 0 0 X X M X*\n");
    // The third line is enciphered with the account key.
    ok &=
        write(out, "replies", "user-file",
              "Qel User File\r\nAnn\r\n" + ServiceEncipher("secret1", kCipherKeyAccount) + "\r\n");
    ok &= write(out, "replies", "server-address", "http://club.example.org:8470/directory\n");
    // Two WAV seeds, differing in channel count, rate and length.
    ok &= write(out, "wav", "mono", wav(1, 22050, 64));
    ok &= write(out, "wav", "stereo", wav(2, 44100, 32));
    return ok ? 0 : 1;
}
