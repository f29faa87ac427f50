// The radio without a sound server: when it is available, how the station lists are filled and
// a station chosen, and that its settings survive a run in which it was never available.

#include "cp1251.h"
#include "onepageserver.h"
#include "radio.h"
#include "wordtable.h"

#include <QDir>
#include <QFile>
#include <QRandomGenerator>
#include <QSignalSpy>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace varko;

namespace {

// Fields are separated by '#'. The tests read the third field as the station name, the fifth as
// the address and the sixth as the logo. Two Russian entries share the name "Varko Salon" with
// different addresses.
const QByteArray kList =
    "# stations\r\n"
    "RUS#RUSAAAA#Alpha#Russian Federation#http://127.0.0.1:1/a#RRADIO_LOGO_A\r\n"
    "USA#USABBBB#Bravo#USA#http://127.0.0.1:1/b#RRADIO_LOGO_B\r\n"
    "RUS#RUSCCCC#Varko Salon#Russian Federation#http://127.0.0.1:1/c#LC\r\n"
    "RUS#RUSDDDD#Varko Salon#Russian Federation#http://127.0.0.1:1/d#LD\r\n";

// Each test gets a fresh temporary root holding shared/prog, the program's folder inside its
// parent.
class RadioFolders : public ::testing::Test {
  protected:
    // <root>/<parent>/prog: the program's folder and the one above it.
    void SetUp() override {
        ASSERT_TRUE(QDir(m_root.path()).mkpath(QStringLiteral("shared/prog")));
    }
    QString program() const { return m_root.filePath(QStringLiteral("shared/prog")); }
    QString parent() const { return m_root.filePath(QStringLiteral("shared")); }
    // An ASSERT here only returns from put, so the calling test carries on after a failed write.
    static void put(const QString& path, const QByteArray& bytes) {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
    }
    // Copies the built library, whose path comes from VARKO_RADIO_LIBRARY, into the folder under
    // kRadioLibrary's name.
    void installLibrary(const QString& folder) {
        ASSERT_TRUE(
            QFile::copy(QStringLiteral(VARKO_RADIO_LIBRARY), QDir(folder).filePath(kRadioLibrary)));
    }
    // The spy exists before CheckRadio, so a checked signal sent during the call is caught. Only
    // when none has come yet does it wait up to five seconds.
    bool check(Radio& radio, bool fromDisk) {
        QSignalSpy checked(&radio, &Radio::checked);
        radio.CheckRadio(fromDisk);
        if (checked.isEmpty()) {
            EXPECT_TRUE(checked.wait(5000)) << "no answer";
        }
        return radio.RadioAvailable();
    }

    QTemporaryDir m_root;
    AudioStreams m_streams;
};

} // namespace

TEST_F(RadioFolders, AvailableOnlyWithTheLibraryAndAList) {
    struct Case {
        const char* what;
        bool library;
        const char* listFolder; // "prog", "shared" or none
        bool fromDisk;
        bool available;
    };
    const Case cases[] = {
        {"nothing", false, nullptr, true, false},
        {"library alone", true, nullptr, true, false},
        {"list alone", false, "shared", true, false},
        {"list one folder up", true, "shared", true, true},
        {"list beside the program", true, "shared/prog", true, true},
        {"the server cannot be reached", true, "shared", false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Each case starts from an empty root, so files from earlier cases cannot decide its
        // result.
        QDir(m_root.path()).removeRecursively();
        ASSERT_TRUE(QDir().mkpath(program()));
        if (c.library)
            installLibrary(parent());
        if (c.listFolder)
            put(m_root.filePath(QString::fromLatin1(c.listFolder) + u'/' + kRadioListFile), kList);
        Radio radio(m_streams, program());
        // Nothing answers on loopback port 1, so a download from here fails. The last case relies
        // on this to reach no server.
        radio.setStationListUrl(QUrl(QStringLiteral("http://127.0.0.1:1/QelRadio.rad")));
        EXPECT_EQ(check(radio, c.fromDisk), c.available);
    }
    EXPECT_EQ(Radio::UnavailableMessage(WordTable::builtIn()),
              QStringLiteral("Can`t find QelRadio.rad + QelRadio02.dll"));
}

TEST_F(RadioFolders, StationListsFollowTheCountryAndTheCurrentStation) {
    installLibrary(program());
    put(QDir(parent()).filePath(kRadioListFile), kList);
    Radio radio(m_streams, program());
    ASSERT_TRUE(check(radio, true));
    QSignalSpy changed(&radio, &Radio::changed);

    // The current station's name is in the list twice: the last entry is selected.
    auto russian = radio.FillStationList(0);
    ASSERT_TRUE(russian);
    ASSERT_EQ(russian->stations.size(), 3);
    EXPECT_EQ(russian->selected, 2);
    EXPECT_EQ(radio.settings().name, DefaultRadioSettings().name);

    // A country without the current station makes its first station current.
    auto usa = radio.FillStationList(12);
    ASSERT_TRUE(usa);
    ASSERT_EQ(usa->stations.size(), 1);
    EXPECT_EQ(usa->selected, 0);
    EXPECT_EQ(radio.settings().name, QStringLiteral("Bravo"));
    EXPECT_EQ(radio.settings().address, QStringLiteral("http://127.0.0.1:1/b"));
    EXPECT_EQ(radio.settings().logo, QStringLiteral("RRADIO_LOGO_B"));
    EXPECT_EQ(radio.settings().countryFilter, 12);
    EXPECT_FALSE(changed.isEmpty());

    // A country with no station at all leaves the current one.
    auto japan = radio.FillStationList(26);
    ASSERT_TRUE(japan);
    EXPECT_TRUE(japan->stations.isEmpty());
    EXPECT_EQ(radio.settings().name, QStringLiteral("Bravo"));

    // A key the list no longer has changes only the logo.
    radio.SelectStation(QStringLiteral("GONE000"));
    EXPECT_EQ(radio.settings().name, QStringLiteral("Bravo"));
    EXPECT_EQ(radio.settings().logo, QStringLiteral("RRADIO_LOGO_RADIOUN"));

    // An unreadable list leaves the window's list as it was.
    QFile::remove(QDir(parent()).filePath(kRadioListFile));
    EXPECT_FALSE(radio.FillStationList(0));
    EXPECT_EQ(radio.hint(WordTable::builtIn()), QStringLiteral("Qel Internet-Radio: Bravo"));
}

TEST_F(RadioFolders, SettingsAreReadWhenAvailableAndKeptThroughARunWithout) {
    const QString ini = QDir(parent()).filePath(kRadioSettingsFile);
    // The later checks read 60 as the volume and 12 as the country filter, and they expect the
    // radio to be on before it is toggled.
    const RadioSettings stored{QStringLiteral("Bravo"),
                               QStringLiteral("http://b"),
                               QStringLiteral("USA"),
                               QStringLiteral("LB"),
                               true,
                               60,
                               12};
    ASSERT_TRUE(StoreRadioSettings(ini, stored));
    {
        // The library is not installed yet, so this radio is never available.
        Radio radio(m_streams, program()); // no library: never available
        EXPECT_FALSE(check(radio, true));
        EXPECT_FALSE(radio.on());
        radio.ToggleRadio();
        EXPECT_FALSE(radio.on()) << "switched on while unavailable";
        // Saving while unavailable must write the stored settings back unchanged, as the load
        // after the block shows.
        EXPECT_TRUE(radio.SaveRadioSettings());
    }
    EXPECT_EQ(LoadRadioSettings(ini), stored);

    installLibrary(program());
    put(QDir(parent()).filePath(kRadioListFile), kList);
    Radio radio(m_streams, program());
    ASSERT_TRUE(check(radio, true));
    EXPECT_EQ(radio.settings(), stored);
    // Toggling switches the stored on state off, and one volume step up takes 60 to 70.
    radio.ToggleRadio();
    radio.stepVolume(true);
    // A later check (the options window's) keeps what changed since.
    ASSERT_TRUE(check(radio, true));
    EXPECT_FALSE(radio.on());
    EXPECT_EQ(radio.settings().volume, 70);
    ASSERT_TRUE(radio.SaveRadioSettings());
    EXPECT_EQ(LoadRadioSettings(ini).volume, 70);
}

namespace {

const QByteArray kServerList =
    "# the club's stations\r\n"
    "USA#VRKBLUE#Blue Talon#USA#http://club.test:9/radio/VRKBLUE#RRADIO_LOGO_VRKBLUE\r\n"
    "RUS#VRKSALN#Varko Salon#Russian Federation#http://club.test:9/radio/VRKSALN#L\r\n";

QByteArray readFile(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

} // namespace

TEST_F(RadioFolders, ADownloadReplacesTheSavedListOnlyWithAStationList) {
    installLibrary(program());
    const QString saved = QDir(parent()).filePath(kRadioServerListFile);
    put(saved, kList);
    // 64 KiB of random bytes. The fixed seed 7 makes the junk the same on every run.
    QByteArray junk(65536, '\0');
    QRandomGenerator random(7);
    for (char& c : junk)
        c = char(random.bounded(256));
    test::OnePageServer server;
    Radio radio(m_streams, program());
    radio.setStationListUrl(server.url());
    // All answers are checked in turn against the same saved file. Only a 200 carrying a real
    // station list replaces it, and only that makes the radio available.
    const struct {
        const char* what;
        int status;
        QByteArray body;
        bool available;
        QByteArray kept;
    } answers[] = {
        {"junk", 200, junk, false, kList},
        {"an error page", 200, "<html><body>Service unavailable</body></html>", false, kList},
        {"an empty list", 200, "# nothing yet\n", false, kList},
        {"a list with an error status", 500, kServerList, false, kList},
        {"the club's list", 200, kServerList, true, kServerList},
    };
    for (const auto& a : answers) {
        SCOPED_TRACE(a.what);
        // serve() comes before the check, so the download is answered as soon as it arrives.
        server.serve(a.status, a.body);
        EXPECT_EQ(check(radio, false), a.available);
        EXPECT_EQ(readFile(saved), a.kept);
    }
}

// Without a settings file, the built-in station takes its address from the club's list when listed
// there. When it is not listed, the list's only station becomes current.
TEST_F(RadioFolders, TheBuiltInStationTakesItsAddressFromTheClubsList) {
    installLibrary(program());
    test::OnePageServer server;
    const struct {
        const char* what;
        QByteArray list;
        const char* name;
        const char* address;
    } cases[] = {
        {"listed", kServerList, "Varko Salon", "http://club.test:9/radio/VRKSALN"},
        {"not listed", "DE0#VRKPOLK#Polka Stube#Deutschland#https://other.test/p#LP\n",
         "Polka Stube", "https://other.test/p"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Removing the settings file each round makes the radio start from its defaults.
        QFile::remove(QDir(parent()).filePath(kRadioSettingsFile));
        server.serve(200, c.list);
        Radio radio(m_streams, program());
        radio.setStationListUrl(server.url());
        ASSERT_TRUE(check(radio, false));
        EXPECT_EQ(radio.settings().name, QString::fromUtf8(c.name));
        EXPECT_EQ(radio.settings().address, QString::fromLatin1(c.address));
        ASSERT_TRUE(radio.SaveRadioSettings());
        // The downloaded address must also reach the saved settings file, not just the in-memory
        // settings.
        EXPECT_EQ(LoadRadioSettings(radio.settingsPath()).address, QString::fromLatin1(c.address));
    }
}

TEST_F(RadioFolders, ARadioOnAtExitStartsWhenItsListArrivesLateAndIsOffWhileUnavailable) {
    installLibrary(program());
    RadioSettings stored = DefaultRadioSettings();
    stored.address = QStringLiteral("http://club.test:9/radio/VRKSALN");
    stored.on = true;
    const QString ini = QDir(parent()).filePath(kRadioSettingsFile);
    ASSERT_TRUE(StoreRadioSettings(ini, stored));
    test::OnePageServer server;
    // Keeps the list request unanswered, so the download is still pending when resume() is called.
    server.hold();
    Radio radio(m_streams, program());
    radio.setStationListUrl(server.url());
    QSignalSpy checked(&radio, &Radio::checked);
    QSignalSpy resumed(&radio, &Radio::resumed);
    radio.CheckRadio(false);
    // The intro ends before the list has come.
    EXPECT_FALSE(radio.resume());
    server.serve(200, kServerList);
    ASSERT_TRUE(checked.wait(5000));
    ASSERT_TRUE(radio.RadioAvailable());
    EXPECT_TRUE(radio.on());
    EXPECT_EQ(resumed.size(), 1) << "the radio did not start when its list came";

    // The next check finds no list: the radio is off, and is saved so.
    server.serve(404, "Not found");
    // A 404 makes the radio unavailable, turns it off and leaves stream() at zero.
    EXPECT_FALSE(check(radio, false));
    EXPECT_FALSE(radio.on());
    EXPECT_EQ(radio.stream(), 0u);
    ASSERT_TRUE(radio.SaveRadioSettings());
    EXPECT_FALSE(LoadRadioSettings(ini).on);
    // Available again: nothing starts by itself.
    server.serve(200, kServerList);
    // Being available again after the radio was turned off does not restart it, so resumed stays
    // at one.
    EXPECT_TRUE(check(radio, false));
    EXPECT_FALSE(radio.on());
    EXPECT_EQ(resumed.size(), 1);
}
