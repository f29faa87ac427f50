// The radio window in its four designs: rows where the design puts them, the pictures of the
// radio library, and the commands reaching the radio.

#include "cardpicturestore.h"
#include "countryflags.h"
#include "countrytables.h"
#include "elidedcombobox.h"
#include "flaglistdelegate.h"
#include "radio.h"
#include "tformradio.h"
#include "tqelcardsbutton.h"
#include "windowgraphics.h"
#include "wordtable.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

using namespace varko;

namespace {

// Three stations in the list format the radio reads: fields split by '#' and rows ended by CRLF.
// The first row is in the country that is current at start, and the other two share one country,
// so choosing that country leaves exactly two stations. Every address points at the loopback
// interface.
const QByteArray kList =
    "RUS#RUSAAAA#Alpha#Russian Federation#http://127.0.0.1:1/a#RRADIO_LOGO_A\r\n"
    "USA#USABBBB#Bravo#USA#http://127.0.0.1:1/b#RRADIO_LOGO_VRKBLUE\r\n"
    "USA#USACCCC#Charlie#USA#http://127.0.0.1:1/c#RRADIO_LOGO_C\r\n";

// Each test gets a fresh temporary folder holding a copy of the built radio library and the
// station list, with the program folder as a subfolder of it. SetUp then makes the radio check
// again and requires it to be available.
struct RadioWindowTest : ::testing::Test {
    void SetUp() override {
        ASSERT_TRUE(QFile::copy(QStringLiteral(VARKO_RADIO_LIBRARY),
                                QDir(m_dir.path()).filePath(kRadioLibrary)));
        QFile list(QDir(m_dir.path()).filePath(kRadioListFile));
        ASSERT_TRUE(list.open(QIODevice::WriteOnly));
        list.write(kList);
        list.close();
        // Must come after both files are written, because RadioAvailable is asserted right after
        // it.
        m_radio.CheckRadio(true);
        ASSERT_TRUE(m_radio.RadioAvailable());
    }

    QTemporaryDir m_dir;
    // Members are built in declaration order, so m_dir already exists when its path names this
    // subfolder; the XXXXXX part makes the name unique.
    QTemporaryDir m_program{m_dir.path() + QStringLiteral("/progXXXXXX")};
    AudioStreams m_streams;
    // m_streams and m_program are declared above, so both are ready when the radio takes them.
    Radio m_radio{m_streams, m_program.path()};
    const WordTable m_words = WordTable::builtIn();
    CardPictureStore m_pictures;
    const WindowGraphics m_graphics{QStringLiteral(VARKO_APP_DIR)};
};

} // namespace

// Each case gives the window height and the top y of every row for one design; x positions and
// widths are the same in all four. The gaps never change: Purple puts the pictures at 105, the
// countries 100 lower at 205, then stations +25 (230), volume +25 (255) and OK +35 (290).
// GrayConcise starts at 59 and keeps the same steps.
TEST_F(RadioWindowTest, RowsFollowTheDesign) {
    struct Case {
        WindowDesign design;
        int height, pictures, countries, stations, volume, ok;
    };
    const Case cases[] = {{WindowDesign::Purple, 320, 105, 205, 230, 255, 290},
                          {WindowDesign::GrayConcise, 279, 59, 159, 184, 209, 244},
                          {WindowDesign::GrayAristocratic, 295, 75, 175, 200, 225, 260},
                          {WindowDesign::GrayRibbons, 325, 105, 205, 230, 255, 290}};
    for (const Case& c : cases) {
        SCOPED_TRACE(int(c.design));
        // A new window for each design, so no case inherits the look of the one before.
        TFormRadio window(m_radio, m_words, m_pictures.Fonts());
        WindowLookSettings settings;
        settings.design = c.design;
        WindowLook look(window, {QStringLiteral("Radio"), QString()}, settings, m_graphics,
                        m_pictures.Fonts());
        // If the design's graphics fail to load, the look falls back to another design and the
        // geometry checks would mean nothing, so the test stops here.
        ASSERT_EQ(look.design(), c.design) << "the window graphics are missing";
        window.show();
        EXPECT_EQ(window.height(), c.height);
        EXPECT_EQ(window.width(), 340);
        EXPECT_EQ(window.switchPicture()->geometry(), QRect(5, c.pictures, 145, 90));
        EXPECT_EQ(window.logoPanel()->geometry(), QRect(155, c.pictures, 180, 180));
        EXPECT_EQ(window.countryList()->geometry().topLeft(), QPoint(5, c.countries));
        EXPECT_EQ(window.stationList()->geometry().topLeft(), QPoint(5, c.stations));
        EXPECT_EQ(window.minusButton()->geometry(), QRect(5, c.volume, 30, 30));
        EXPECT_EQ(window.volumeDisplay()->geometry(), QRect(39, c.volume, 78, 30));
        EXPECT_EQ(window.plusButton()->geometry(), QRect(120, c.volume, 30, 30));
        EXPECT_EQ(window.okButton()->geometry(), QRect(5, c.ok, 330, 30));
        // Only Purple draws the station text in yellow; the gray designs use black.
        const bool purple = c.design == WindowDesign::Purple;
        EXPECT_EQ(window.stationList()->palette().color(QPalette::Text),
                  purple ? QColor(Qt::yellow) : QColor(Qt::black));
        EXPECT_FALSE(window.switchPicture()->pixmap().isNull());
        EXPECT_FALSE(window.volumeDisplay()->pixmap().isNull());
        EXPECT_EQ(window.focusWidget(), window.okButton());
        // A long country stays readable: the closed list shortens it and names it whole in its
        // hint, the open list is wide enough for every entry and its flag.
        ElidedComboBox* countries = window.countryList();
        const int longest = countries->findText(QStringLiteral("Russian Federation"));
        ASSERT_GE(longest, 0);
        // The margin of more than 16 pixels over the text width is what the flag needs.
        EXPECT_GT(countries->entriesWidth(),
                  countries->fontMetrics().horizontalAdvance(countries->itemText(longest)) + 16);
        countries->showPopup();
        // Checked while the popup is open, when the view has its shown width.
        EXPECT_GE(countries->view()->width(), countries->entriesWidth());
        countries->hidePopup();
        // An entry shown whole must have an empty hint, so a hint left over from an earlier long
        // entry fails here.
        for (int i = 0; i < countries->count(); ++i) {
            countries->setCurrentIndex(i);
            const QString whole = countries->currentText();
            if (countries->shownText() != whole) {
                // 0x2026 is the ellipsis character the shortened text ends with.
                EXPECT_TRUE(countries->shownText().endsWith(QChar(0x2026))) << whole.toStdString();
                EXPECT_EQ(countries->toolTip(), whole);
            } else {
                EXPECT_TRUE(countries->toolTip().isEmpty()) << whole.toStdString();
            }
        }
    }
}

// The steps share one window and build on each other: the station choice relies on the country
// chosen before it.
TEST_F(RadioWindowTest, CommandsReachTheRadio) {
    TFormRadio window(m_radio, m_words, m_pictures.Fonts());
    window.show();
    // The list holds every known country, not only the countries that appear in the station list.
    ASSERT_EQ(window.countryList()->count(), kRadioCountryCount);
    EXPECT_EQ(window.countryList()->currentText(), QStringLiteral("Russian Federation"));
    // The default station is not in this list: the country's first station became current.
    EXPECT_EQ(window.stationList()->currentText(), QStringLiteral("Alpha"));

    // The open list draws each country's flag at (2, 2) of its entry.
    window.countryList()->showPopup();
    QAbstractItemView* view = window.countryList()->view();
    const QRect first = view->visualRect(view->model()->index(0, 0));
    EXPECT_EQ(first.height(), 15);
    // The popup's viewport is grabbed and two pixels of the first entry, offset by the (2, 2)
    // inset, are compared with the same pixels of country 0's flag.
    const QImage drawn = view->viewport()->grab().toImage();
    const QImage flag = RadioCountryFlag(0);
    ASSERT_FALSE(flag.isNull());
    for (const QPoint at : {QPoint(5, 1), QPoint(5, 5)})
        EXPECT_EQ(drawn.pixelColor(first.topLeft() + QPoint(2, 2) + at), flag.pixelColor(at));
    window.countryList()->hidePopup();

    // Kept so the logo can be shown to change after the country switch.
    const QImage before = window.logoPanel()->pixmap().toImage();
    // setCurrentIndex does not emit activated, which Qt sends only for a user's choice, so the
    // signal is emitted by hand to run the window's handler.
    window.countryList()->setCurrentIndex(12);
    emit window.countryList()->activated(12);
    // Country 12 holds the two rows that share a country, and their first station, Bravo, becomes
    // the radio's station.
    ASSERT_EQ(window.stationList()->count(), 2);
    EXPECT_EQ(m_radio.settings().name, QStringLiteral("Bravo"));
    EXPECT_EQ(window.stationList()->toolTip(), QStringLiteral("Bravo"));
    EXPECT_NE(window.logoPanel()->pixmap().toImage(), before) << "the station's logo is not shown";
    // Row 1 is Charlie; choosing it passes its address and the country filter to the radio's
    // settings.
    emit window.stationList()->activated(1);
    EXPECT_EQ(m_radio.settings().address, QStringLiteral("http://127.0.0.1:1/c"));
    EXPECT_EQ(m_radio.settings().countryFilter, 12);

    // The switch picture follows the radio's on state, changing from RRADIO_MAINR to RRADIO_MAING
    // after one click.
    EXPECT_EQ(window.switchPictureName(), QStringLiteral("RRADIO_MAINR"));
    QTest::mouseClick(window.switchPicture(), Qt::LeftButton);
    EXPECT_TRUE(m_radio.on());
    EXPECT_EQ(window.switchPictureName(), QStringLiteral("RRADIO_MAING"));

    EXPECT_EQ(window.volumePictureName(), QStringLiteral("RRADIO_VOLUME03"));
    // Nine clicks take the volume up to 100 and stop there, and one minus click then takes 10 off.
    for (int i = 0; i < 9; ++i)
        QTest::mouseClick(window.plusButton(), Qt::LeftButton);
    EXPECT_EQ(m_radio.settings().volume, 100);
    EXPECT_EQ(window.volumePictureName(), QStringLiteral("RRADIO_VOLUME10"));
    QTest::mouseClick(window.minusButton(), Qt::LeftButton);
    EXPECT_EQ(m_radio.settings().volume, 90);
}

// A few indices are spot-checked against ISO codes. The loop then requires every country's
// continent and number to resolve to a table entry whose flag exists.
TEST(RadioLists, EveryCountryHasItsOwnFlag) {
    const std::pair<int, const char*> spots[] = {{0, "ru"},  {1, "ua"},  {11, "uz"},
                                                 {12, "us"}, {14, "gb"}, {16, "de"},
                                                 {23, "br"}, {25, "cn"}, {27, "kr"}};
    for (const auto& [index, iso] : spots)
        EXPECT_EQ(RadioCountryFlag(index), FlagOfIsoCode(QString::fromLatin1(iso))) << index;
    for (int i = 0; i < kRadioCountryCount; ++i) {
        const RadioCountry& c = RadioCountries()[std::size_t(i)];
        const CountryEntry* entry = CountryByCode(CountryCode(c.flagContinent, c.flagNumber));
        // ASSERT stops this test before entry->flag would be read through a null pointer.
        ASSERT_NE(entry, nullptr) << i;
        EXPECT_TRUE(HasFlag(QString::fromLatin1(entry->flag))) << i << " " << entry->english;
    }
}

TEST(RadioLists, PureRedOfAFlagTakesTheListColour) {
    // RGB32 keeps the pixels opaque, so they compare equal to plain qRgb values.
    QImage flag(3, 1, QImage::Format_RGB32);
    flag.setPixel(0, 0, qRgb(255, 0, 0));
    flag.setPixel(1, 0, qRgb(254, 0, 0));
    flag.setPixel(2, 0, qRgb(0, 0, 255));
    // Only an exact 255,0,0 takes the list colour; 254,0,0 and blue come back as they went in.
    const QImage shown = FlagWithoutRed(flag, QColor(136, 0, 226));
    EXPECT_EQ(shown.pixel(0, 0), qRgb(136, 0, 226));
    EXPECT_EQ(shown.pixel(1, 0), qRgb(254, 0, 0));
    EXPECT_EQ(shown.pixel(2, 0), qRgb(0, 0, 255));
}
