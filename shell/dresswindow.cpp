#include "dresswindow.h"

#include "accessibletexts.h"
#include "appcontext.h"
#include "languages.h"
#include "programcursors.h"
#include "resourcelibrary.h"
#include "wordmessagebox.h"

#include <QDialog>

namespace varko {

WindowLook* DressWindow(AppContext& context, QDialog& window, const WindowLook::Window& names) {
    Options& options = context.options;
    WindowLookSettings settings;
    settings.design = ChooseWindowDesign(options.purpleWindows, options.windowDesign);
    settings.newButtons = options.newButtons;
    settings.saluteButtons = options.saluteButtons;
    settings.animations = options.gifAnimation;
    settings.pictureSuffix = WindowPictureSuffix(options.languageIndex);
    auto* look =
        new WindowLook(window, names, settings, context.graphics, context.pictures.Fonts());
    ApplyCursors(window, options.ownCursors);
    DescribeControls(window, context.words);
    const bool needsLibrary =
        settings.design == WindowDesign::Purple || settings.design == WindowDesign::GrayConcise;
    if (needsLibrary && !context.graphics.available()) {
        options.purpleWindows = false;
        options.windowDesign = 2;
        if (!TakeDamagedNotice(kWindowGraphicsLibrary))
            ShowMessage(window.parentWidget(), QMessageBox::Warning, context.words,
                        context.words.Word("CantFind") + kWindowGraphicsLibrary);
    }
    return look;
}

} // namespace varko
