/*
 * Tests WindowLook, which puts a band above a dialog's contents. For each WindowDesign it checks
 * the band height, that hand-placed children, a layout's top margin and the dialog's height all
 * grow by that height, and that a dialog sized by its contents still fits them. Other tests check
 * the fall back to the aristocratic design when graphics are missing, the default button's colour
 * per design, ChooseWindowDesign's mapping, and that WindowGraphics finds a library written after
 * it was created.
 */
#include "fontroles.h"
#include "testlibrary.h"
#include "tqelcardsbutton.h"
#include "windowgraphics.h"
#include "windowlook.h"

#include <QDialog>
#include <QLabel>
#include <QTemporaryDir>
#include <QVBoxLayout>

#include <gtest/gtest.h>

using namespace varko;

namespace {

// A dialog laid out by hand (a label at y 20) and one with a layout, both 300 x 200.
struct Windows {
    QDialog placed;
    QDialog laidOut;
    QDialog byContents; // never resized: its contents decide its size
    QLabel* label;
    // The default button on the hand-placed dialog; the tests read its colour after the look is
    // applied.
    TQelCardsButton* ok;
    Windows() {
        // The size is fixed, yet the test expects 200 plus the band afterwards, so WindowLook
        // changes even a fixed size.
        placed.setFixedSize(300, 200);
        label = new QLabel(QStringLiteral("row"), &placed);
        label->move(10, 20);
        ok = new TQelCardsButton(QStringLiteral("Ok"), &placed);
        ok->setDefault(true);
        laidOut.resize(300, 200);
        auto* layout = new QVBoxLayout(&laidOut);
        // A 5-pixel top margin lets the test see that the band is added to it (5 + band) rather
        // than replacing it.
        layout->setContentsMargins(5, 5, 5, 5);
        layout->addWidget(new QLabel(QStringLiteral("row"), &laidOut));
        auto* fitted = new QVBoxLayout(&byContents);
        fitted->addWidget(new QLabel(QStringLiteral("row"), &byContents));
    }
};

} // namespace

TEST(WindowLook, EachDesignMovesTheRowsBelowItsBand) {
    const FontRoles fonts;
    // A folder that does not exist, so no window graphics are available.
    const WindowGraphics none(QStringLiteral("/nonexistent"));
    struct Case {
        WindowDesign design;
        int band;
    };
    // Without the graphics library, concise and purple are shown aristocratic.
    const Case cases[] = {{WindowDesign::GrayAristocratic, 64},
                          {WindowDesign::GrayRibbons, 100},
                          {WindowDesign::GrayConcise, 64},
                          {WindowDesign::Purple, 64}};
    for (const Case& c : cases) {
        SCOPED_TRACE(int(c.design));
        // A fresh set of windows per case, since applying a look moves and resizes them.
        Windows w;
        WindowLookSettings settings;
        settings.design = c.design;
        const WindowLook placed(w.placed, {QStringLiteral("Opt"), QStringLiteral("Opt")}, settings,
                                none, fonts);
        const WindowLook laidOut(w.laidOut, {QStringLiteral("Opt"), QStringLiteral("Opt")},
                                 settings, none, fonts);
        EXPECT_EQ(placed.bandHeight(), c.band);
        // The band height can also be read back from the dialog alone, without the WindowLook
        // object.
        EXPECT_EQ(WindowLook::BandHeightOf(w.placed), c.band);
        EXPECT_EQ(w.label->y(), 20 + c.band);
        EXPECT_EQ(w.placed.height(), 200 + c.band);
        EXPECT_EQ(w.laidOut.layout()->contentsMargins().top(), 5 + c.band);
        EXPECT_EQ(w.laidOut.height(), 200 + c.band);
        // A window sized by its contents keeps fitting them, band included.
        const int contents = w.byContents.sizeHint().height();
        const WindowLook fitted(w.byContents, {QStringLiteral("Opt"), QStringLiteral("Opt")},
                                settings, none, fonts);
        EXPECT_EQ(w.byContents.height(), contents + c.band);
        // Gray windows have red buttons with white text.
        EXPECT_EQ(w.ok->ColorSB(), TColorSB::DRed);
    }
}

TEST(WindowLook, PurpleAndConciseNeedTheLibrary) {
    QTemporaryDir folder;
    test::TestLibrary library;
    // The library holds pictures only for the word "Opt"; the cases with "Speed" have none.
    library.add(QStringLiteral("GFormOpt"), test::Filled({300, 200}, qRgb(60, 0, 90)));
    library.add(QStringLiteral("GIcon48Opt"), test::Filled({480, 48}, qRgb(200, 0, 200)));
    ASSERT_TRUE(library.write(folder.filePath(kWindowGraphicsLibrary)));
    const WindowGraphics graphics(folder.path());
    const FontRoles fonts;

    struct Case {
        WindowDesign wanted;
        const char* word;
        WindowDesign shown;
    };
    // Concise is still shown for "Speed", so that design needs only the library, not a per-window
    // picture.
    const Case cases[] = {
        {WindowDesign::Purple, "Opt", WindowDesign::Purple},
        // No backdrop for this window: purple cannot be shown.
        {WindowDesign::Purple, "Speed", WindowDesign::GrayAristocratic},
        {WindowDesign::GrayConcise, "Speed", WindowDesign::GrayConcise},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.word);
        Windows w;
        WindowLookSettings settings;
        settings.design = c.wanted;
        const WindowLook look(w.placed, {QLatin1String(c.word), QLatin1String(c.word)}, settings,
                              graphics, fonts);
        EXPECT_EQ(look.design(), c.shown);
        EXPECT_EQ(w.ok->ColorSB(),
                  c.shown == WindowDesign::Purple ? TColorSB::DCards : TColorSB::DRed);
        // The band paints without touching anything missing.
        EXPECT_FALSE(w.placed.grab().isNull());
    }
}

TEST(WindowLook, DesignChoice) {
    // Only the pair (true, 1) is checked for purple; with false, 1 to 3 pick concise, aristocratic
    // and ribbons, and an unlisted 7 falls back to aristocratic.
    EXPECT_EQ(ChooseWindowDesign(true, 1), WindowDesign::Purple);
    EXPECT_EQ(ChooseWindowDesign(false, 1), WindowDesign::GrayConcise);
    EXPECT_EQ(ChooseWindowDesign(false, 2), WindowDesign::GrayAristocratic);
    EXPECT_EQ(ChooseWindowDesign(false, 3), WindowDesign::GrayRibbons);
    EXPECT_EQ(ChooseWindowDesign(false, 7), WindowDesign::GrayAristocratic);
}

TEST(WindowGraphics, ALibraryThatArrivesLaterIsFound) {
    QTemporaryDir folder;
    // The graphics object is made before the library file exists; the later checks show it looks
    // for the file again instead of fixing the answer at construction.
    const WindowGraphics graphics(folder.path());
    EXPECT_FALSE(graphics.available());
    EXPECT_TRUE(graphics.png(QStringLiteral("GTouch")).isNull());
    // As after a download from the options window.
    test::TestLibrary library;
    library.add(QStringLiteral("GTouch"), test::Filled({300, 100}, qRgb(255, 200, 0)));
    ASSERT_TRUE(library.write(folder.filePath(kWindowGraphicsLibrary)));
    EXPECT_TRUE(graphics.available());
    EXPECT_EQ(graphics.png(QStringLiteral("GTouch")).size(), QSize(300, 100));
}
