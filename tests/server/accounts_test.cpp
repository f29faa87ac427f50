// The account service's requests over loopback, read with the program's own reply readers.

#include "serverfixture.h"

#include "replyparsers.h"

#include <QBuffer>
#include <QFile>
#include <QImage>

namespace varko::test {
namespace {

using AccountRequests = ServerTest;

// "Про & Co = 100% + more", in code page 1251: every character that could break a body.
const QByteArray kAwkward = "\xCF\xF0\xEE & Co = 100% + more";

// Posts the nick and password with label0 and returns the reply's dollar section split on spaces.
// A reply with the "no" marker before its data gives an empty list, so a wrong password and an
// unknown nick look the same to callers.
QList<QByteArray> SignIn(ServerTest& t, quint16 port, const QByteArray& nick,
                         const QByteArray& pw) {
    (void)t;
    const QByteArray reply = PostList(port, "/acc", {{"nick", nick}, {"pw", pw}, {"label0", "0"}});
    if (FindMarkerBeforeData(reply, "no"))
        return {};
    // Splitting on a single space is why the create cases below refuse a city with a space in it:
    // it would shift every later token.
    return DollarSection(reply, ' ');
}

// As checked here, create returns 0 for a new account, 1 for a nick already taken, and 2 for input
// it refuses.
TEST_P(AccountRequests, CreateAndSignIn) {
    EXPECT_EQ(create("Player1", "secret1"), 0);
    EXPECT_EQ(create("PLAYER1", "other12"), 1) << "a nick is unique whatever its case";
    const struct {
        const char* nick;
        const char* pw;
        const char* city;
    } refused[] = {
        {"P", "secret1", "Oslo"},                // nick too short
        {"Player1234567", "secret1", "Oslo"},    // 13 characters
        {"\xC8\xE2\xE0\xED", "secret1", "Oslo"}, // Cyrillic nick
        {"Player2", "abc", "Oslo"},              // password too short
        {"Player2", "secret1", "O slo"},         // a space would split the reply's tokens
    };
    // Streaming the three fields into the failure message names the case that broke, since the
    // loop reports every failing case, not just the first.
    for (const auto& c : refused)
        EXPECT_EQ(create(c.nick, c.pw, c.city), 2) << c.nick << " " << c.pw << " " << c.city;
    EXPECT_EQ(create("Player2", "secret2", "\xCC\xEE\xF1\xEA\xE2\xE0"), 0) << "Cyrillic city";

    // Tokens 1 to 12 are compared below, so at least 13 must be present before mid() can be
    // trusted; token 0 is not checked.
    const auto tokens = SignIn(*this, m_port, "Player1", "secret1");
    ASSERT_GE(tokens.size(), 13);
    EXPECT_EQ(tokens.mid(1, 12),
              (QList<QByteArray>{"Oslo", "Norway", "1-035", "M", "a@b.no", "13.12.2026", "xxx",
                                 "xxx", "xxx", "0", "0", "0"}))
        << "a new account has no Qels whatever R04 said";
    // Both failures must come back as the "no" marker, which SignIn turns into an empty list.
    EXPECT_TRUE(SignIn(*this, m_port, "Player1", "wrong11").isEmpty());
    EXPECT_TRUE(SignIn(*this, m_port, "Nobody", "secret1").isEmpty());
    // The expected 2 matches the two accounts created successfully above.
    EXPECT_EQ(LastDollarNumber(text("/acc", {{"label1", "0"}})), 2);
}

TEST_P(AccountRequests, GameStatsPlacesAndTopTen) {
    ASSERT_EQ(create("Anna", "secret1"), 0);
    ASSERT_EQ(create("Boris", "secret2"), 0);
    // Reads an account's stats by nick alone, with "-" as the password.
    const auto stats = [&](const QByteArray& nick) {
        return DollarSection(list("/acc", {{"nick", nick}, {"pw", "-"}, {"crdvarbest", "0"}}), ' ');
    };
    EXPECT_EQ(stats("Anna").mid(1, 8), (QList<QByteArray>{"0", "0", "0", "0", "0", "0", "0", "#"}));
    // Both accounts go from 0 to 3 rated games, matching the crdvarkon of 3 that save sends below.
    ASSERT_TRUE(playRated("Anna", "secret1", 0, 3));
    ASSERT_TRUE(playRated("Boris", "secret2", 0, 3));
    const auto save = [&](const QByteArray& nick, const QByteArray& pw, const QByteArray& rating) {
        return text("/acc", {{"nick", nick},
                             {"pw", pw},
                             {"crdvarkon", "3"},
                             {"crdvarbest", "120"},
                             {"crdvarrating", rating},
                             {"crdvarses", "0"},
                             {"crdvarkonl", "2"},
                             {"crdvarscore", "-35"},
                             {"crdvarR1", "0"},
                             {"crdvarR2", "#"}});
    };
    EXPECT_TRUE(FindMarker(save("Anna", "secret1", "12.5"), "ok"));
    EXPECT_TRUE(FindMarker(save("Boris", "secret2", "30"), "ok"));
    // The NaN save is refused, so Boris keeps 30, which the place and top-list checks below depend
    // on.
    EXPECT_FALSE(FindMarker(save("Boris", "secret2", "NaN"), "ok"));
    const auto read = stats("Anna");
    ASSERT_GE(read.size(), 9);
    // The stats come back in the order save sent them: kon, best, rating, ses, konl, score, R1,
    // R2.
    EXPECT_EQ(read.mid(1, 8), (QList<QByteArray>{"3", "120", "12.5", "0", "2", "-35", "0", "#"}));
    // Token 3 is the rating; reading it with the program's own parser checks that 12.5 survives
    // the round trip as a number.
    EXPECT_DOUBLE_EQ(ParseWireRating(read[3]), 12.5);
    EXPECT_TRUE(stats("Nobody").isEmpty());

    // With Boris at 30 and Anna at 12.5, a place is one more than the number of strictly higher
    // ratings. 40 and 30 are both 1, 20 and 12.5 are 2, and 0 is 3. A rating that is not a number
    // yields no place.
    const struct {
        const char* rating;
        std::optional<qint64> place;
    } places[] = {{"40", 1}, {"30", 1}, {"20", 2}, {"12.5", 2}, {"0", 3}, {"high", std::nullopt}};
    for (const auto& c : places)
        EXPECT_EQ(LastDollarNumber(text("/acc", {{"crdvarrating", c.rating}})), c.place)
            << c.rating;

    // Exactly two rows are expected, one per account, with the higher rating first: Boris at 30,
    // then Anna at 12.5.
    const auto rows = RecordList(list("/acc", {{"crdvarkon", "0"}}));
    ASSERT_EQ(rows.size(), 2);
    EXPECT_EQ(TokenAt(rows[0], 2), "Boris");
    EXPECT_EQ(TokenAt(rows[0], 3), "Oslo");
    EXPECT_EQ(TokenAt(rows[0], 5), "1-035");
    EXPECT_EQ(TokenAt(rows[0], 6), "M");
    EXPECT_DOUBLE_EQ(ParseWireRating(TokenAt(rows[1], 7)), 12.5);
}

// Cycles, and with them the account-cycle bonus, come only from rated games the server counted:
// each provisional record raises Kon by one, and twenty of them allow one more cycle.
TEST_P(AccountRequests, OnlyCountedGamesMakeCyclesAndBonuses) {
    ASSERT_EQ(create("Anna", "secret1"), 0);
    const auto post = [&] {
        // Posts a fixed score for game 1103 and returns the last number in the reply, or nothing
        // when no row was made.
        return LastDollarNumber(text("/wt", {{"gid", "1103"},
                                             {"nick", "Anna"},
                                             {"pw", "secret1"},
                                             {"city", "Oslo"},
                                             {"country", "Norway"},
                                             {"score", "900"},
                                             {"R7", "M"},
                                             {"R8", "5.7f"},
                                             {"R9", "#"},
                                             {"R10", "#*"}}));
    };
    const auto balance = [&] {
        return FirstDollarNumber(list("/acc", {{"nick", "Anna"}, {"labelqelread", "0"}}));
    };
    // The steps run in order against one account. Two saves of Kon 1 are accepted in turn, while a
    // save that jumps by two, goes back to 0, goes negative or claims a cycle without twenty
    // counted games is refused.
    const struct {
        qint64 kon, sessions;
        bool saved;
        const char* what;
    } steps[] = {
        {1000, 1000, false, "forged counts on a new account"},
        {0, 1, false, "a cycle without games"},
        {2, 0, false, "two games in one save"},
        {1, 0, true, "the provisional record of the first game"},
        {1, 0, true, "the record after that game"},
        {0, 0, false, "a game taken back"},
        {1, 1, false, "a cycle after one game"},
        {-1, 0, false, "a negative count"},
    };
    for (const auto& step : steps)
        EXPECT_EQ(saveStats("Anna", "secret1", step.kon, step.sessions), step.saved) << step.what;
    EXPECT_FALSE(post()) << "no cycle counted yet";

    // After the game count reaches 19, a cycle is still refused; only the twentieth game lets a
    // save claim exactly one cycle.
    ASSERT_TRUE(playRated("Anna", "secret1", 1, 19));
    EXPECT_FALSE(saveStats("Anna", "secret1", 19, 1)) << "a cycle after nineteen games";
    ASSERT_TRUE(playRated("Anna", "secret1", 19, 20));
    EXPECT_FALSE(saveStats("Anna", "secret1", 20, 2)) << "two cycles at once";
    EXPECT_TRUE(saveStats("Anna", "secret1", 20, 1)) << "the twentieth game closes a cycle";
    EXPECT_FALSE(saveStats("Anna", "secret1", 20, 2)) << "a second cycle without new games";
    EXPECT_FALSE(saveStats("Anna", "secret1", 21, 2)) << "a second cycle after one game";

    // The first counted cycle allows one row and moves the balance from 0 to 25.
    EXPECT_EQ(post(), 1);
    EXPECT_EQ(balance(), 25);
    // Repeated posts without a new cycle make no row and leave the balance at 25.
    for (int i = 0; i < 3; ++i)
        EXPECT_FALSE(post()) << "one row and one bonus per counted cycle";
    EXPECT_EQ(balance(), 25);

    // Twenty more games, from 20 to 40, allow the second cycle. Its bonus takes the balance from
    // 25 to 35.
    ASSERT_TRUE(playRated("Anna", "secret1", 20, 40, 1));
    ASSERT_TRUE(saveStats("Anna", "secret1", 40, 2));
    EXPECT_EQ(post(), 2) << "the second cycle has its row, after the equal earlier one";
    EXPECT_EQ(balance(), 35);
}

TEST_P(AccountRequests, ProfileComesBackExactlyInBothBodyStyles) {
    ASSERT_EQ(create("Anna", "secret1"), 0);
    // The profile fields sent in one save. Only about and youtube vary between calls.
    const auto profile = [&](const QByteArray& about, const QByteArray& youtube) {
        return FormFields{{"nick", "Anna"},       {"pw", "secret1"},    {"labelinfosave", "0"},
                          {"namei", "Anna"},      {"name2", "Berg"},    {"about", about},
                          {"telephone", "+47 1"}, {"emailo", "a@b.no"}, {"website", ""},
                          {"skype", ""},          {"ok", ""},           {"vk", ""},
                          {"telegram", ""},       {"facebook", ""},     {"twitter", ""},
                          {"instagramm", ""},     {"youtube", youtube}};
    };
    const auto readBack = [&] {
        const QByteArray reply = list("/acc", {{"nick", "Anna"}, {"labelinforead", "0"}});
        EXPECT_FALSE(FindMarkerBeforeData(reply, "no"));
        // The profile reply is split on '~', not on spaces, so a field such as the telephone
        // number can hold a space.
        return DollarSection(reply, '~');
    };
    // The same profile is saved once with text() and once with list(), so both body styles must
    // carry the characters of kAwkward intact.
    ASSERT_TRUE(FindMarker(text("/acc", profile(kAwkward, "yt")), "ok"));
    auto fields = readBack();
    // Index 3 holds about, 4 the telephone and 14 youtube; at least 15 fields are needed to reach
    // index 14.
    ASSERT_GE(fields.size(), 15);
    EXPECT_EQ(fields[3], kAwkward);
    EXPECT_EQ(fields[4], "+47 1");
    EXPECT_EQ(fields[14], "yt");

    ASSERT_TRUE(FindMarker(list("/acc", profile(kAwkward + "!", "a$b~c")), "ok"));
    fields = readBack();
    ASSERT_GE(fields.size(), 15);
    EXPECT_EQ(fields[3], kAwkward + "!");
    EXPECT_EQ(fields[14], "a b c") << "the reply's separators become spaces";

    // An about text of 51 bytes is refused.
    EXPECT_FALSE(FindMarker(text("/acc", profile(QByteArray(51, 'x'), "")), "ok"));
    EXPECT_TRUE(
        FindMarkerBeforeData(list("/acc", {{"nick", "Nobody"}, {"labelinforead", "0"}}), "no"));
}

TEST_P(AccountRequests, BalanceSpendingAndTransfers) {
    ASSERT_EQ(create("Anna", "secret1"), 0);
    ASSERT_EQ(create("Boris", "secret2"), 0);
    const auto balance = [&](const QByteArray& nick) -> std::optional<qint64> {
        const QByteArray reply = list("/acc", {{"nick", nick}, {"labelqelread", "0"}});
        if (FindMarkerBeforeData(reply, "no"))
            return std::nullopt;
        return FirstDollarNumber(reply);
    };
    EXPECT_EQ(balance("Anna"), 0);
    EXPECT_FALSE(balance("Nobody"));
    // Crediting "anna" reaches the account created as "Anna", so the admin command matches nicks
    // whatever their case; an unknown nick fails.
    ASSERT_TRUE(Admin(m_db.url, {"credit", "anna", "100"}));
    EXPECT_FALSE(Admin(m_db.url, {"credit", "Nobody", "100"}));
    EXPECT_EQ(balance("Anna"), 100);

    const auto spend = [&](const QByteArray& amount) {
        return text("/acc",
                    {{"nick", "Anna"}, {"pw", "secret1"}, {"labelqelsave", "0"}, {"R04", amount}});
    };
    // Only negative amounts spend. -30 takes 100 to 70, and -1000 is refused because it is more
    // than the 70 held.
    EXPECT_FALSE(FindMarker(spend("5"), "ok")) << "a client never raises its own balance";
    EXPECT_TRUE(FindMarker(spend("-30"), "ok"));
    EXPECT_FALSE(FindMarker(spend("-1000"), "ok"));
    EXPECT_EQ(balance("Anna"), 70);

    const auto transfer = [&](const QByteArray& pw, const QByteArray& to, const QByteArray& n) {
        return text(
            "/acc",
            {{"nick", "Anna"}, {"pw", pw}, {"labelqeltransfer", "0"}, {"to", to}, {"amount", n}});
    };
    // A transfer of 20 leaves Anna with 70 - 20 = 50, which the reply carries as its last number.
    const QByteArray done = transfer("secret1", "Boris", "20");
    EXPECT_TRUE(FindMarker(done, "ok"));
    EXPECT_EQ(LastDollarNumber(done), 50);
    // Each refused case must carry its marker and never "ok". An unknown recipient gives "is"; 51
    // exceeds the 50 held; and "anna" is the sender herself under another case.
    const struct {
        const char* pw;
        const char* to;
        const char* amount;
        const char* marker;
    } refused[] = {
        {"secret1", "Nobody", "5", "is"}, {"secret1", "Boris", "51", "no"},
        {"wrong11", "Boris", "5", "no"},  {"secret1", "Boris", "0", "no"},
        {"secret1", "Boris", "-5", "no"}, {"secret1", "anna", "5", "no"},
    };
    for (const auto& c : refused) {
        const QByteArray reply = transfer(c.pw, c.to, c.amount);
        EXPECT_TRUE(FindMarker(reply, c.marker)) << c.to << " " << c.amount << ": " << reply.data();
        EXPECT_FALSE(FindMarker(reply, "ok"));
    }
    // None of the refused transfers may have moved any money.
    EXPECT_EQ(balance("Anna"), 50);
    EXPECT_EQ(balance("Boris"), 20);
}

// Builds a JPEG of varying pixels, so it does not compress to almost nothing. At 1200 by 1200 and
// quality 100 it passes the 100 KiB checked below.
QByteArray Jpeg(int width, int height, int quality = 90) {
    QImage image(width, height, QImage::Format_RGB32);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            image.setPixel(x, y, qRgb(x * 7 % 256, y * 13 % 256, (x ^ y) % 256));
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "JPEG", quality);
    return buffer.data();
}

TEST_P(AccountRequests, PhotoUpload) {
    ASSERT_EQ(create("Anna", "secret1"), 0);
    // Succeeds only on HTTP 200 with the "ok" marker. The form sends the nick in lower case.
    const auto upload = [&](const QByteArray& pw, const QByteArray& photo) {
        const QByteArray boundary = "varkoBoundary42";
        const HttpResult result =
            Http(m_port, "POST", "/acc",
                 BuildMultipart({{"nick", "anna"}, {"pw", pw}, {"photo", photo}}, boundary),
                 MultipartContentType(boundary));
        return result.status == 200 && FindMarker(result.body, "ok");
    };
    // The stored file is named after the account's own nick, "Anna", not after the "anna" the form
    // sent.
    const QString stored = dataDir() + "/avatars/Anna.jpg";
    EXPECT_FALSE(upload("wrong11", Jpeg(200, 250)));
    EXPECT_FALSE(upload("secret1", "GIF89a not a jpeg"));
    // Neither refused upload may leave a file behind.
    EXPECT_FALSE(QFile::exists(stored));

    EXPECT_TRUE(upload("secret1", Jpeg(400, 300)));
    const QImage image(stored, "JPEG");
    // A 400 by 300 upload is stored at 200 by 250, whatever its own size or shape.
    EXPECT_EQ(image.size(), QSize(200, 250));

    const QByteArray big = Jpeg(1200, 1200, 100);
    ASSERT_GT(big.size(), 100 * 1024);
    // An upload over 100 KiB is refused.
    EXPECT_FALSE(upload("secret1", big));
}

// TEST_P cases run only once instantiated; these two macros supply the instantiations for
// AccountRequests.
VARKO_BOTH_BACKENDS(AccountRequests);
VARKO_BEHIND_BALANCER(AccountRequests);

} // namespace
} // namespace varko::test
