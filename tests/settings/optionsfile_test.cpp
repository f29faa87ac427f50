/*
 * Tests the options file reader and writer. ReadOptions turns the bytes of a sectioned text file
 * into Options, and WriteOptions writes the fixed layout back. Each edge case starts from
 * fullFile, where every setting differs from its default, edits some lines and checks which
 * settings were taken. Reading runs down the lines as a chain: some bad values leave only their
 * own setting at its default, while others stop the chain so that every later setting keeps its
 * default. Bytes that are not text of the right shape fail IsReadableOptionsText and read as all
 * defaults.
 */
#include "cp1251.h"
#include "optionsfile.h"

#include <QList>
#include <QStringList>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <functional>

using namespace varko;

namespace {

// A complete file in which every setting differs from its default.
QStringList fullFile() {
    // There are 35 lines, and index i is file line i + 1; for example, l[18] is the server address
    // and l[19] its port. The long nick and city show truncation: 12 and 15 characters are kept.
    return {QStringLiteral("<# General>"),
            QStringLiteral("b20021063#x171131100"),
            QStringLiteral("<# Cards>"),
            QStringLiteral("17"),
            QStringLiteral("<# Decks>"),
            QStringLiteral("071"),
            QStringLiteral("<# Individual>"),
            QStringLiteral("100000"),
            QStringLiteral("<# Fonts>"),
            QStringLiteral("Arial"),
            QStringLiteral("Tahoma"),
            QStringLiteral("Lucida Console"),
            QStringLiteral("Consolas"),
            QStringLiteral("90"),
            QStringLiteral("110"),
            QStringLiteral("120"),
            QStringLiteral("80"),
            QStringLiteral("<# IP & Port>"),
            QStringLiteral("192.168.0.7"),
            QStringLiteral("3000"),
            QStringLiteral("<# Background>"),
            QStringLiteral("105"),
            QStringLiteral("<# Name Of Player>"),
            QStringLiteral("Пётр"),
            QStringLiteral("<# World Top Ten>"),
            QStringLiteral("ABCDEF"),
            QStringLiteral("LongNicknameXYZ"),
            QStringLiteral("3-035"),
            QStringLiteral("Novosibirsk-City-Long"),
            QStringLiteral("W"),
            QStringLiteral("STATPATH"),
            QStringLiteral("<# Save Games as GIF>"),
            QStringLiteral("и"),
            QStringLiteral("2"),
            QStringLiteral("250")};
}

// Joins with CRLF, adds a final CRLF and converts through ToCp1251, the form the reader expects.
QByteArray bytesOf(const QStringList& lines) {
    return ToCp1251(lines.join("\r\n") + "\r\n");
}

// Returns line n, counting from 1, with its trailing '\r' removed. This relies on the CRLF endings
// that WriteOptions produces.
QByteArray lineOf(const QByteArray& file, int n) {
    return file.split('\n')[n - 1].chopped(1);
}

// All-default file bytes. Comparing WriteOptions of a result with this shows that every setting is
// at its default.
const QByteArray kDefaults = WriteOptions(Options{});

// "LongNicknameXYZ" becomes "LongNickname" and "Novosibirsk-City-Long" becomes "Novosibirsk-Cit".
// "105" splits into background pattern 10 and colour 5.
TEST(ReadOptions, FullFileSetsEverySetting) {
    const Options o = ReadOptions(bytesOf(fullFile()));
    EXPECT_EQ(o.languageIndex, 11);
    EXPECT_TRUE(o.soundOn);
    EXPECT_FALSE(o.musicOn);
    EXPECT_FALSE(o.gifAnimation);
    EXPECT_FALSE(o.flyCards);
    EXPECT_EQ(o.playerListView, 2);
    EXPECT_TRUE(o.networkPlay);
    EXPECT_FALSE(o.ownCursors);
    EXPECT_EQ(o.flightSpeed, 6);
    EXPECT_EQ(o.windowSize, 3);
    EXPECT_FALSE(o.startCounted);
    EXPECT_FALSE(o.likeSent);
    EXPECT_TRUE(o.radioListFromDisk);
    EXPECT_EQ(o.titleColour, 7);
    EXPECT_TRUE(o.newButtons);
    EXPECT_TRUE(o.purpleWindows);
    EXPECT_EQ(o.windowDesign, 3);
    EXPECT_TRUE(o.menuPictureDesign);
    EXPECT_TRUE(o.pictureDesign);
    EXPECT_FALSE(o.saluteButtons);
    EXPECT_FALSE(o.saluteCards);
    EXPECT_EQ(o.deckStyle, 17);
    EXPECT_EQ(o.backStyle, 7);
    EXPECT_EQ(o.backChange, 1);
    EXPECT_EQ(o.targetPoints, 1001);
    EXPECT_FALSE(o.changeTrumpSeven);
    EXPECT_FALSE(o.overtrumpRequired);
    EXPECT_EQ(o.fonts[2].face, "Lucida Console");
    EXPECT_EQ(o.fonts[3].percent, 80);
    EXPECT_EQ(o.serverAddress, "192.168.0.7");
    EXPECT_EQ(o.serverPort, "3000");
    EXPECT_EQ(o.backgroundPattern, 10);
    EXPECT_EQ(o.backgroundColour, 5);
    EXPECT_EQ(o.lastTypedName, QStringLiteral("Пётр"));
    EXPECT_EQ(o.topTenServicePath, "ABCDEF");
    EXPECT_EQ(o.nick, "LongNickname");
    EXPECT_EQ(o.countryCode, "3-035");
    EXPECT_EQ(o.city, "Novosibirsk-Cit");
    EXPECT_EQ(o.sex, "W");
    EXPECT_EQ(o.statisticsServicePath, "STATPATH");
    EXPECT_TRUE(o.saveGifs);
    EXPECT_EQ(o.gifArea, 2);
    EXPECT_EQ(o.gifDelay, 250);
}

// edit changes a fresh copy of fullFile, and check inspects what ReadOptions made of it. PrintTo
// gives gtest the case name.
struct EdgeCase {
    const char* name;
    std::function<void(QStringList&)> edit;
    std::function<void(const Options&)> check;
    friend void PrintTo(const EdgeCase& c, std::ostream* os) { *os << c.name; }
};

class OptionsEdge : public testing::TestWithParam<EdgeCase> {};

TEST_P(OptionsEdge, ReadsAsTheFormatSays) {
    QStringList lines = fullFile();
    GetParam().edit(lines);
    GetParam().check(ReadOptions(bytesOf(lines)));
}

// Default Options, used where one field is compared rather than the whole file.
const Options kDefault;

// A file one line short, 34 lines, is not read at all and gives kDefaults. Case names become the
// test names.
INSTANTIATE_TEST_SUITE_P(
    Cases, OptionsEdge,
    testing::Values(
        EdgeCase{"ThirtyFourLinesChangeNothing", [](QStringList& l) { l.removeLast(); },
                 [](const Options& o) { EXPECT_EQ(WriteOptions(o), kDefaults); }},
        EdgeCase{"ShortGeneralLineSetsOnlyTheLanguage", [](QStringList& l) { l[1] = "1#######"; },
                 [](const Options& o) {
                     // Only the first character differs from the default general line, so every
                     // other setting in the line kept its default.
                     EXPECT_EQ(lineOf(WriteOptions(o), 2), "111110141##010020011");
                 }},
        EdgeCase{"TwoCharacterBackLineStopsReading", [](QStringList& l) { l[5] = "07"; },
                 [](const Options& o) {
                     EXPECT_EQ(o.deckStyle, 17); // read before the stop
                     EXPECT_EQ(o.backStyle, kDefault.backStyle);
                     // The Individual line comes after the stop, so its 1001 gives way to 501.
                     EXPECT_EQ(o.targetPoints, 501);
                     EXPECT_EQ(o.fonts[0].face, kDefault.fonts[0].face);
                     EXPECT_EQ(o.serverAddress, kDefault.serverAddress);
                     EXPECT_EQ(o.serverPort, kDefault.serverPort);
                     EXPECT_EQ(o.backgroundPattern, kDefault.backgroundPattern);
                     EXPECT_EQ(o.lastTypedName, kDefault.lastTypedName);
                 }},
        EdgeCase{"EmptyLine12KeepsLaterFontsAndAllAfter", [](QStringList& l) { l[11] = ""; },
                 [](const Options& o) {
                     // The empty third face stops the chain: the faces already read stay, and
                     // every later setting, down to the GIF flag, keeps its default.
                     EXPECT_EQ(o.fonts[1].face, "Tahoma");
                     EXPECT_EQ(o.fonts[2].face, kDefault.fonts[2].face);
                     EXPECT_EQ(o.fonts[3].face, kDefault.fonts[3].face);
                     EXPECT_EQ(o.fonts[0].percent, 100);
                     EXPECT_EQ(o.serverAddress, kDefault.serverAddress);
                     EXPECT_EQ(o.lastTypedName, kDefault.lastTypedName);
                     EXPECT_EQ(o.nick, kDefault.nick);
                     EXPECT_FALSE(o.saveGifs);
                 }},
        EdgeCase{"OneCharacterFontNameBreaksTheChain", [](QStringList& l) { l[9] = "A"; },
                 [](const Options& o) { EXPECT_EQ(o.fonts[0].face, kDefault.fonts[0].face); }},
        EdgeCase{"EmptyAddressIsTaken", [](QStringList& l) { l[18] = ""; },
                 [](const Options& o) {
                     // An empty address is taken as it is, and the port after it is still read.
                     EXPECT_EQ(o.serverAddress, "");
                     EXPECT_EQ(o.serverPort, "3000");
                 }},
        EdgeCase{"SexOtherThanMOrWBecomesM", [](QStringList& l) { l[29] = "X"; },
                 [](const Options& o) {
                     // The GIF flag further on is still set, so an unknown sex does not stop the
                     // chain.
                     EXPECT_EQ(o.sex, "M");
                     EXPECT_TRUE(o.saveGifs);
                 }},
        EdgeCase{"GifSavingOnOnlyWithTheOneLetter", [](QStringList& l) { l[32] = "и "; },
                 [](const Options& o) { EXPECT_FALSE(o.saveGifs); }},
        EdgeCase{"FourCharacterCountryStopsTheChain", [](QStringList& l) { l[27] = "1-48"; },
                 [](const Options& o) {
                     // The four-character code stops the chain: the code and the city keep their
                     // defaults, while the nick read before them stays.
                     EXPECT_EQ(o.countryCode, "1-001");
                     EXPECT_EQ(o.city, kDefault.city);
                     EXPECT_EQ(o.nick, "LongNickname");
                 }},
        EdgeCase{"UnreadableNumbersKeepTheirDefaults",
                 [](QStringList& l) {
                     // Deck "x", font percent "900" and GIF delay "-5" each keep their defaults.
                     // The second font percent, 110, is still read, so the chain goes on.
                     l[3] = "x";
                     l[13] = "900";
                     l[34] = "-5";
                 },
                 [](const Options& o) {
                     EXPECT_EQ(o.deckStyle, 0);
                     EXPECT_EQ(o.fonts[0].percent, 100);
                     EXPECT_EQ(o.fonts[1].percent, 110);
                     EXPECT_EQ(o.gifDelay, 1000);
                 }},
        EdgeCase{"ValuesOutsideTheirRangesKeepTheirDefaults",
                 [](QStringList& l) {
                     // Out-of-range values: deck 48, back 13 from "131", font percents 49 and 151
                     // (while 80 and 120 are taken), background "117", GIF area 3 and delay 5001
                     // (while 250 is taken).
                     l[3] = "48";
                     l[5] = "131";
                     l[14] = "49";
                     l[15] = "151";
                     l[21] = "117";
                     l[33] = "3";
                     l[34] = "5001";
                 },
                 [](const Options& o) {
                     EXPECT_EQ(o.deckStyle, 0);
                     EXPECT_EQ(o.backStyle, 0);
                     EXPECT_EQ(o.backChange, 1) << "the mode beside a rejected back";
                     EXPECT_EQ(o.fonts[1].percent, 100);
                     EXPECT_EQ(o.fonts[2].percent, 100);
                     // Both halves of the rejected background line come back as the defaults 2 and
                     // 0.
                     EXPECT_EQ(o.backgroundPattern, 2);
                     EXPECT_EQ(o.backgroundColour, 0);
                     EXPECT_EQ(o.gifArea, 1);
                     EXPECT_EQ(o.gifDelay, 1000);
                     EXPECT_EQ(o.lastTypedName, "Пётр") << "the chain goes on";
                 }},
        EdgeCase{"TextsWithControlCharactersKeepTheirDefaults",
                 [](QStringList& l) {
                     // A control character rejects only that text. Reading goes on, unlike with a
                     // too-short line.
                     l[9] = "Ari\x01al";
                     l[18] = "10.0.0.1\t";
                     l[23] = QStringLiteral("Пётр\x1B");
                     l[26] = "Nick\x7F";
                     l[28] = "Omsk\x02";
                 },
                 [](const Options& o) {
                     EXPECT_EQ(o.fonts[0].face, kDefault.fonts[0].face);
                     EXPECT_EQ(o.fonts[1].face, "Tahoma");
                     EXPECT_EQ(o.serverAddress, kDefault.serverAddress);
                     EXPECT_EQ(o.serverPort, "3000");
                     EXPECT_EQ(o.lastTypedName, kDefault.lastTypedName);
                     EXPECT_EQ(o.nick, kDefault.nick);
                     EXPECT_EQ(o.city, kDefault.city);
                     EXPECT_EQ(o.sex, "W") << "the chain goes on";
                 }},
        EdgeCase{"OnlyTheFiveMarksAreYesOrNo",
                 [](QStringList& l) { l[1] = "??????????????????2?"; },
                 [](const Options& o) {
                     // With '?' in every position but one, the flight speed falls back to 4, as in
                     // the default general line.
                     EXPECT_FALSE(o.startCounted);
                     EXPECT_FALSE(o.likeSent);
                     EXPECT_TRUE(o.radioListFromDisk);
                     EXPECT_EQ(o.flightSpeed, 4);
                     EXPECT_TRUE(o.saluteButtons);
                 }},
        EdgeCase{"LoneLineFeedsAlsoEndLines", [](QStringList&) {},
                 [](const Options&) {
                     // The edit and parameter are unused here. The check compares an LF-only file
                     // with the CRLF original.
                     QByteArray lf = bytesOf(fullFile());
                     lf.replace("\r\n", "\n");
                     EXPECT_EQ(WriteOptions(ReadOptions(lf)),
                               WriteOptions(ReadOptions(bytesOf(fullFile()))));
                 }}),
    [](const testing::TestParamInfo<EdgeCase>& info) { return info.param.name; });

struct CountryCase {
    const char* code;
    bool accepted;
    friend void PrintTo(const CountryCase& c, std::ostream* os) { *os << c.code; }
};

class CountryCode : public testing::TestWithParam<CountryCase> {};

// A code outside the accepted ranges falls back to "1-001": "1-048" is taken but "1-049" is not,
// and prefixes 0 and 7 are refused.
TEST_P(CountryCode, IsTakenOnlyWithinTheContinentsList) {
    QStringList lines = fullFile();
    lines[27] = GetParam().code;
    const Options o = ReadOptions(bytesOf(lines));
    EXPECT_EQ(o.countryCode, GetParam().accepted ? QString(GetParam().code) : "1-001");
    EXPECT_EQ(o.city, "Novosibirsk-Cit") << "the chain goes on after a rejected code";
}

INSTANTIATE_TEST_SUITE_P(Cases, CountryCode,
                         testing::Values(CountryCase{"7-001", false}, CountryCase{"1-049", false},
                                         CountryCase{"1-048", true}, CountryCase{"0-001", false},
                                         CountryCase{"2-051", true}, CountryCase{"4-015", false},
                                         CountryCase{"6-054", true}, CountryCase{"1+001", false},
                                         CountryCase{"1-0a1", false}));

struct PortCase {
    const char* line;
    const char* port;
    friend void PrintTo(const PortCase& c, std::ostream* os) { *os << c.line; }
};

class Port : public testing::TestWithParam<PortCase> {};

// Only plain digits from 1 to 65535 are taken, with leading zeros dropped ("080" gives "80"). A
// sign, a space, a letter, 0, 65536 or an overflowing value gives 25666.
TEST_P(Port, IsANumberFromOneTo65535) {
    QStringList lines = fullFile();
    lines[19] = GetParam().line;
    const Options o = ReadOptions(bytesOf(lines));
    EXPECT_EQ(o.serverPort, GetParam().port);
    EXPECT_EQ(o.backgroundPattern, 10) << "the chain goes on";
}

INSTANTIATE_TEST_SUITE_P(Cases, Port,
                         testing::Values(PortCase{"1", "1"}, PortCase{"65535", "65535"},
                                         PortCase{"080", "80"}, PortCase{"0", "25666"},
                                         PortCase{"65536", "25666"}, PortCase{"-80", "25666"},
                                         PortCase{" 80", "25666"}, PortCase{"80a", "25666"},
                                         PortCase{"99999999999", "25666"}));

// Files no editor of this format writes: the defaults, and the file is recognised as such.
TEST(ReadOptions, OtherEncodingsAndHugeFilesAreUnreadable) {
    // The unreadable cases are a NUL byte, UTF-16 with its mark, UTF-8 with its mark, 70 KiB of
    // padding, half a file and no bytes at all.
    const QByteArray good = bytesOf(fullFile());
    QByteArray withNul = good;
    withNul[40] = '\0';
    const QString text = QString::fromUtf8(good);
    // The raw bytes of the QString's UTF-16 buffer, in host byte order.
    QByteArray utf16(reinterpret_cast<const char*>(text.utf16()), text.size() * 2);
    const QByteArray cases[] = {
        withNul,
        "\xFF\xFE" + utf16,
        "\xEF\xBB\xBF" + good,
        good + QByteArray(70 * 1024, '#'),
        good.left(good.size() / 2),
        QByteArray(),
    };
    EXPECT_TRUE(IsReadableOptionsText(good));
    for (const QByteArray& bytes : cases) {
        SCOPED_TRACE(bytes.left(24).toHex().toStdString());
        EXPECT_FALSE(IsReadableOptionsText(bytes));
        EXPECT_EQ(WriteOptions(ReadOptions(bytes)), kDefaults);
    }
}

// A new installation, or one whose file cannot be read, has neither counted its start nor sent
// its like; a file that says so keeps it.
TEST(ReadOptions, AFreshInstallationCountsItsStartAndMayLike) {
    QTemporaryDir dir;
    const QString missing = dir.filePath(QStringLiteral("Varko.ini"));
    const OptionsRead none = ReadOptionsFile(missing);
    EXPECT_EQ(none.state, OptionsFileState::Missing);
    EXPECT_FALSE(none.options.startCounted);
    EXPECT_FALSE(none.options.likeSent);
    for (const QByteArray& bytes : {QByteArray("\xFF\xFEjunk"), QByteArray("<# General>\r\n01")}) {
        const Options o = ReadOptions(bytes);
        EXPECT_FALSE(o.startCounted);
        EXPECT_FALSE(o.likeSent);
    }
    QStringList lines = fullFile();
    // Characters 9 and 10 of the general line become 'R' and 'L' and set both flags. The '#' and
    // 'x' in fullFile set neither.
    lines[1][9] = u'R';
    lines[1][10] = u'L';
    const Options kept = ReadOptions(bytesOf(lines));
    EXPECT_TRUE(kept.startCounted);
    EXPECT_TRUE(kept.likeSent);
}

TEST(WriteOptions, TextsNeverCarryControlCharacters) {
    Options o;
    // Control characters in texts are written as spaces: the tab gives "Tab here" and the 0x01
    // gives " host".
    o.lastTypedName = QStringLiteral("Tab\there");
    o.serverAddress = QStringLiteral("\x01host");
    const QByteArray file = WriteOptions(o);
    EXPECT_EQ(lineOf(file, 24), "Tab here");
    EXPECT_EQ(lineOf(file, 19), " host");
    EXPECT_EQ(ReadOptions(file).lastTypedName, "Tab here");
}

TEST(WriteOptions, DefaultsGiveTheFixedLayout) {
    const QByteArray expected = ToCp1251(QStringLiteral(
        "<# General>\r\n011110141##010020011\r\n<# Cards>\r\n0\r\n<# Decks>\r\n000\r\n"
        "<# Individual>\r\n210101\r\n<# Fonts>\r\nComic Sans MS\r\nComic Sans MS\r\n"
        "FixedSys\r\nCourier New\r\n100\r\n100\r\n100\r\n100\r\n<# IP & Port>\r\n127.0.0.1\r\n"
        "25666\r\n<# Background>\r\n020\r\n<# Name Of Player>\r\nMr.X\r\n<# World Top Ten>\r\n"
        "#\r\nIncognito\r\n1-001\r\nMoscow\r\nM\r\n#\r\n<# Save Games as GIF>\r\nл\r\n1\r\n"
        "1000\r\n"));
    EXPECT_EQ(kDefaults, expected);
}

TEST(WriteOptions, ReadsBackWhatItWrote) {
    Options o = ReadOptions(bytesOf(fullFile()));
    // The CRLF is written as two spaces, so the name stays on one line and reads back as "Two
    // Lines". After that, writing is stable.
    o.lastTypedName = QStringLiteral("Two\r\nLines");
    const Options back = ReadOptions(WriteOptions(o));
    EXPECT_EQ(back.lastTypedName, "Two  Lines");
    o.lastTypedName = back.lastTypedName;
    EXPECT_EQ(WriteOptions(back), WriteOptions(o));
    // The 'x' read at position 10 is written back as '#'.
    EXPECT_EQ(lineOf(WriteOptions(o), 2), "b20021063##171131100");
    EXPECT_EQ(lineOf(WriteOptions(o), 8), "100001");
}

TEST(WriteOptions, SettingsWithoutAListedValueStayHash) {
    Options o;
    // A value with no character to stand for it is written as '#': language 21 in the first
    // position, flight speed 9 where the default has '4', and title colour 0 where fullFile had
    // '7'.
    o.languageIndex = 21;
    o.flightSpeed = 9;
    o.titleColour = 0;
    EXPECT_EQ(lineOf(WriteOptions(o), 2), "#111101#1##0#0020011");
}

} // namespace
