/*
 * Implements the balloon window. showAt stores the title and lines, works out the height from font
 * metrics, places the window so the arrow tip lands on the point, and starts a single-shot hide
 * timer. paintEvent lays out the icon, the title and the wrapped lines with the same constants and
 * wrappedHeight that showAt used, so the two must change together. The window is a frameless tool
 * tip that is never activated and lets mouse events pass through.
 */
#include "balloonhint.h"

#include "fontroles.h"
#include "wordmessagebox.h"

#include <QGuiApplication>
#include <QPainter>
#include <QPainterPath>
#include <QScreen>
#include <QStyle>
#include <QTimer>

namespace varko {

namespace {

constexpr int kPad = 8;
constexpr int kArrowHeight = 14;
constexpr int kArrowInset = 24; // from the balloon's side to the arrow's tip
constexpr int kArrowBase = 16;
constexpr int kIconSize = 16;
constexpr int kTitleGap = 4;
const QColor kBorder(255, 0, 0);
const QColor kTitle(255, 0, 0);
const QColor kText(128, 0, 0);
const QColor kBackground(255, 255, 225);

// Text wraps at the preferred width minus both paddings: 300 - 16 = 284.
constexpr int kTextWidth = BalloonHint::kPreferredWidth - 2 * kPad;

QFont bold(QFont font) {
    font.setBold(true);
    return font;
}

int wrappedHeight(const QFont& font, const QString& line) {
    return QFontMetrics(font)
        .boundingRect(QRect(0, 0, kTextWidth, 10000), Qt::TextWordWrap, line)
        .height();
}

} // namespace

QFont BalloonFont(const FontRoles& fonts) {
    return fonts.font(FontRole::Decor, fonts.FontSize(12, FontRole::Decor));
}

BalloonHint::BalloonHint(const QFont& font, QWidget* parent)
    : QWidget(parent, Qt::ToolTip | Qt::FramelessWindowHint), m_font(font),
      m_hideTimer(new QTimer(this)) {
    setObjectName(QStringLiteral("BalloonHint"));
    setAttribute(Qt::WA_TranslucentBackground);
    setAttribute(Qt::WA_ShowWithoutActivating);
    setAttribute(Qt::WA_TransparentForMouseEvents);
    m_hideTimer->setSingleShot(true);
    connect(m_hideTimer, &QTimer::timeout, this, &QWidget::hide);
}

void BalloonHint::showAt(const QPoint& tip, const QString& title, const QString& text, int showMs) {
    m_title = title;
    // Splitting at each LF gives one entry per line; empty parts are kept.
    m_lines = DisplayedLines(text).split(u'\n');

    // Top padding, then a title row as tall as the icon or the bold font, whichever is taller,
    // then the gap. For example, a 16-pixel icon with 8 + 16 + 4 = 28, two 14-pixel lines and then
    // 8 + 14 makes 78.
    int height = kPad + std::max(kIconSize, QFontMetrics(bold(m_font)).height()) + kTitleGap;
    for (const QString& line : m_lines)
        height += wrappedHeight(m_font, line);
    height += kPad + kArrowHeight;
    resize(kPreferredWidth, height);

    // Growing to the left of the spot, unless that leaves the screen.
    QPoint topLeft(tip.x() - (kPreferredWidth - kArrowInset), tip.y() - height);
    // By default the balloon's right side lies 24 pixels right of the tip, so its left edge is at
    // tip.x - 276. Only the left edge is checked: if it falls off the screen's available area, the
    // balloon flips so that its left side lies 24 pixels left of the tip. With no screen under the
    // tip, the default placement is kept.
    m_arrowRight = true;
    if (const QScreen* screen = QGuiApplication::screenAt(tip)) {
        if (topLeft.x() < screen->availableGeometry().left()) {
            topLeft.setX(tip.x() - kArrowInset);
            m_arrowRight = false;
        }
    }
    move(topLeft);
    show();
    raise();
    update();
    // Starting a running timer restarts it, so a balloon shown again stays for its full showMs.
    m_hideTimer->start(showMs);
}

// The body leaves the bottom kArrowHeight pixels to the arrow.
QRect BalloonHint::bodyRect() const {
    return QRect(0, 0, width(), height() - kArrowHeight);
}

void BalloonHint::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing);
    // The half-pixel inset puts the 1-pixel pen on pixel centres.
    const QRectF body = QRectF(bodyRect()).adjusted(0.5, 0.5, -0.5, -0.5);
    QPainterPath outline;
    outline.addRoundedRect(body, 7, 7);
    // The tip sits 24 pixels in from the chosen side, and the arrow's base reaches 16 pixels
    // toward the middle.
    const qreal tipX = m_arrowRight ? width() - kArrowInset : kArrowInset;
    const qreal baseX = m_arrowRight ? tipX - kArrowBase : tipX + kArrowBase;
    QPainterPath arrow;
    // The arrow starts one pixel inside the body, so the two shapes overlap and unite into a
    // single outline with no border line between them.
    arrow.moveTo(baseX, body.bottom() - 1);
    arrow.lineTo(tipX, height() - 0.5);
    arrow.lineTo(tipX, body.bottom() - 1);
    arrow.closeSubpath();
    p.setPen(QPen(kBorder, 1));
    p.setBrush(kBackground);
    p.drawPath(outline.united(arrow));

    const QPixmap icon =
        style()->standardIcon(QStyle::SP_MessageBoxInformation).pixmap(kIconSize, kIconSize);
    const QFont titleFont = bold(m_font);
    const int titleHeight = std::max(kIconSize, QFontMetrics(titleFont).height());
    // Centres the icon vertically in the title row.
    p.drawPixmap(kPad, kPad + (titleHeight - kIconSize) / 2, icon);
    p.setFont(titleFont);
    p.setPen(kTitle);
    const int titleLeft = kPad + kIconSize + 6;
    p.drawText(QRect(titleLeft, kPad, width() - titleLeft - kPad, titleHeight),
               Qt::AlignLeft | Qt::AlignVCenter, m_title);

    p.setFont(m_font);
    p.setPen(kText);
    // The lines start below the title and gap, and each one uses the height showAt counted for it.
    int y = kPad + titleHeight + kTitleGap;
    for (const QString& line : m_lines) {
        const int h = wrappedHeight(m_font, line);
        p.drawText(QRect(kPad, y, kTextWidth, h), Qt::AlignLeft | Qt::TextWordWrap, line);
        y += h;
    }
}

} // namespace varko
