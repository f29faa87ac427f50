#pragma once
// The rules that tie the choices of the options window together, apart from the window so that
// they are checked without one.

#include "options.h"

namespace varko {

// The back-change modes of Options::backChange.
inline constexpr int kBackChangeWeekday = 0;
inline constexpr int kBackChangeAlwaysOne = 1;
inline constexpr int kBackChangeRandom = 2;

// Back styles 8 to 11 hold ten backs and change them every deal whatever the mode says.
bool RandomBackStyle(int backStyle);

// The mode a back style leaves selected, and which modes may be chosen with it.
struct BackChangeChoices {
    int mode = kBackChangeWeekday;
    bool weekday = true;
    bool alwaysOne = true;
    bool random = false;
};
BackChangeChoices BackChangeFor(int backStyle, int mode);

// Games are recorded as GIF pictures only in the small window.
bool GifSavingAvailable(int windowSize);
// The capture area and the frame delay matter only while recording is on.
bool GifDetailsAvailable(int windowSize, bool saveGifs);

// The picture designs of menu and table both bring their own background.
bool BackgroundChoosable(const Options& options);

// Every design but the first choice of each list takes pictures from the window graphics
// library.
bool DesignsNeedGraphicsLibrary(const Options& options);
// The first choices: the customizable menu and table and the gray aristocratic windows.
void ResetDesigns(Options& options);

} // namespace varko
