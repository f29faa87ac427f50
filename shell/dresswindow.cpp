/*
 * Turns the options into a window look and applies it to a secondary window, together with the
 * program's cursors, a default button, mnemonics and screen-reader descriptions. When the chosen
 * design needs the window-graphics library and that library is not available, the options owner is
 * told the library was not found. A warning naming the library shows unless TakeDamagedNotice
 * returns true for it.
 */
#include "dresswindow.h"

#include "accessibletexts.h"
#include "appcontext.h"
#include "keyboardaccess.h"
#include "languages.h"
#include "programcursors.h"
#include "resourcelibrary.h"
#include "wordmessagebox.h"

#include <QDialog>

namespace varko {

WindowLookSettings WindowLookOf(const Options& options) {
    WindowLookSettings settings;
    settings.design = ChooseWindowDesign(options.purpleWindows, options.windowDesign);
    settings.newButtons = options.newButtons;
    settings.saluteButtons = options.saluteButtons;
    settings.animations = options.gifAnimation;
    settings.pictureSuffix = WindowPictureSuffix(options.languageIndex);
    return settings;
}

WindowLook* DressWindow(AppContext& context, QDialog& window, const WindowLook::Window& names) {
    const WindowLookSettings settings = WindowLookOf(context.options);
    auto* look =
        new WindowLook(window, names, settings, context.graphics, context.pictures.Fonts());
    ApplyCursors(window, context.options.ownCursors);
    EnsureDefaultButton(window);
    AddMnemonics(window);
    DescribeControls(window, context.words);
    // Only the purple and gray concise designs depend on the library.
    const bool needsLibrary =
        settings.design == WindowDesign::Purple || settings.design == WindowDesign::GrayConcise;
    if (needsLibrary && !context.graphics.available()) {
        Installed found;
        found.windowGraphics = false;
        // Reporting the library as missing lets the options owner correct the options that ask for
        // it.
        context.optionsOwner.found(found);
        if (!TakeDamagedNotice(kWindowGraphicsLibrary))
            ShowMessage(window.parentWidget(), QMessageBox::Warning, context.words,
                        context.words.Word("CantFind") + kWindowGraphicsLibrary);
    }
    return look;
}

} // namespace varko
