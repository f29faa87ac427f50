// A deal recorded as a GIF picture, played at the normal pace: the plate shown while the file is
// written, and the first and the last picture of the file as a viewer shows them.

#include "appcontext.h"
#include "gamecontroller.h"
#include "gifrecorder.h"
#include "shots.h"
#include "tablewidget.h"
#include "tform1.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QImageReader>
#include <QTemporaryDir>

#include <cstdio>

namespace varko {

bool gifScreens(const QString& folder) {
    SampleWindow shot(1, [](AppContext& context) {
        context.options.saveGifs = true;
        context.options.gifDelay = 300;
    });
    TForm1& window = *shot.window;
    AppContext& context = shot.context;
    settle(window);
    leaveIntro(window);
    settle(window);

    QString written;
    QObject::connect(&window.gifRecorder(), &GifRecorder::fileWritten,
                     [&written](const QString& path, bool ok) { written = ok ? path : QString(); });
    // Up to the fourth trick, then on to the end of the deal.
    playToFourthTrick(window, context);
    const GameSession& s = context.session;
    bool ok = true;
    for (int i = 0; i < 400 && s.Turn != TurnState::DealOver && s.Turn != TurnState::GameOver; ++i)
        step(window, s);
    // The plate shows from the end of the deal until the file is written.
    QElapsedTimer clock;
    clock.start();
    while (window.gifRecorder().recording() && clock.elapsed() < 8000)
        QApplication::processEvents(QEventLoop::AllEvents, 5);
    ok &= saveWidget(window, folder + QStringLiteral("/gif-plate.png"));
    window.gifRecorder().waitForFiles();
    if (written.isEmpty()) {
        std::printf("no recording was written\n");
        return false;
    }

    QImageReader reader(written);
    const int frames = reader.imageCount();
    QImage first = reader.read(), last = first;
    while (reader.canRead()) {
        const QImage next = reader.read();
        if (next.isNull())
            break;
        last = next;
    }
    std::printf("%s: %d frames, %lld bytes\n", qPrintable(QFileInfo(written).fileName()), frames,
                QFileInfo(written).size());
    ok &= first.save(folder + QStringLiteral("/gif-first.png"));
    ok &= last.save(folder + QStringLiteral("/gif-last.png"));
    std::printf("wrote %s/gif-first.png and gif-last.png\n", qPrintable(folder));
    window.confirm = [](const QString&) { return true; };
    window.close();
    return ok;
}

} // namespace varko
