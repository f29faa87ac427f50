// The options in force: each thing found installed corrects only the options it concerns, and
// the owner tells when anything was corrected.

#include "optionsowner.h"

#include <QSignalSpy>

#include <gtest/gtest.h>

#include <functional>

using namespace varko;

namespace {

// Every option the cases touch gets a non-default value here, so any correction shows as a
// difference; windowDesign keeps its default.
Options chosen() {
    Options o;
    o.windowSize = 5;
    o.deckStyle = 30;
    o.backStyle = 5;
    o.backgroundPattern = 4;
    o.backgroundColour = 3;
    o.menuPictureDesign = true;
    o.pictureDesign = true;
    o.purpleWindows = true;
    return o;
}

// Each case starts from a default Installed and changes one finding. The whole of Options must
// then equal chosen() with only that case's corrections applied.
TEST(OptionsInForce, EachFindingCorrectsOnlyWhatItConcerns) {
    struct Case {
        const char* name;
        std::function<void(Installed&)> find;
        std::function<void(Options&)> expect; // the corrections, applied to the choice
    };
    const Case cases[] = {
        {"nothing found", [](Installed&) {}, [](Options&) {}},
        {"a screen too small for the largest window",
         [](Installed& i) { i.room = QSize(1100, 780); }, [](Options& o) { o.windowSize = 3; }},
        {"the table's cards and cloth; its design stays",
         [](Installed& i) {
             // The found deck, back, pattern and colour replace the chosen ones; the false flag
             // leaves pictureDesign unchanged.
             i.tablePictures = PictureSettings{0, 0, 2, 0, false};
         },
         [](Options& o) {
             o.deckStyle = 0;
             o.backStyle = 0;
             o.backgroundPattern = 2;
             o.backgroundColour = 0;
         }},
        {"the menu's background",
         [](Installed& i) {
             // Under the key true (the menu), the found settings equal chosen()'s 30, 5, 4, 3, so
             // only menuPictureDesign drops.
             i.background = {{true, PictureSettings{30, 5, 4, 3, false}}};
         },
         [](Options& o) { o.menuPictureDesign = false; }},
        {"the table's background",
         [](Installed& i) {
             // Under the key false (the table), deck and back match the chosen 30 and 5, while
             // pattern and colour become 2 and 0, and pictureDesign is turned off.
             i.background = {{false, PictureSettings{30, 5, 2, 0, false}}};
         },
         [](Options& o) {
             o.pictureDesign = false;
             o.backgroundPattern = 2;
             o.backgroundColour = 0;
         }},
        {"no window graphics for purple windows", [](Installed& i) { i.windowGraphics = false; },
         [](Options& o) {
             o.purpleWindows = false;
             // Without window graphics, purple windows are dropped and the design becomes 2.
             o.windowDesign = 2;
         }},
        {"window graphics there", [](Installed& i) { i.windowGraphics = true; }, [](Options&) {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Installed installed;
        c.find(installed);
        Options expected = chosen();
        c.expect(expected);
        EXPECT_TRUE(OptionsInForce(chosen(), installed) == expected);
    }
}

// With no window graphics, designs 1 and 2 both show as 2 and design 3 stays 3 unless purple was
// chosen, in which case it becomes 2; purple is never kept.
TEST(OptionsInForce, OnlyTheDesignsDrawnFromTheLibraryFallBack) {
    Installed none;
    none.windowGraphics = false;
    for (const auto& [purple, design, shown] :
         {std::tuple{false, 1, 2}, {false, 2, 2}, {false, 3, 3}, {true, 3, 2}}) {
        Options o;
        o.purpleWindows = purple;
        o.windowDesign = design;
        const Options inForce = OptionsInForce(o, none);
        EXPECT_FALSE(inForce.purpleWindows);
        EXPECT_EQ(inForce.windowDesign, shown) << purple << " " << design;
    }
}

TEST(OptionsOwner, TellsWhenTheOptionsWereCorrected) {
    Options options = chosen();
    OptionsOwner owner(options);
    // The spy counts emissions of changed.
    QSignalSpy changed(&owner, &OptionsOwner::changed);
    Installed fine;
    fine.windowGraphics = true;
    owner.found(fine);
    EXPECT_EQ(changed.count(), 0);
    Installed missing;
    missing.windowGraphics = false;
    // The owner corrects the options it was given, so the local variable changes in place.
    owner.found(missing);
    ASSERT_EQ(changed.count(), 1);
    EXPECT_FALSE(options.purpleWindows);
    // The value sent with the signal still has purpleWindows true, unlike the corrected options.
    EXPECT_TRUE(changed[0][0].value<Options>().purpleWindows);
}

} // namespace
