// The radio without a sound server: when it is available, how the station lists are filled and
// a station chosen, and that its settings survive a run in which it was never available.

#include "cp1251.h"
#include "radio.h"
#include "wordtable.h"

#include <QDir>
#include <QFile>
#include <QSignalSpy>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace varko;

namespace {

const QByteArray kList =
    "# stations\r\n"
    "RUS#RUSAAAA#Alpha#Russian Federation#http://127.0.0.1:1/a#RRADIO_LOGO_A\r\n"
    "USA#USABBBB#Bravo#USA#http://127.0.0.1:1/b#RRADIO_LOGO_B\r\n"
    "RUS#RUSCCCC#Varko Salon#Russian Federation#http://127.0.0.1:1/c#LC\r\n"
    "RUS#RUSDDDD#Varko Salon#Russian Federation#http://127.0.0.1:1/d#LD\r\n";

class RadioFolders : public ::testing::Test {
  protected:
    // <root>/<parent>/prog: the program's folder and the one above it.
    void SetUp() override {
        ASSERT_TRUE(QDir(m_root.path()).mkpath(QStringLiteral("shared/prog")));
    }
    QString program() const { return m_root.filePath(QStringLiteral("shared/prog")); }
    QString parent() const { return m_root.filePath(QStringLiteral("shared")); }
    static void put(const QString& path, const QByteArray& bytes) {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
    }
    void installLibrary(const QString& folder) {
        ASSERT_TRUE(
            QFile::copy(QStringLiteral(VARKO_RADIO_LIBRARY), QDir(folder).filePath(kRadioLibrary)));
    }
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
        QDir(m_root.path()).removeRecursively();
        ASSERT_TRUE(QDir().mkpath(program()));
        if (c.library)
            installLibrary(parent());
        if (c.listFolder)
            put(m_root.filePath(QString::fromLatin1(c.listFolder) + u'/' + kRadioListFile), kList);
        Radio radio(m_streams, program());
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
    const RadioSettings stored{QStringLiteral("Bravo"),
                               QStringLiteral("http://b"),
                               QStringLiteral("USA"),
                               QStringLiteral("LB"),
                               true,
                               60,
                               12};
    ASSERT_TRUE(StoreRadioSettings(ini, stored));
    {
        Radio radio(m_streams, program()); // no library: never available
        EXPECT_FALSE(check(radio, true));
        EXPECT_FALSE(radio.on());
        radio.ToggleRadio();
        EXPECT_FALSE(radio.on()) << "switched on while unavailable";
        EXPECT_TRUE(radio.SaveRadioSettings());
    }
    EXPECT_EQ(LoadRadioSettings(ini), stored);

    installLibrary(program());
    put(QDir(parent()).filePath(kRadioListFile), kList);
    Radio radio(m_streams, program());
    ASSERT_TRUE(check(radio, true));
    EXPECT_EQ(radio.settings(), stored);
    radio.ToggleRadio();
    radio.stepVolume(true);
    // A later check (the options window's) keeps what changed since.
    ASSERT_TRUE(check(radio, true));
    EXPECT_FALSE(radio.on());
    EXPECT_EQ(radio.settings().volume, 70);
    ASSERT_TRUE(radio.SaveRadioSettings());
    EXPECT_EQ(LoadRadioSettings(ini).volume, 70);
}
