// Varko: creates the application, the process-wide records and the main window.

#include "appcontext.h"
#include "tform1.h"

#include <QApplication>
#include <QDir>

int main(int argc, char** argv) {
    // The FFmpeg media backend of this Qt version crashes without a sound server.
    qputenv("QT_MEDIA_BACKEND", "gstreamer");
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Varko"));

    varko::AppContext context;
    context.programFolder = QCoreApplication::applicationDirPath();
    context.words = varko::WordTable::builtIn();
    context.words.SetLanguage(context.options.languageIndex);
    context.streams.init();

    varko::TForm1 window(context);
    window.move(0, 0);
    window.show();
    return QApplication::exec();
}
