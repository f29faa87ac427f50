// Starts the program as main() does and quits as soon as the main window has painted its first
// frame: bench/startup.sh times this from the outside.

#include "appcontext.h"
#include "tform1.h"

#include <QApplication>
#include <QTimer>

namespace {
class FirstPaint : public QObject {
  public:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Paint)
            QTimer::singleShot(0, qApp, &QCoreApplication::quit);
        return QObject::eventFilter(watched, event);
    }
};
} // namespace

int main(int argc, char** argv) {
    qputenv("QT_MEDIA_BACKEND", "gstreamer");
    QApplication app(argc, argv);
    varko::AppContext context;
    context.programFolder = QCoreApplication::applicationDirPath();
    context.words = varko::WordTable::builtIn();
    context.streams.init();
    varko::TForm1 window(context);
    FirstPaint probe;
    window.installEventFilter(&probe);
    window.show();
    return QApplication::exec();
}
