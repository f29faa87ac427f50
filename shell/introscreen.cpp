#include "introscreen.h"

#include "pictureops.h"
#include "version.h"

#include <QPainter>

namespace varko {

IntroScreen::IntroScreen(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("IntroScreen"));
}

void IntroScreen::setScale(const TableScale& scale) {
    m_scale = scale;
    setGeometry(QRect(QPoint(0, 0), scale.table));
}

void IntroScreen::tick() {
    ++m_frame;
    update();
}

void IntroScreen::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    const qreal ratio = devicePixelRatioF();
    const bool large = width() * ratio > 760;
    if (m_picture.deviceIndependentSize() != QSizeF(size()) || m_picture.devicePixelRatio() != ratio) {
        const QImage intro(large ? QStringLiteral(":/res/IntroB") : QStringLiteral(":/res/Intro"));
        m_picture = intro.isNull() ? QImage() : ForDevice(intro, size(), ratio);
    }
    if (m_picture.isNull())
        p.fillRect(rect(), QColor(0, 90, 40));
    else
        p.drawImage(0, 0, m_picture);
    // A soft gleam passes over the picture every three seconds.
    const double phase = (m_frame % 150) / 150.0;
    const double x = -0.5 * width() + phase * 2.0 * width();
    QLinearGradient gleam(x, 0, x + width() * 0.25, height() * 0.25);
    gleam.setColorAt(0, QColor(255, 255, 255, 0));
    gleam.setColorAt(0.5, QColor(255, 245, 210, 46));
    gleam.setColorAt(1, QColor(255, 255, 255, 0));
    p.fillRect(rect(), gleam);
    p.setPen(QColor(255, 240, 200));
    QFont f(QStringLiteral("DejaVu Sans"));
    f.setPixelSize(m_scale.len(14));
    p.setFont(f);
    p.drawText(rect().adjusted(0, 0, -m_scale.len(12), -m_scale.len(8)),
               Qt::AlignRight | Qt::AlignBottom, QString::fromLatin1(kVersion));
}

} // namespace varko
