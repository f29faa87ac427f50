/*
 * Play creates a ClickEffect on the heap, centres its 100 × 100 window on the point and starts a
 * 12 ms timer. Each tick moves on a frame and repaints. The tick that reaches frame 30 stops the
 * timer and closes the window, and WA_DeleteOnClose then deletes it, about 360 ms after the start.
 */
#include "clickeffect.h"

#include <QPainter>
#include <QTimer>

namespace varko {

ClickEffect::ClickEffect(const QImage& strip)
    : QWidget(nullptr, Qt::ToolTip | Qt::FramelessWindowHint), m_strip(strip),
      m_timer(new QTimer(this)) {
    setAttribute(Qt::WA_TranslucentBackground);
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setAttribute(Qt::WA_DeleteOnClose);
    setFixedSize(kSize, kSize);
    connect(m_timer, &QTimer::timeout, this, [this] {
        if (++m_frame >= kFrames) {
            m_timer->stop();
            close();
            return;
        }
        update();
    });
}

void ClickEffect::Play(const QImage& strip, QPoint centre) {
    // A null strip creates no window.
    if (strip.isNull())
        return;
    auto* effect = new ClickEffect(strip);
    effect->move(centre - QPoint(kSize / 2, kSize / 2));
    effect->m_timer->start(kFrameMs);
    effect->show();
}

void ClickEffect::paintEvent(QPaintEvent*) {
    QPainter p(this);
    // Clears the whole window to transparent before each frame is drawn.
    p.setCompositionMode(QPainter::CompositionMode_Source);
    p.fillRect(rect(), Qt::transparent);
    p.setCompositionMode(QPainter::CompositionMode_SourceOver);
    // Frame n comes from strip columns n × 100 to n × 100 + 99.
    p.drawImage(QPoint(0, 0), m_strip, QRect(m_frame * kSize, 0, kSize, kSize));
}

} // namespace varko
