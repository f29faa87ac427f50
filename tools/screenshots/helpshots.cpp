// The help as the program's own help window shows it, and a hint lifting a card on the table
// with its note.

#include "shots.h"

#include "gamecontroller.h"
#include "helpwindow.h"
#include "tablewidget.h"
#include "tform1.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QPainter>
#include <QPushButton>
#include <QTextBrowser>
#include <QToolTip>

#include <cstdio>

namespace varko {

bool helpScreens(const QString& folder) {
    const WordTable words = WordTable::builtIn();
    QUrl page = QUrl::fromLocalFile(
        QDir(LibraryFolder()).absoluteFilePath(QStringLiteral("help/Varko.html")));
    page.setFragment(QStringLiteral("keyboard"));
    HelpWindow help(words, page);
    help.resize(820, 640);
    help.show();
    WaitUntil([] { return false; }, 300);
    return saveWidget(help, folder + QStringLiteral("/help-window.png"));
}

bool hintScreens(const QString& folder) {
    SampleWindow shot(1);
    TForm1& window = *shot.window;
    const GameSession& s = shot.context.session;
    leaveIntro(window);
    startNewPlayerGame(window);
    // Up to the user's first card of the deal, with the talon still full.
    for (int i = 0; i < 200 && !(s.Turn == TurnState::Seat2ToPlay && s.DealStarted == 2); ++i)
        step(window, s);
    settle(window, 300);
    // As the popup menu's "Hint" asks, whatever has the keyboard's focus.
    window.hintAction()->trigger();
    if (!WaitUntil([] { return QToolTip::isVisible(); }, 5000)) {
        std::printf("no hint shown\n");
        return false;
    }
    // The note is a window of its own: drawn into the picture where it stands on the screen.
    QImage picture = window.grab().toImage();
    for (QWidget* top : QApplication::topLevelWidgets())
        if (top->isVisible() && top->inherits("QTipLabel")) {
            QPainter p(&picture);
            p.drawPixmap(top->pos() - window.mapToGlobal(QPoint(0, 0)), top->grab());
        }
    const bool ok = saveImage(picture, folder + QStringLiteral("/hint-lifted-card.png"));
    window.confirm = [](const QString&) { return true; };
    window.close();
    return ok;
}

} // namespace varko
