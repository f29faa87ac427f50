// Waited-for sounds pace the game through the presentation queue of the real window: the queue
// holds for the sound's length while the window goes on painting, and a switched-off sound
// holds nothing.

#include "appcontext.h"
#include "gamecontroller.h"
#include "soundeffects.h"
#include "tform1.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QTimer>

#include <gtest/gtest.h>

using namespace varko;

namespace {

class PaintCounter : public QObject {
  public:
    int paints = 0;

  protected:
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::Paint)
            ++paints;
        return false;
    }
};

class SoundPacing : public ::testing::Test {
  protected:
    void SetUp() override {
        context.words = WordTable::builtIn();
        window = std::make_unique<TForm1>(context);
        window->show();
        window->installEventFilter(&counter);
    }

    // Plays the sounds as the engine would and returns how long the queue held the next input.
    qint64 heldFor(std::initializer_list<const char*> sounds) {
        PresentationQueue& queue = window->controller().queue();
        QTimer repaint;
        QObject::connect(&repaint, &QTimer::timeout, window.get(), [this] { window->update(); });
        repaint.start(20);
        QElapsedTimer clock;
        clock.start();
        for (const char* name : sounds)
            window->controller().port().playSound(name, true);
        qint64 held = -1;
        queue.whenIdle([&] { held = clock.elapsed(); });
        while (held < 0 && clock.elapsed() < 5000)
            QApplication::processEvents(QEventLoop::AllEvents, 5);
        return held;
    }

    AppContext context;
    PaintCounter counter;
    std::unique_ptr<TForm1> window;
};

} // namespace

TEST_F(SoundPacing, AWaitedSoundHoldsTheQueueForItsLengthWhileTheWindowPaints) {
    context.options.soundOn = true;
    const int length = SoundEffects::lengthMs("WTasoKo");
    const qint64 held = heldFor({"WTasoKo"});
    EXPECT_GE(held, length);
    EXPECT_LT(held, length + 400) << "held longer than the sound";
    EXPECT_GE(counter.paints, length / 20 / 3) << "the window stopped painting while waiting";
}

TEST_F(SoundPacing, TwoCardSoundsInARowEachWaitForTheirEnd) {
    context.options.soundOn = true;
    EXPECT_GE(heldFor({"WHodsDo", "WHodsDo"}), 2 * SoundEffects::lengthMs("WHodsDo"));
}

TEST_F(SoundPacing, ASwitchedOffSoundHoldsNothing) {
    context.options.soundOn = false;
    EXPECT_LT(heldFor({"WTasoKo", "WKoGutX"}), 100);
}
