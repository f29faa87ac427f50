// The readers of what the online services and the shared files hand the program: every reply
// reader of the request catalogue, the remembered-account file, the "Online server" file, the
// chat and news state files, the news page, the list of games and the directory's support
// details, over any bytes.

#include "chatnews.h"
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

    // A state file that reads gives what the program would write back for it.
    const ChatState chat = ReadChatStateText(bytes);
    VARKO_FUZZ_CHECK(chat.seen >= 0 && ReadChatStateText(WriteChatStateText(chat)) == chat);
    VARKO_FUZZ_CHECK(ReadNewsStateText(bytes) >= 0);
    const qint64 news = NewsNumber(bytes);
    VARKO_FUZZ_CHECK(news >= 0 && news <= 99999);
    ReadAdvList(bytes);
    const QList<SupportDetail> support = ReadSupportDetails(bytes);
    VARKO_FUZZ_CHECK(support.size() <= 4);
    for (const SupportDetail& detail : support)
        VARKO_FUZZ_CHECK(!detail.caption.isEmpty() && !detail.value.isEmpty());
    return 0;
}
