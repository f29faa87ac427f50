#include "introscreen.h"

#include "pictureops.h"
#include "version.h"

#include <QPainter>
#include <QWindow>

namespace varko {

namespace {

QString IntroPictureName(bool wide) {
    return wide ? QStringLiteral(":/res/IntroB") : QStringLiteral(":/res/Intro");
}

// The picture StartReading began to read, and its name.
struct EarlyPicture {
    QString name;
    std::shared_future<QImage> picture;
};
EarlyPicture& Early() {
    static EarlyPicture early;
    return early;
}

QImage IntroPicture(QSize size, qreal ratio) {
    const QString name = IntroPictureName(size.width() * ratio > 760);
    const EarlyPicture& early = Early();
    // A copy of its own, as every thread that waits for the picture must have.
    const std::shared_future<QImage> read =
        early.name == name ? early.picture : std::shared_future<QImage>();
    const QImage intro = read.valid() ? read.get() : QImage(name);
    return intro.isNull() ? QImage() : ForDevice(intro, size, ratio);
}

} // namespace

void IntroScreen::StartReading(bool wide) {
    EarlyPicture& early = Early();
    early.name = IntroPictureName(wide);
    early.picture = std::async(std::launch::async, [name = early.name] { return QImage(name); });
}

IntroScreen::IntroScreen(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("IntroScreen"));
}

void IntroScreen::setScale(const TableScale& scale) {
    m_scale = scale;
    setGeometry(QRect(QPoint(0, 0), scale.table));
    prepare(scale.table, devicePixelRatioF());
}

void IntroScreen::prepare(QSize size, qreal ratio) {
    if (m_preparing.picture.valid() && m_preparing.size == size && m_preparing.ratio == ratio)
        return;
    if (m_picture.deviceIndependentSize() == QSizeF(size) && m_picture.devicePixelRatio() == ratio)
        return;
    m_preparing.size = size;
    m_preparing.ratio = ratio;
    m_preparing.picture = std::async(std::launch::async, IntroPicture, size, ratio);
}

void IntroScreen::tick() {
    ++m_frame;
    update();
}

void IntroScreen::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    const qreal ratio = devicePixelRatioF();
    if (m_picture.deviceIndependentSize() != QSizeF(size()) ||
        m_picture.devicePixelRatio() != ratio) {
        // The window may have come on a screen of another density than the one prepared for.
        if (m_preparing.picture.valid() && m_preparing.size == size() && m_preparing.ratio == ratio)
            m_picture = m_preparing.picture.get();
        else
            m_picture = IntroPicture(size(), ratio);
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
    // Only a frame painted into a window on the screen has been seen; a window can be painted
    // before it is exposed.
    const QWindow* shownOn = window()->windowHandle();
    if (!m_shown && shownOn && shownOn->isExposed()) {
        m_shown = true;
        emit shown();
    }
}

} // namespace varko
