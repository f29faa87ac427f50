// varko-artgen: draws the program's pictures and writes them, with the resource collection that
// names them, into the folder given on the command line.
//
//   varko-artgen <output folder> [--contact-sheet <file.png>]

#include "artsheet.h"
#include "buttonpieces.h"
#include "cardbacks.h"
#include "cardfaces.h"
#include "cardmarks.h"
#include "clockdigits.h"
#include "cursors.h"
#include "feltcloth.h"
#include "flags.h"
#include "intropictures.h"
#include "menuart.h"
#include "menucaptions.h"
#include "pointinghand.h"
#include "ribbons.h"
#include "suitsymbols.h"
#include "tablepieces.h"
#include "windowart.h"

#include <QGuiApplication>
#include <QString>

#include <cstdio>

using namespace varko;

namespace {

// The offscreen platform looks for a per-user runtime folder that build machines often lack;
// that is harmless here, and the notice would only clutter every build log.
void quietHandler(QtMsgType type, const QMessageLogContext& context, const QString& message) {
    if (message.startsWith(QLatin1String("QStandardPaths: XDG_RUNTIME_DIR")))
        return;
    qt_message_output(type, context, message);
}

} // namespace

int main(int argc, char* argv[]) {
    // The build machine has no display; text and images only need the offscreen platform.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    qInstallMessageHandler(quietHandler);
    QGuiApplication app(argc, argv);

    const QStringList args = app.arguments();
    if (args.size() != 2 && !(args.size() == 4 && args[2] == QLatin1String("--contact-sheet"))) {
        std::fprintf(stderr, "usage: varko-artgen <output folder> [--contact-sheet <file.png>]\n");
        return 2;
    }

    ArtSheet sheet;
    addCardFaces(sheet);
    addCardBacks(sheet);
    addSuitSymbols(sheet);
    addTableCloth(sheet);
    addTablePieces(sheet);
    addTurnMarks(sheet);
    addClockPictures(sheet);
    addSpecialCards(sheet);
    addCursors(sheet);
    addIntroPictures(sheet);
    addButtonPieces(sheet);
    addLanguageFlags(sheet);
    addMenuCaptions(sheet);
    addWindowRibbons(sheet);
    addMenuArt(sheet);
    addWindowDecorations(sheet);

    if (!sheet.write(args[1], QStringLiteral("varko_art.qrc")))
        return 1;
    if (args.size() == 4 && !sheet.contactSheet(1800).save(args[3])) {
        std::fprintf(stderr, "varko-artgen: cannot write %s\n", qPrintable(args[3]));
        return 1;
    }
    return 0;
}
