// The radio's and the music player's files: the station list, the settings file, the volume
// rules and the playlist.

#include "cp1251.h"
#include "mediaaddresses.h"
#include "musicplaylist.h"
#include "radiosettings.h"
#include "radiostations.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace varko;

// Each case gives a line and the fields ParseStationLine should return, with empty strings for
// fields left blank. station false means no value comes back at all, as with a line starting with
// '#' or an empty line. The third case shows a trailing carriage return is dropped from the last
// field. The code is the first field, so "UK" stays two letters. The key is a fixed run of seven
// characters, so "DE0#LONGERKEY" gives "LONGERK" and "FRA#VALS#Valse" gives "VALS#Va".
TEST(StationList, LinesAreReadByPositionAndByField) {
    struct Case {
        const char* line;
        bool station;
        const char* code;
        const char* key;
        const char* name;
        const char* country;
        const char* address;
        const char* logo;
    };
    const Case cases[] = {
        {"# code#key#name", false, "", "", "", "", "", ""},
        {"", false, "", "", "", "", "", ""},
        {"RUS#VRKSALN#Salon#Russian Federation#http://h/radio/VRKSALN#RRADIO_LOGO_VRKSALN\r", true,
         "RUS", "VRKSALN", "Salon", "Russian Federation", "http://h/radio/VRKSALN",
         "RRADIO_LOGO_VRKSALN"},
        // Past the sixth '#' nothing counts; the key is characters 5..11 whatever the fields.
        {"USA#KEY1234#N#USA#http://a#LOGO#extra#more", true, "USA", "KEY1234", "N", "USA",
         "http://a", "LOGO"},
        {"DE0#LONGERKEY#N#C#A#L", true, "DE0", "LONGERK", "N", "C", "A", "L"},
        // Lines shorter than the fields leave the missing ones empty.
        {"FRA#VALS#Valse", true, "FRA", "VALS#Va", "Valse", "", "", ""},
        {"UK", true, "UK", "", "", "", "", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.line);
        const auto station = ParseStationLine(QString::fromUtf8(c.line));
        // ASSERT ends this case when the presence of a station is wrong, so the field checks never
        // touch an empty optional.
        ASSERT_EQ(station.has_value(), c.station);
        if (!station)
            continue;
        EXPECT_EQ(station->code, QString::fromUtf8(c.code));
        EXPECT_EQ(station->key, QString::fromUtf8(c.key));
        EXPECT_EQ(station->name, QString::fromUtf8(c.name));
        EXPECT_EQ(station->country, QString::fromUtf8(c.country));
        EXPECT_EQ(station->address, QString::fromUtf8(c.address));
        EXPECT_EQ(station->logo, QString::fromUtf8(c.logo));
    }
}

// The file mixes a comment line, CRLF line ends and a name encoded with ToCp1251, so decoding must
// turn those bytes back into the same QString; the comment line is not one of the three stations.
TEST(StationList, AFileIsDecodedAndFilteredByCountry) {
    const QString night = QStringLiteral("\u041d\u043e\u0447\u044c");
    const QByteArray file = "# stations\r\nRUS#AAAAAAA#" + ToCp1251(night) +
                            "#Russian Federation#a#la\r\nUSA#BBBBBBB#B#USA#b#lb\r\n"
                            "RUS#CCCCCCC#C#Russian Federation#c#lc\r\n";
    const QList<StationLine> all = ParseStationList(file);
    ASSERT_EQ(all.size(), 3);
    EXPECT_EQ(all[0].name, night);
    // StationsOfCountry keeps the list's order, so the second RUS entry is the station on the last
    // line; a code no line carries gives an empty list.
    const QList<StationLine> russian = StationsOfCountry(all, QStringLiteral("RUS"));
    ASSERT_EQ(russian.size(), 2);
    EXPECT_EQ(russian[1].key, QStringLiteral("CCCCCCC"));
    EXPECT_TRUE(StationsOfCountry(all, QStringLiteral("JAP")).isEmpty());
    // The country table holds exactly kRadioCountryCount entries, and entry 27 has the code "SK0",
    // so there are at least 28.
    EXPECT_EQ(RadioCountries().size(), size_t(kRadioCountryCount));
    EXPECT_EQ(RadioCountries()[27].code, QStringLiteral("SK0"));
}

// A settings file is seven lines in order: name, address, country, logo, on as 0 or 1, volume and
// country filter. Each case states the whole expected result.
TEST(RadioSettingsFile, FieldsFallBackToTheirDefaultsOneByOne) {
    const RadioSettings defaults = DefaultRadioSettings();
    RadioSettings custom{QStringLiteral("Polka"),
                         QStringLiteral("http://h/radio/VRKPOLK"),
                         QStringLiteral("Deutschland"),
                         QStringLiteral("RRADIO_LOGO_VRKPOLK"),
                         true,
                         70,
                         16};
    // with copies the defaults and applies one change, so each expected value shows only how it
    // differs from DefaultRadioSettings.
    const auto with = [&](auto change) {
        RadioSettings s = defaults;
        change(s);
        return s;
    };
    struct Case {
        const char* what;
        QByteArray file;
        RadioSettings expected;
    };
    const Case cases[] = {
        {"whole file",
         "Polka\r\nhttp://h/radio/"
         "VRKPOLK\r\nDeutschland\r\nRRADIO_LOGO_VRKPOLK\r\n1\r\n70\r\n16\r\n",
         custom},
        {"plain line ends",
         "Polka\nhttp://h/radio/VRKPOLK\nDeutschland\nRRADIO_LOGO_VRKPOLK\n1\n70\n16", custom},
        {"empty file", "", defaults},
        {"binary noise", QByteArray("\x00\xff\x01\r\n\xfe", 6), defaults},
        {"empty logo takes the default station",
         "Polka\r\nhttp://x\r\nDeutschland\r\n\r\n1\r\n70\r\n16\r\n",
         with([](RadioSettings& s) { s.on = true, s.volume = 70, s.countryFilter = 16; })},
        {"only the station lines",
         "Polka\r\nhttp://h/radio/VRKPOLK\r\nDeutschland\r\nRRADIO_LOGO_VRKPOLK\r\n",
         with([&](RadioSettings& s) {
             // Starting from custom keeps the four station fields as written; then come the values
             // the absent number lines read as.
             s = custom;
             s.on = false, s.volume = 30, s.countryFilter = 0;
         })},
        {"damaged numbers", "a\r\nb\r\nc\r\nd\r\nyes\r\n130\r\n28\r\n", with([](RadioSettings& s) {
             // "yes", 130 and 28 are each rejected, so on, volume and filter keep their defaults,
             // while the one-letter text lines are taken as they stand.
             s.name = QStringLiteral("a"), s.address = QStringLiteral("b"),
             s.country = QStringLiteral("c"), s.logo = QStringLiteral("d");
         })},
        {"volume between steps", "a\r\nb\r\nc\r\nd\r\n0\r\n44\r\n-1\r\n",
         with([](RadioSettings& s) {
             // 44 falls between the ten-point steps and reads as 40, so it rounds down; a filter
             // of -1 falls back to the default.
             s.name = QStringLiteral("a"), s.address = QStringLiteral("b"),
             s.country = QStringLiteral("c"), s.logo = QStringLiteral("d"), s.volume = 40;
         })},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(ReadRadioSettings(c.file), c.expected);
    }
}

TEST(RadioSettingsFile, SavingWritesSevenLinesAndAnEmptyFieldRestoresTheDefaults) {
    // A fresh temporary folder means the first load finds no file and has to return the defaults.
    QTemporaryDir dir;
    const QString path = QDir(dir.path()).filePath(kRadioSettingsFile);
    EXPECT_EQ(LoadRadioSettings(path), DefaultRadioSettings()); // missing file

    RadioSettings night{QStringLiteral("\u041d\u043e\u0447\u044c"),
                        QStringLiteral("http://n"),
                        QStringLiteral("Russian Federation"),
                        QStringLiteral("RRADIO_LOGO_N"),
                        true,
                        100,
                        3};
    ASSERT_TRUE(StoreRadioSettings(path, night));
    EXPECT_EQ(LoadRadioSettings(path), night);
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    // The stored bytes are seven lines with CRLF after each one, the last included, with the name
    // encoded by ToCp1251 and on written as 1.
    EXPECT_EQ(file.readAll(),
              ToCp1251(night.name) +
                  "\r\nhttp://n\r\nRussian Federation\r\nRRADIO_LOGO_N\r\n1\r\n100\r\n3\r\n");
    file.close();

    // Pointers to members blank each of the four text fields in turn, always starting from the
    // full night settings.
    for (QString RadioSettings::*field : {&RadioSettings::name, &RadioSettings::address,
                                          &RadioSettings::country, &RadioSettings::logo}) {
        RadioSettings broken = night;
        broken.*field = QString();
        ASSERT_TRUE(StoreRadioSettings(path, broken));
        // Whichever text field is blank, the stored file loads back as the whole default settings,
        // numbers included. Reading a file with an empty logo line behaves differently: it keeps
        // 1, 70 and 16.
        EXPECT_EQ(LoadRadioSettings(path), DefaultRadioSettings());
    }
    // After one load of a missing file and five stores, the folder holds only the settings file,
    // so storing leaves no other file behind.
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), QStringList{kRadioSettingsFile});
}

// Each picture covers ten volume points, rounded up: 1..10 gives 01, 11 gives 02, 21..30 gives 03
// and 91..100 gives 10. Only 0 gives 00.
TEST(RadioVolume, PictureByVolumeAndStepsWithinLimits) {
    const std::pair<int, const char*> pictures[] = {
        {0, "RRADIO_VOLUME00"},  {1, "RRADIO_VOLUME01"},  {10, "RRADIO_VOLUME01"},
        {11, "RRADIO_VOLUME02"}, {30, "RRADIO_VOLUME03"}, {91, "RRADIO_VOLUME10"},
        {100, "RRADIO_VOLUME10"}};
    for (const auto& [volume, name] : pictures)
        EXPECT_EQ(VolumePictureName(volume), QString::fromLatin1(name)) << volume;

    struct Step {
        int volume;
        bool up;
        int after;
    };
    // A step moves by ten and stops at the limits: 100 up stays 100, 0 down stays 0, 90 up reaches
    // 100 and 10 down reaches 0.
    const Step steps[] = {{30, true, 40}, {30, false, 20}, {100, true, 100},
                          {0, false, 0},  {90, true, 100}, {10, false, 0}};
    for (const Step& s : steps)
        EXPECT_EQ(StepRadioVolume(s.volume, s.up), s.after) << s.volume << (s.up ? " up" : " down");
}

TEST(MusicPlaylist, LinesBecomeTracksAndOnlyPlainNamesCount) {
    // Lines split at LF with an optional CR before it, and the empty line is skipped. A name with
    // a path such as "../secret~x.mp3", or a full address, is dropped. The extension matches in
    // any case, so "A~B.MP3" counts.
    const QList<MusicTrack> tracks = ParsePlaylist(
        "Night_Owl~Morning_Waltz.mp3\r\n\r\nSolo.mp3\n../secret~x.mp3\nhttp://elsewhere/a~b.mp3\n"
        "A~B.MP3\n",
        QStringLiteral("http://h/music"));
    // The text before '~' is the display name and the text after it, without ".mp3", is the title;
    // underscores show as spaces. The address joins the base, a slash and the unchanged file name.
    ASSERT_EQ(tracks.size(), 3);
    EXPECT_EQ(tracks[0].displayName, QStringLiteral("Night Owl"));
    EXPECT_EQ(tracks[0].title, QStringLiteral("Morning Waltz"));
    EXPECT_EQ(tracks[0].address, QStringLiteral("http://h/music/Night_Owl~Morning_Waltz.mp3"));
    // A file name without '~' gives an empty display name, and the whole stem becomes the title.
    EXPECT_EQ(tracks[1].displayName, QString());
    EXPECT_EQ(tracks[1].title, QStringLiteral("Solo"));
    EXPECT_EQ(tracks[2].title, QStringLiteral("B"));

    // Offered from five tracks on.
    EXPECT_LT(ParsePlaylist("a~1.mp3\nb~2.mp3\nc~3.mp3\nd~4.mp3\n", {}).size(),
              kFewestOfferedTracks);
    // Four tracks fall below kFewestOfferedTracks and five reach it, so its value is 5; this fifth
    // line has no final newline and still counts.
    EXPECT_GE(ParsePlaylist("a~1.mp3\nb~2.mp3\nc~3.mp3\nd~4.mp3\ne~5.mp3", {}).size(),
              kFewestOfferedTracks);
}

// A click at x of 35 or more raises the volume by 5, at 25 or less lowers it by 5, and from 26 to
// 34 leaves it alone. The result stays within 0..100, so 98 goes to 100 and 3 goes to 0.
TEST(MusicPlaylist, VolumeButtonHalves) {
    struct Case {
        int volume, x, after;
    };
    const Case cases[] = {{50, 35, 55},   {50, 34, 50},  {50, 26, 50}, {50, 25, 45},
                          {100, 60, 100}, {98, 60, 100}, {0, 0, 0},    {3, 10, 0}};
    for (const Case& c : cases)
        EXPECT_EQ(MusicVolumeAfterClick(c.volume, c.x), c.after) << c.volume << " at " << c.x;
}

TEST(MediaAddresses, TheDirectoryServerUnlessTheDirectoryNamesWebAddresses) {
    // Only the directory's scheme, host and port carry into the fallback addresses; its path and
    // query are dropped.
    const QUrl directory(QStringLiteral("http://club.example:8470/directory?x=1"));
    struct Case {
        const char* what;
        QByteArray document;
        const char* stations;
        const char* playlist;
        const char* folder;
    };
    // The directory document names addresses as Key=value fields, each ending in '#'. The music
    // folder is the playlist address with its last path segment cut off, keeping the slash. A file
    // address or a bare path is not taken, and the address built from the directory server is used
    // instead.
    const Case cases[] = {
        {"no directory yet", "", "http://club.example:8470/downloads/progr/cards/QelRadio.rad",
         "http://club.example:8470/music/list", "http://club.example:8470/music/"},
        {"named",
         "RadioList=https://cdn.example/r/QelRadio.rad#MusicList=http://m.example/tunes/index#",
         "https://cdn.example/r/QelRadio.rad", "http://m.example/tunes/index",
         "http://m.example/tunes/"},
        {"not web addresses", "RadioList=file:///etc/passwd#MusicList=/music/list#",
         "http://club.example:8470/downloads/progr/cards/QelRadio.rad",
         "http://club.example:8470/music/list", "http://club.example:8470/music/"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const MediaAddresses a = MediaAddressesFor(directory, c.document);
        EXPECT_EQ(a.stationList.toString(), QString::fromLatin1(c.stations));
        EXPECT_EQ(a.playlist.toString(), QString::fromLatin1(c.playlist));
        EXPECT_EQ(a.musicFolder, QString::fromLatin1(c.folder));
    }
}
