/*
 * Runs the command-line parser over whole argument lists. It reads back the fields of one full
 * serve line, then runs a table of lines that must each be refused with a message, then an admin
 * line and the help switches. Database URLs are parsed on their own. One error string is passed to
 * every call, and each refusal must leave it non-empty.
 */
#include "commandline.h"
#include "storage.h"

#include <gtest/gtest.h>

namespace varko {
namespace {

TEST(CommandLine, ServeOptions) {
    QString error;
    const auto line =
        ParseCommandLine({"--listen", "127.0.0.1:8470", "--db", "sqlite:/tmp/v.db", "--data",
                          "/tmp/d", "--tournament-ports", "9001", "--max-connections", "50",
                          "--max-connections-per-address", "5", "--request-timeout", "7"},
                         &error);
    ASSERT_TRUE(line && line->serve) << error.toStdString();
    EXPECT_EQ(line->serve->port, 8470);
    EXPECT_EQ(line->serve->publicUrl, "http://127.0.0.1:8470");
    EXPECT_EQ(line->serve->tournamentBasePort, 9001);
    EXPECT_EQ(line->serve->maxConnections, 50);
    EXPECT_EQ(line->serve->maxConnectionsPerAddress, 5);
    EXPECT_EQ(line->serve->requestTimeoutSeconds, 7);

    // Most refused lines add one bad option to this otherwise valid base, so each fails for that
    // option alone. The first three change or drop --listen instead, and the admin lines stand
    // apart.
    const QStringList base{"--listen", "127.0.0.1:8470", "--db", "sqlite:/v.db", "--data", "/d"};
    const QStringList refused[] = {
        {"--listen", "127.0.0.1", "--db", "sqlite:/v.db", "--data", "/d"},
        {"--listen", "nohost:80", "--db", "sqlite:/v.db", "--data", "/d"},
        {"--db", "sqlite:/v.db", "--data", "/d"},
        base + QStringList{"--tls-cert", "c.pem"},
        base + QStringList{"--public-url", "ftp://x"},
        base + QStringList{"--tournament-ports", "65530"},
        base + QStringList{"--verbose"},
        base + QStringList{"--max-connections", "0"},
        base + QStringList{"--max-connections-per-address", "many"},
        base + QStringList{"--request-timeout", "-3"},
        {"admin", "--db", "sqlite:/v.db", "credit", "Anna"},
        {"admin", "--db", "sqlite:/v.db", "pause-chat", "yes"},
        {"admin", "--db", "sqlite:/v.db", "news", "one", "two"},
        {"admin", "credit", "Anna", "5"},
        {"admin", "--db", "sqlite:/v.db", "refill"},
        {"admin", "--db", "sqlite:/v.db", "refill", "javascript:alert(1)"},
    };
    for (const QStringList& arguments : refused) {
        EXPECT_FALSE(ParseCommandLine(arguments, &error)) << arguments.join(' ').toStdString();
        // A refusal must give both an empty result and a message in error.
        EXPECT_FALSE(error.isEmpty());
    }
    const auto admin =
        ParseCommandLine({"admin", "--db", "sqlite:/v.db", "news", "a", "b", "http://x"}, &error);
    ASSERT_TRUE(admin && admin->admin);
    EXPECT_EQ(admin->admin->command.size(), 4);

    for (const QStringList& arguments :
         {QStringList{"--help"}, QStringList{"-h"}, base + QStringList{"--help"}}) {
        const auto help = ParseCommandLine(arguments, &error);
        ASSERT_TRUE(help) << arguments.join(' ').toStdString();
        // --help wins even after a valid serve line: only the help flag is set, with neither serve
        // nor admin.
        EXPECT_TRUE(help->help && !help->serve && !help->admin);
    }
}

TEST(CommandLine, DatabaseUrls) {
    QString error;
    // Every part of a postgresql URL is read out: user and password before the @, host and port
    // after it, and the database from the path.
    const auto pg = ParseDatabaseUrl("postgresql://varko:pw@db.example:6543/club", &error);
    ASSERT_TRUE(pg);
    EXPECT_TRUE(pg->postgres);
    EXPECT_EQ(pg->host, "db.example");
    EXPECT_EQ(pg->port, 6543);
    EXPECT_EQ(pg->user, "varko");
    EXPECT_EQ(pg->password, "pw");
    EXPECT_EQ(pg->database, "club");
    // These are refused: sqlite: with no path, an unknown scheme, a postgresql URL with no
    // database, and one with no host.
    for (const char* bad : {"sqlite:", "mysql://x/y", "postgresql://host", "postgresql:///db"})
        EXPECT_FALSE(ParseDatabaseUrl(bad, &error)) << bad;
}

} // namespace
} // namespace varko
