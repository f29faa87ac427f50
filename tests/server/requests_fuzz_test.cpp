// The request handling in-process, fed with random and mutated bodies on every endpoint: it must
// neither crash nor trip the sanitizers, and must go on answering real requests afterwards.

#include "coreschema.h"
#include "passwords.h"
#include "replyparsers.h"
#include "varkoserver.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <random>

namespace varko {
namespace {

// Well-formed bodies for the account, table and statistics requests, including a card save and
// doubled ampersands. Most rounds mutate one of them.
const QByteArray kSeeds[] = {
    "nick=Anna&pw=secret1&city=Oslo&country1=Norway&country2=1-035&sex=M&email=a@b.no&"
    "dater=1.1.2026&R01=xxx&R02=xxx&R03=xxx&R04=5&R05=0&R06=0",
    "nick=Anna&&pw=secret1&&label0=0",
    "nick=Anna&pw=secret1&crdvarkon=1&crdvarbest=2&crdvarrating=3.5&crdvarses=0&crdvarkonl=1&"
    "crdvarscore=2&crdvarR1=0&crdvarR2=#",
    "crdvarrating=12.5",
    "crdvarkon=0",
    "nick=Anna&pw=secret1&labelqeltransfer=0&to=Boris&amount=5",
    "nick=Anna&pw=secret1&labelinfosave=0&namei=%CF%F0&about=a%26b",
    "gid=100&nick=Anna&city=Oslo&country=1-035&score=1&R7=M&R8=5.7f&R9=#&R10=hi*",
    "gid=803&nick=Anna&city=Oslo",
    "rgid=803",
    "gid=803&R1=1&R2=0&R3=0&R4=0&R5=0&R6=0&R7=0&R8=0&R9=0&R10=0&R11=0&R12=0",
    "gid=803&stat3=1&stat4=Anna",
};

// Applies one to eight random edits. Each edit inserts a byte, overwrites one, removes up to five
// bytes, or duplicates up to nineteen bytes in place.
QByteArray Mutate(QByteArray bytes, std::mt19937& random) {
    const int edits = 1 + int(random() % 8);
    for (int i = 0; i < edits; ++i) {
        // Separator and escape bytes that steer the form parser; sizeof - 1 leaves out the
        // terminating NUL.
        static const char kInteresting[] = "&=%$*~#+ 0-9\xFF\x98";
        const char interesting = kInteresting[random() % (sizeof kInteresting - 1)];
        // On an empty body every edit works at 0: the overwrite is skipped, and the removal and
        // the copy find nothing.
        const qsizetype at = bytes.isEmpty() ? 0 : qsizetype(random() % bytes.size());
        switch (random() % 4) {
        case 0:
            bytes.insert(at, random() % 2 ? interesting : char(random()));
            break;
        case 1:
            if (!bytes.isEmpty())
                bytes[at] = random() % 2 ? interesting : char(random());
            break;
        case 2:
            bytes.remove(at, qsizetype(random() % 6));
            break;
        default:
            bytes.insert(at, bytes.mid(at, qsizetype(random() % 20)));
        }
    }
    return bytes;
}

TEST(RequestFuzz, RandomAndMutatedBodiesOnEveryEndpoint) {
    ASSERT_TRUE(InitPasswords());
    QTemporaryDir dir;
    DatabaseTarget target;
    target.sqlitePath = dir.path() + "/fuzz.db";
    Storage storage(target, "fuzz");
    QString error;
    ASSERT_TRUE(storage.open({CoreSchema(false)}, &error)) << error.toStdString();
    RateLimiter signIns{{1'000'000, 1'000'000, 1'000'000, 1'000'000}};
    VarkoServer server(storage, dir.path(), "http://127.0.0.1:8470", {}, signIns);
    const auto post = [&](const char* path, const QByteArray& body, const QByteArray& type) {
        HttpRequest request;
        request.method = "POST";
        request.path = path;
        request.contentType = type;
        request.body = body;
        request.peer = "127.0.0.1";
        return server.handle(request);
    };
    // Accounts to reach the paths behind the password check.
    for (const char* nick : {"Anna", "Boris"}) {
        // Both accounts come from the registration seed with the nick swapped.
        QByteArray body = kSeeds[0];
        body.replace("Anna", nick);
        ASSERT_EQ(post("/acc", body, "").body, "ok");
    }

    // A fixed seed makes a failing round reproducible.
    std::mt19937 random(20261213);
    const char* paths[] = {"/acc", "/wt", "/stat", "/tour", "/nowhere"};
    for (int round = 0; round < 4000; ++round) {
        QByteArray body;
        // Every fifth round sends up to 199 random bytes instead of a mutated seed.
        if (round % 5 == 0) {
            for (int i = int(random() % 200); i > 0; --i)
                body += char(random());
        } else {
            body = Mutate(kSeeds[random() % std::size(kSeeds)], random);
        }
        // Every seventh round wraps the body as an unterminated multipart part named nick.
        const QByteArray type = round % 7 == 0 ? "multipart/form-data; boundary=b" : "";
        if (round % 7 == 0)
            body = "--b\r\nContent-Disposition: form-data; name=\"nick\"\r\n\r\n" + body;
        post(paths[random() % std::size(paths)], body, type);
    }
    // Afterwards the server must still answer: this query ends in 2, and Anna signs in with her
    // unchanged password.
    EXPECT_EQ(LastDollarNumber(post("/acc", "label1=0", "").body), 2);
    EXPECT_EQ(post("/acc", "nick=Anna&&pw=secret1&&label0=0", "").body.left(3), "ok$");
}

} // namespace
} // namespace varko
