/*
 * Draws the radio set on its shelf with a state picture over it, and while the cursor is over it
 * shows a balloon hint with the radio's current state. The radio's change and check signals
 * repaint it and, when the hint is open, rebuild the hint's text. Clicks only emit signals, so
 * switching the radio and opening its window are left to whoever listens.
 */
#include "radioicon.h"

#include "balloonhint.h"
#include "cardpicturestore.h"
#include "options.h"
#include "programcursors.h"
#include "radio.h"
#include "wordtable.h"

#include <QMouseEvent>
#include <QPainter>

namespace varko {

RadioIcon::RadioIcon(Radio& radio, const Options& options, const WordTable& words,
                     CardPictureStore& pictures, QWidget* parent)
    : QWidget(parent), m_radio(radio), m_options(options), m_words(words), m_pictures(pictures) {
    setObjectName(QStringLiteral("ImRadio"));
    setFixedSize(kSize);
    setMouseTracking(true);
    // A right click opens the radio's own window; the menu screen's popup must not follow it.
    setContextMenuPolicy(Qt::PreventContextMenu);
    connect(&radio, &Radio::changed, this, &RadioIcon::radioChanged);
    connect(&radio, &Radio::checked, this, &RadioIcon::radioChanged);
    refresh();
}

QString RadioIcon::statePictureName() const {
    if (!m_radio.RadioAvailable())
        return QStringLiteral("GRadioB");
    if (m_radio.switchedFromWindow())
        return m_radio.on() ? QStringLiteral("RRADIO_MAING") : QStringLiteral("RRADIO_MAINR");
    return m_radio.on() ? QStringLiteral("GRadioG") : QStringLiteral("GRadioR");
}

void RadioIcon::refresh() {
    m_radio.forgetWindowSwitch();
    // The hand cursor is set again because the option for the program's own cursors may have
    // changed.
    setCursor(HandCursor(m_options.ownCursors));
    update();
}

void RadioIcon::radioChanged() {
    update();
    // Calling enterEvent again shows the hint in the same place with the radio's new hint text.
    if (m_hint && m_hint->isVisible())
        enterEvent(nullptr);
}

void RadioIcon::paintEvent(QPaintEvent*) {
    // The menu's backdrop shows through around the pictures.
    QPainter p(this);
    const auto draw = [&](QPoint at, const QString& name) {
        const QImage& picture = m_pictures.Decorations().picture(name);
        if (!picture.isNull())
            p.drawImage(at, picture);
    };
    draw(QPoint(0, 71), QStringLiteral("GPolkaNw"));
    draw(QPoint(37, 6), QStringLiteral("GRadioA"));
    const QString state = statePictureName();
    // Pictures of the radio window come from the radio itself, not from the decorations store.
    if (state.startsWith(QLatin1String("RRADIO_")))
        p.drawImage(QPoint(37, 6), m_radio.picture(state));
    else
        draw(QPoint(37, 6), state);
}

void RadioIcon::mousePressEvent(QMouseEvent* event) {
    if (m_hint)
        m_hint->hide();
    // Any press hides the hint first; a button other than left or right does nothing else.
    if (event->button() == Qt::LeftButton)
        emit toggleRequested();
    else if (event->button() == Qt::RightButton)
        emit openRequested();
}

void RadioIcon::enterEvent(QEnterEvent*) {
    // The hint is created on the first entry, parented to this widget, and reused on every later
    // entry.
    if (!m_hint)
        m_hint = new BalloonHint(BalloonFont(m_pictures.Fonts()), this);
    // The hint is anchored at the top centre of the widget, 110 px across for its 220 px width.
    m_hint->showAt(mapToGlobal(QPoint(width() / 2, 6)), m_words.Word("QelInternetRadio"),
                   m_radio.hint(m_words));
}

void RadioIcon::leaveEvent(QEvent* event) {
    if (m_hint)
        m_hint->hide();
    QWidget::leaveEvent(event);
}

} // namespace varko
