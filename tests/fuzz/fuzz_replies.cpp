// The readers of what the online services and the shared files hand the program: every reply
// reader of the request catalogue, the remembered-account file and the "Online server" file,
// over any bytes.

#include "fuzzcheck.h"
#include "serviceendpoints.h"
#include "servicerequests.h"
#include "tourrequests.h"
#include "userfile.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    using namespace varko;
    const QByteArray bytes(reinterpret_cast<const char*>(data), qsizetype(size));

    TQelUser user;
    ReadAccountReply(bytes, "Ann", "pw", user);
    VARKO_FUZZ_CHECK(user.Nick == "Ann" && user.Pw == "pw");
    const int created = ReadCreateAccountReply(bytes);
    VARKO_FUZZ_CHECK(created >= 0 && created <= 2);
    TQelGame game;
    ReadGameStatsReply(bytes, game);
    ReadNumberReply(bytes);
    ReadBalanceReply(bytes);
    ReadTopTenReply(bytes);
    TInfo14 info;
    ReadProfileReply(bytes, info);
    qint64 balance = -1;
    ReadTransferReply(bytes, &balance);
    const auto records = ReadGameRecordsReply(bytes, 803);
    VARKO_FUZZ_CHECK(records[9].GID == 803);
    TQelStat stat;
    ReadWorldStatsReply(bytes, stat);
    ReadTourTablesReply(bytes);
    const int seat = ReadTakeSeatReply(bytes);
    VARKO_FUZZ_CHECK(seat >= 0 && seat <= 2);
    ReadSeatClientReply(bytes);
    ReadServerInfoReply(bytes);
    ReadTourRatingReply(bytes);
    VARKO_FUZZ_CHECK(ReadTourTopTenReply(bytes)[9].GID == kTourGameNumber);
    ReadTourPlaceReply(bytes);

    // A user file that reads is one the program could have written, and reads back the same.
    if (const auto remembered = ReadUserFileText(bytes)) {
        const auto again = ReadUserFileText(WriteUserFileText(*remembered));
        VARKO_FUZZ_CHECK(again && again->nick == remembered->nick && again->pwc == remembered->pwc);
        RememberedPassword(remembered->pwc);
    }
    const QUrl fallback(QStringLiteral("http://127.0.0.1:8470/directory"));
    const QUrl address = ReadServerAddressText(bytes, fallback);
    VARKO_FUZZ_CHECK(address == fallback || IsServiceAddress(address));
    return 0;
}
