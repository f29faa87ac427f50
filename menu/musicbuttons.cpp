/*
 * Shows the music player's buttons in one row and turns clicks on them into player calls. A left
 * press marks the button under the cursor, which is then painted one pixel lower and to the right.
 * The release acts only on that same button and clears the mark in every case. Each change the
 * player reports repaints the row, so the play picture and the volume number follow the player.
 */
#include "musicbuttons.h"

#include "cardpicturestore.h"
#include "musicplayer.h"

#include <QHelpEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QToolTip>

namespace varko {

MusicButtons::MusicButtons(MusicPlayer& player, CardPictureStore& pictures, QWidget* parent)
    : QWidget(parent), m_player(player), m_pictures(pictures) {
    setObjectName(QStringLiteral("MusicButtons"));
    // Three buttons of 60 side by side make the widget 180 x 60.
    setFixedSize(Count * kButton, kButton);
    // qOverload picks the argument-less update(), since QWidget::update is overloaded.
    connect(&player, &MusicPlayer::changed, this, qOverload<>(&QWidget::update));
}

QString MusicButtons::pictureName(Button b) const {
    switch (b) {
    case Play:
        return m_player.playing() ? QStringLiteral("MP_Pause") : QStringLiteral("MP_Play");
    case Next:
        return QStringLiteral("MP_Next");
    default:
        return QStringLiteral("MP_Volume");
    }
}

int MusicButtons::buttonAt(QPoint pos) const {
    for (int b = 0; b < Count; ++b)
        if (buttonRect(Button(b)).contains(pos))
            return b;
    // -1 means outside every button, the same value m_pressed uses for no press.
    return -1;
}

void MusicButtons::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    for (int b = 0; b < Count; ++b) {
        QRect r = buttonRect(Button(b));
        if (b == m_pressed)
            r.translate(1, 1);
        const QImage& picture = m_pictures.Decorations().picture(pictureName(Button(b)));
        // A missing picture leaves the cell empty, but the volume number is still drawn over it.
        if (!picture.isNull())
            p.drawImage(r, picture);
        if (b == Volume) {
            p.setFont(m_pictures.Fonts().font(FontRole::Decor, 14, true));
            p.setPen(Qt::yellow);
            p.drawText(r, Qt::AlignCenter, QString::number(m_player.volume()));
        }
    }
}

void MusicButtons::mousePressEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton)
        return;
    // A press outside the buttons stores -1, so the release that follows does nothing.
    m_pressed = buttonAt(event->position().toPoint());
    update();
}

void MusicButtons::mouseReleaseEvent(QMouseEvent* event) {
    const int pressed = m_pressed;
    m_pressed = -1;
    update();
    const QPoint pos = event->position().toPoint();
    // A release on another button, with another mouse button, or after a press outside the buttons
    // only removes the pressed look.
    if (pressed < 0 || event->button() != Qt::LeftButton || buttonAt(pos) != pressed)
        return;
    switch (pressed) {
    case Play:
        m_player.playPause();
        break;
    case Next:
        m_player.next();
        break;
    default:
        // The player gets the click's offset inside the volume button, from 0 to 59: a release at
        // x 150 gives 150 - 120 = 30.
        m_player.volumeClick(pos.x() - buttonRect(Volume).left());
    }
}

bool MusicButtons::event(QEvent* event) {
    if (event->type() == QEvent::ToolTip) {
        auto* help = static_cast<QHelpEvent*>(event);
        if (buttonAt(help->pos()) == Play)
            QToolTip::showText(help->globalPos(), m_player.hint(), this);
        else
            QToolTip::hideText();
        // The tooltip event is consumed here, so only the play button shows the player's hint.
        return true;
    }
    return QWidget::event(event);
}

} // namespace varko
