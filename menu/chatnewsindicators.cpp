/*
 * Draws two signs, news and chat, either as small sirens shown only while pending or as a
 * fixed-size shelf holding both signs. place chooses the mode from the scale, setPending records
 * what is new, and tick drives the flashing. The mouse handlers highlight the hovered sign, show a
 * balloon hint over it and emit clicked. signRect is the single source of sign geometry for
 * painting, hit-testing and hint placement.
 */
#include "chatnewsindicators.h"

#include "balloonhint.h"
#include "cardpicturestore.h"
#include "options.h"
#include "programcursors.h"
#include "wordtable.h"

#include <QMouseEvent>
#include <QPainter>

namespace varko {

namespace {

// The shelf keeps this size at every scale; only the sirens scale.
constexpr QSize kShelfSize(220, 125);
constexpr int kSignSize = 72;
constexpr int kSirenBase = 32;
// At 20 ms per tick, 25 ticks make the half second.
constexpr int kFlashTicks = 25; // on and off every half second

} // namespace

ChatNewsIndicators::ChatNewsIndicators(const Options& options, const WordTable& words,
                                       const CardPictureStore& pictures, QWidget* parent)
    : QWidget(parent), m_options(options), m_words(words), m_pictures(pictures) {
    setObjectName(QStringLiteral("ChatNewsIndicators"));
    setMouseTracking(true);
    hide();
}

void ChatNewsIndicators::place(double scale, QPoint sirensAt, QPoint shelfAt) {
    // From kShelfScale upward the shelf is used. For example, scale 1.0 gives 32 px sirens in a
    // strip 68 x 32.
    m_shelf = scale >= kShelfScale;
    m_siren = qRound(kSirenBase * scale);
    if (m_shelf)
        setGeometry(QRect(shelfAt, kShelfSize));
    else
        setGeometry(sirensAt.x(), sirensAt.y(), 2 * m_siren + 4, m_siren);
    showOrHide();
}

void ChatNewsIndicators::setPending(bool news, bool chat) {
    m_pending[News] = news;
    m_pending[Chat] = chat;
    showOrHide();
}

void ChatNewsIndicators::showOrHide() {
    // The shelf stays visible with nothing pending; the sirens only while something is.
    setVisible(m_shelf || m_pending[News] || m_pending[Chat]);
    update();
}

QRect ChatNewsIndicators::signRect(Kind kind) const {
    if (m_shelf)
        return QRect(kind == News ? 30 : 118, 0, kSignSize, kSignSize);
    if (!m_pending[kind])
        return {};
    // In the siren strip news sits at x 0 and chat after a 4 px gap. A siren with nothing pending
    // gets an empty rectangle, so it is neither drawn nor clickable.
    return QRect(kind == News ? 0 : m_siren + 4, 0, m_siren, m_siren);
}

QString ChatNewsIndicators::pictureName(Kind kind) const {
    if (m_shelf)
        return kind == News ? QStringLiteral("GNews072") : QStringLiteral("GChat072");
    return kind == News ? QStringLiteral("GSirenaB") : QStringLiteral("GSirenaR");
}

void ChatNewsIndicators::tick() {
    // With nothing pending the signs are reset to lit, so the next pending sign starts out
    // visible.
    if (!m_pending[News] && !m_pending[Chat]) {
        m_lit = true;
        return;
    }
    if (++m_ticks % kFlashTicks == 0) {
        m_lit = !m_lit;
        update();
    }
}

void ChatNewsIndicators::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    if (m_shelf) {
        // The shelf picture sits at y 71, below the 72 px signs drawn over the top of the widget.
        const QImage& shelf = m_pictures.Decorations().picture(QStringLiteral("GPolkaNw"));
        if (!shelf.isNull())
            p.drawImage(QPoint(0, 71), shelf);
    }
    for (const Kind kind : {News, Chat}) {
        const QRect r = signRect(kind);
        if (r.isEmpty())
            continue;
        const QImage& picture = m_pictures.Decorations().picture(pictureName(kind));
        // A pending sign flashes; on the shelf a sign with nothing new stands dimmed.
        if (m_pending[kind] && !m_lit)
            p.setOpacity(m_shelf ? 0.55 : 0.25);
        else if (!m_pending[kind])
            p.setOpacity(0.7);
        if (!picture.isNull())
            p.drawImage(r, picture);
        // The opacity is reset so the hover frame and the next sign are drawn opaque.
        p.setOpacity(1);
        if (kind == m_hovered) {
            p.setPen(QPen(QColor(255, 255, 0, 200), 2));
            p.drawRoundedRect(QRectF(r).adjusted(1, 1, -1, -1), 6, 6);
        }
    }
}

int ChatNewsIndicators::kindAt(QPoint pos) const {
    for (const Kind kind : {News, Chat})
        if (signRect(kind).contains(pos))
            return kind;
    return -1;
}

void ChatNewsIndicators::mousePressEvent(QMouseEvent* event) {
    const int kind = kindAt(event->position().toPoint());
    // Other buttons, and clicks off every sign, go to QWidget's default handling.
    if (event->button() != Qt::LeftButton || kind < 0) {
        QWidget::mousePressEvent(event);
        return;
    }
    // The hint is hidden before emitting, so it does not linger after the click.
    if (m_hint)
        m_hint->hide();
    emit clicked(Kind(kind));
}

void ChatNewsIndicators::mouseMoveEvent(QMouseEvent* event) {
    const int kind = kindAt(event->position().toPoint());
    // Only a change of hovered sign repaints, swaps the cursor and moves the hint.
    if (kind == m_hovered)
        return;
    m_hovered = kind;
    update();
    setCursor(kind >= 0 ? HandCursor(m_options.ownCursors) : ArrowCursor(m_options.ownCursors));
    if (kind < 0) {
        if (m_hint)
            m_hint->hide();
        return;
    }
    // The hint is created once, on the first hover, as a child of this widget.
    if (!m_hint)
        m_hint = new BalloonHint(BalloonFont(m_pictures.Fonts()), this);
    const QRect r = signRect(Kind(kind));
    // The hint points at the top centre of the sign, in screen coordinates.
    m_hint->showAt(mapToGlobal(QPoint(r.center().x(), r.top())),
                   m_words.Word(kind == News ? "QelNewsHint" : "QelChatHint"), QString());
}

void ChatNewsIndicators::leaveEvent(QEvent* event) {
    m_hovered = -1;
    update();
    if (m_hint)
        m_hint->hide();
    QWidget::leaveEvent(event);
}

} // namespace varko
