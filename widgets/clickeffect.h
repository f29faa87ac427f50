#pragma once
// The "salute" click effect: a strip of 100 x 100 frames played once, centred on a point of the
// screen, in a see-through window of its own so that no window edge cuts it.

#include <QImage>
#include <QWidget>

class QTimer;

namespace varko {

class ClickEffect : public QWidget {
  public:
    static constexpr int kFrames = 30;
    static constexpr int kSize = 100;
    static constexpr int kFrameMs = 12;

    // Shows itself and closes (and deletes) itself after the last frame.
    static void Play(const QImage& strip, QPoint centre);

  protected:
    void paintEvent(QPaintEvent* event) override;

  private:
    explicit ClickEffect(const QImage& strip);

    QImage m_strip;
    QTimer* m_timer;
    int m_frame = 0;
};

} // namespace varko
