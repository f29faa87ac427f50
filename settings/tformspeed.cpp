/*
 * The speed window ties a slider from 1 to 6 to the caller's flight speed. Each move writes the
 * speed back through the reference at once, sets the animation timer's interval and passes the
 * same pace to the window look's icon animation. The timer steps a frame counter through 24 frames
 * and repaints only the card lane, where paintEvent draws a card back at a position proportional
 * to the frame.
 */
#include "tformspeed.h"

#include "cardpicturestore.h"
#include "tqelcardsbutton.h"
#include "windowlook.h"
#include "wordtable.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QSlider>
#include <QTimer>
#include <QVBoxLayout>

namespace varko {

namespace {
// The number of frames in one crossing. The counter wraps from 23 back to 0, so the card jumps
// back to the lane's left edge and crosses again.
constexpr int kFrames = 24;
// The lane before lane() moves it down by the design's heading band. Its height also sets the
// empty room left above the slider.
constexpr QRect kCardLane(20, 50, 300, 70);
} // namespace

int TFormSpeed::AnimationInterval(int speed) {
    static constexpr int intervals[] = {110, 95, 80, 65, 40, 25};
    // Out-of-range speeds are clamped first, so 0 gives 110 ms and 9 gives 25 ms. Speed 3 gives 80
    // ms a frame, so a 24-frame crossing takes about 1.9 s.
    return intervals[qBound(1, speed, 6) - 1];
}

TFormSpeed::TFormSpeed(int& flightSpeed, const WordTable& words, const CardPictureStore& pictures,
                       QWidget* parent)
    : QDialog(parent), m_speed(flightSpeed), m_pictures(pictures),
      m_track(new QSlider(Qt::Horizontal, this)), m_animation(new QTimer(this)) {
    setObjectName(QStringLiteral("TFormSpeed"));
    setWindowTitle(words.Word("ChoiceOfSpeed"));
    setFixedSize(340, 280);
    m_track->setRange(1, 6);
    m_track->setPageStep(1);
    m_track->setTickPosition(QSlider::TicksBelow);
    m_track->setTickInterval(1);
    // This is set before the valueChanged connection below. A clamped start (say 9 shown as 6)
    // therefore does not write back into the caller's speed until the slider moves.
    m_track->setValue(qBound(1, flightSpeed, 6));

    auto* labels = new QHBoxLayout;
    for (int i = 1; i <= 6; ++i) {
        auto* label = new QLabel(QString::number(i), this);
        label->setAlignment(Qt::AlignCenter);
        labels->addWidget(label);
    }
    auto* ok = new TQelCardsButton(words.Word("Ok"), this);
    ok->setTextColour(Qt::white);
    ok->setDefault(true);
    ok->setFixedSize(100, 30);
    auto* layout = new QVBoxLayout(this);
    auto* prompt = new QLabel(words.Word("SelectAFlightSpeedOfCards"), this);
    prompt->setBuddy(m_track);
    layout->addWidget(prompt);
    // This leaves empty room where paintEvent draws the card; no widget sits in the lane.
    layout->addSpacing(kCardLane.height() + 20);
    layout->addWidget(m_track);
    layout->addLayout(labels);
    layout->addWidget(ok, 0, Qt::AlignHCenter);

    connect(ok, &QPushButton::clicked, this, &QDialog::accept);
    connect(m_track, &QSlider::valueChanged, this, [this](int speed) {
        // This writes straight into the referenced speed, so the caller sees each change even when
        // the window closes without Ok.
        m_speed = speed;
        m_animation->setInterval(AnimationInterval(speed));
        followSpeed();
    });
    connect(m_animation, &QTimer::timeout, this, [this] {
        m_frame = (m_frame + 1) % kFrames;
        // Only the lane is repainted, because nothing else in the window depends on m_frame.
        update(lane());
    });
    m_animation->start(AnimationInterval(m_track->value()));
}

int TFormSpeed::animationInterval() const {
    return m_animation->interval();
}

void TFormSpeed::followSpeed() {
    // The dress's icon animation runs at the pace of the speed shown.
    if (auto* look = findChild<WindowLook*>(QString(), Qt::FindDirectChildrenOnly))
        look->setIconInterval(AnimationInterval(m_track->value()));
}

void TFormSpeed::showEvent(QShowEvent* event) {
    // This is repeated on each show, so a look attached after construction also takes the current
    // pace.
    followSpeed();
    QDialog::showEvent(event);
}

void TFormSpeed::paintEvent(QPaintEvent* event) {
    QDialog::paintEvent(event);
    QPainter p(this);
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    // A card back crossing the lane, one step a frame.
    const QImage& card = m_pictures.CellPicture(kBackCode);
    // With no card-back picture the lane stays empty.
    if (card.isNull())
        return;
    const QRect lane = this->lane();
    const QSize size = card.size().scaled(lane.size(), Qt::KeepAspectRatio);
    const int travel = lane.width() - size.width();
    // travel is the width the scaled card leaves free. With a 300-wide lane and a card scaled to
    // 50 wide, travel is 250: frame 0 draws at the left edge, frame 23 at left + 250.
    const int x = lane.left() + travel * m_frame / (kFrames - 1);
    p.drawImage(QRect(QPoint(x, lane.top()), size), card);
}

QRect TFormSpeed::lane() const {
    // Below the heading band of the window's design.
    return kCardLane.translated(0, WindowLook::BandHeightOf(*this));
}

} // namespace varko
