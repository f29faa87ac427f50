#include "optionsowner.h"

#include "tablescale.h"
#include "windowlook.h"

namespace varko {

Options OptionsInForce(Options o, const Installed& installed) {
    // A saved size too big for this screen (a smaller one, or scaled up) gives way to the largest
    // that fits.
    if (installed.room)
        o.windowSize = FittingWindowSize(o.windowSize, *installed.room);
    // The table's own design is corrected only where its background is loaded on its own.
    if (const auto& table = installed.tablePictures) {
        o.deckStyle = table->deckStyle;
        o.backStyle = table->backStyle;
        o.backgroundPattern = table->backgroundPattern;
        o.backgroundColour = table->backgroundColour;
    }
    if (const auto& background = installed.background) {
        o.backgroundPattern = background->shown.backgroundPattern;
        o.backgroundColour = background->shown.backgroundColour;
        (background->forMenu ? o.menuPictureDesign : o.pictureDesign) =
            background->shown.pictureDesign;
    }
    // The purple and concise designs are drawn from the window-graphics library; without it the
    // windows are gray aristocratic.
    const WindowDesign design = ChooseWindowDesign(o.purpleWindows, o.windowDesign);
    if (installed.windowGraphics == false &&
        (design == WindowDesign::Purple || design == WindowDesign::GrayConcise)) {
        o.purpleWindows = false;
        o.windowDesign = 2;
    }
    return o;
}

void OptionsOwner::found(const Installed& installed) {
    const Options before = m_options;
    m_options = OptionsInForce(m_options, installed);
    if (!(m_options == before))
        emit changed(before);
}

} // namespace varko
