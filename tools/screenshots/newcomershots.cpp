// What a newcomer meets first: the table's buttons enabled and disabled in both table designs,
// the popup menu with "New game", the menu with the keyboard's focus, and the menu on the whole
// screen; a deal in progress before and after F11.

#include "appcontext.h"
#include "shots.h"
#include "tablewidget.h"
#include "tform1.h"

#include <QApplication>
#include <QKeyEvent>
#include <QMenu>
#include <QPushButton>

namespace varko {

namespace {

void pressKey(QWidget& window, Qt::Key key) {
    QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier);
    QApplication::sendEvent(&window, &press);
}

} // namespace

bool newcomerScreens(const QString& folder) {
    bool ok = true;
    for (const bool picture : {false, true}) {
        SampleWindow shot(1, [picture](AppContext& c) {
            // The picture design draws with the window-graphics library built beside the program.
            c.graphics = WindowGraphics(LibraryFolder());
            c.pictures.setProgramFolder(LibraryFolder());
            c.options.pictureDesign = picture;
            c.options.menuPictureDesign = picture;
        });
        TForm1& window = *shot.window;
        leaveIntro(window);
        if (!picture) {
            // Tab from "New Player" comes to "Exit": the focus frame on a command button.
            window.activateWindow();
            settle(window, 200);
            if (auto* exit = window.findChild<QPushButton*>(QStringLiteral("Button11")))
                exit->setFocus(Qt::TabFocusReason);
            ok &= save(window, folder + QStringLiteral("/menu-focus.png"));
            pressKey(window, Qt::Key_F11);
            ok &= save(window, folder + QStringLiteral("/menu-fullscreen.png"));
            pressKey(window, Qt::Key_F11);
        }
        // At the start of a deal "To Begin" is enabled and "Exit to menu" is not.
        startNewPlayerGame(window);
        ok &= save(window, QStringLiteral("%1/table-buttons-%2.png")
                               .arg(folder, picture ? QStringLiteral("picture")
                                                    : QStringLiteral("classic")));
        if (!picture) {
            window.popupMenu()->popup(window.mapToGlobal(QPoint(300, 200)));
            settle(window, 300);
            ok &= saveWidget(*window.popupMenu(), folder + QStringLiteral("/popup-newgame.png"));
            window.popupMenu()->hide();
        }
        window.confirm = [](const QString&) { return true; };
        window.close();
    }
    // Mid-deal at the small size, then on the whole screen by F11: the deal laid out for each.
    SampleWindow shot(1);
    TForm1& window = *shot.window;
    leaveIntro(window);
    playToFourthTrick(window, shot.context);
    ok &= save(window, folder + QStringLiteral("/table-middeal.png"));
    pressKey(window, Qt::Key_F11);
    settle(window, 500);
    ok &= save(window, folder + QStringLiteral("/table-middeal-fullscreen.png"));
    window.confirm = [](const QString&) { return true; };
    window.close();
    return ok;
}

} // namespace varko
