// varko-graphgen: draws the pictures of the window-graphics library and writes them, with the
// resource collection naming them, into the folder given on the command line.
//
//   varko-graphgen <output folder> [--contact-sheet <file.png>]

#include "artsheet.h"
#include "backdrops.h"
#include "effects.h"
#include "headings.h"
#include "icons.h"

#include <QGuiApplication>
#include <QString>

#include <cstdio>

using namespace varko::graph;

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
    // Text needs a font database, and that needs a platform; the build machine has no display.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    qInstallMessageHandler(quietHandler);
    QGuiApplication app(argc, argv);

    const QStringList args = app.arguments();
    if (args.size() != 2 && !(args.size() == 4 && args[2] == QLatin1String("--contact-sheet"))) {
        std::fprintf(stderr,
                     "usage: varko-graphgen <output folder> [--contact-sheet <file.png>]\n");
        return 2;
    }

    varko::ArtSheet sheet;
    addBackdrops(sheet);
    addHeadings(sheet);
    addWindowIcons(sheet);
    addTouchBurst(sheet);
    addEmblems(sheet);

    // The library's pictures sit at its root, where the program looks them up by bare name.
    if (!sheet.write(args[1], QStringLiteral("graphics.qrc"), QStringLiteral("/")))
        return 1;
    if (args.size() == 4 && !sheet.contactSheet(1800).save(args[3])) {
        std::fprintf(stderr, "varko-graphgen: cannot write %s\n", qPrintable(args[3]));
        return 1;
    }
    return 0;
}
