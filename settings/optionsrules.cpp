/*
 * Implements the option rules as plain functions of ints and Options, with no widgets. A back
 * style in 8..11 forces random back changes and enables only that mode. Any other style enables
 * weekday and always-one and turns a stored random mode into weekday.
 */
#include "optionsrules.h"

namespace varko {

bool RandomBackStyle(int backStyle) {
    return backStyle >= 8 && backStyle <= 11;
}

BackChangeChoices BackChangeFor(int backStyle, int mode) {
    if (RandomBackStyle(backStyle))
        return {kBackChangeRandom, false, false, true};
    return {mode == kBackChangeRandom ? kBackChangeWeekday : mode, true, true, false};
}

bool GifSavingAvailable(int windowSize) {
    return windowSize == 1;
}

bool GifDetailsAvailable(int windowSize, bool saveGifs) {
    return GifSavingAvailable(windowSize) && saveGifs;
}

bool BackgroundChoosable(const Options& options) {
    return !(options.menuPictureDesign && options.pictureDesign);
}

bool DesignsNeedGraphicsLibrary(const Options& options) {
    return options.menuPictureDesign || options.pictureDesign || options.purpleWindows ||
           options.windowDesign != 2;
}

void ResetDesigns(Options& options) {
    options.menuPictureDesign = false;
    options.pictureDesign = false;
    options.purpleWindows = false;
    options.windowDesign = 2;
}

} // namespace varko
