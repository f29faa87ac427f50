/*
 * Paints the program's push button itself: a left end, a right end and a middle, taken from
 * resource pictures that piece() recolours and caches for the current height and disabled state.
 * Setters that change colour style, lightness, height or the nata look clear that cache through
 * forgetPictures; the simpler setters only repaint. The caption colour follows the hover flag kept
 * by enterEvent and leaveEvent, and the caption font shrinks when the text is too wide.
 */
#include "tqelcardsbutton.h"

#include "buttongradients.h"
#include "rounding.h"

#include <QEnterEvent>
#include <QPainter>
#include <QStyleOptionButton>

namespace varko {

TQelCardsButton::TQelCardsButton(QWidget* parent) : QPushButton(parent) {
    // The default size matches the default D30 height; WA_Hover makes entering and leaving the
    // button produce repaints.
    resize(100, 30);
    setAttribute(Qt::WA_Hover);
    // Enter presses a focused button in any window, not only in dialogs.
    setAutoDefault(true);
}

TQelCardsButton::TQelCardsButton(const QString& text, QWidget* parent) : TQelCardsButton(parent) {
    setText(text);
}

void TQelCardsButton::forgetPictures() {
    // -1 never equals a real height, so the next piece() call reloads all three pictures.
    m_piecesHeight = -1;
    update();
}

void TQelCardsButton::setColorSB(TColorSB style) {
    m_colorSB = style;
    forgetPictures();
}

void TQelCardsButton::setKLightSB(int percent) {
    // Clamped to 0..100, so 150 is stored as 100 and -5 as 0.
    m_kLightSB = qBound(0, percent, 100);
    forgetPictures();
}

void TQelCardsButton::setNata(bool on) {
    m_nata = on;
    forgetPictures();
}

void TQelCardsButton::setHeightSB(THeightSB height) {
    m_heightSB = height;
    // D30 gives 30, D45 gives 45 and any other value 60.
    setFixedHeight(height == THeightSB::D30 ? 30 : height == THeightSB::D45 ? 45 : 60);
    forgetPictures();
}

bool TQelCardsButton::drawnDisabled() const {
    return !isEnabled() && m_grayDis;
}

const QImage& TQelCardsButton::piece(char which) const {
    const int h = height();
    // The cache is keyed on the height and the drawn-disabled state, so a resize or an enable
    // change reloads without any setter being called.
    if (m_piecesHeight != h || m_piecesDisabled != drawnDisabled()) {
        const char names[3] = {'L', 'R', '2'};
        for (int i = 0; i < 3; ++i) {
            const QImage art(QStringLiteral(":/res/") + ButtonPictureName(h, names[i], m_nata));
            m_pieces[i] = Recolour(art, m_colorSB, m_kLightSB, m_nata);
            if (drawnDisabled())
                m_pieces[i] = Disabled(m_pieces[i]);
        }
        m_piecesHeight = h;
        m_piecesDisabled = drawnDisabled();
    }
    // Any letter other than 'L' or 'R' gives the middle picture.
    return m_pieces[which == 'L' ? 0 : which == 'R' ? 1 : 2];
}

QColor TQelCardsButton::currentTextColour() const {
    if (drawnDisabled())
        return QColor(0xC0, 0xC0, 0xC0);
    if (m_lightFont && m_mouseInPos)
        return m_colorMouse;
    return m_textColour;
}

QFont TQelCardsButton::displayFont() const {
    // A caption longer than the button (a long word in some language) is set smaller, down to
    // half its size, rather than cut at the rounded ends.
    QFont shown = font();
    // Room for the caption is the width less both rounded ends and less the icon's width when
    // there is one.
    const int room =
        width() - 2 * ButtonEndWidth(height()) - (icon().isNull() ? 0 : iconSize().width());
    // A font set in pixels is shrunk in whole pixels, one set in points in fractional points.
    const bool pixels = shown.pixelSize() > 0;
    const double full = pixels ? shown.pixelSize() : shown.pointSizeF();
    const auto advance = [this](const QFont& f) {
        // TextShowMnemonic measures the caption as drawn, so a mnemonic '&' takes no width.
        return QFontMetrics(f).size(Qt::TextShowMnemonic, text()).width();
    };
    // Up to ten steps of 5 %, stopping at the first that fits: a 20-pixel font tries 19, 18, and
    // so on down to 10.
    for (int step = 1; step <= 10 && advance(shown) > room; ++step) {
        const double size = full * (1.0 - 0.05 * step);
        if (pixels)
            shown.setPixelSize(qMax(1, Round(size)));
        else
            shown.setPointSizeF(size);
    }
    return shown;
}

void TQelCardsButton::paintEvent(QPaintEvent*) {
    QPainter p(this);
    const int w = width(), h = height();
    // Only 30, 45 and 60 have pictures at their own size; other heights are scaled, smoothly when
    // m_smooth is on.
    const bool exact = h == 30 || h == 45 || h == 60;
    const int e = ButtonEndWidth(h);
    const int classEnd = ButtonClassFor(h).endWidth;
    // A pressed button draws everything one pixel right and down; the pictures are one pixel short
    // of the width and height so the shifted drawing stays inside.
    const int shift = isDown() ? 1 : 0;
    p.translate(shift, shift);
    p.setRenderHint(QPainter::SmoothPixmapTransform, m_smooth && !exact);

    p.drawImage(QRect(0, 0, e, h - 1), piece('L'));
    p.drawImage(QRect(w - e - 1, 0, e, h - 1), piece('R'));
    // The middle picture is used at scaled heights, for the DCards style and for the nata look;
    // otherwise the gradient table supplies the middle.
    if (!exact || m_colorSB == TColorSB::DCards || m_nata) {
        p.drawImage(QRect(e, 0, w - 2 * e - 1, h - 1), piece('2'));
    } else {
        // At the exact heights the middle is drawn row by row from the gradient table.
        const auto& rows = buttongradient::rows(h);
        // Row y-1 of the table fills pixel row y-1, stopping at the table's end or the button's
        // height, whichever comes first.
        for (int y = 1; y < h && std::size_t(y - 1) < rows.size(); ++y) {
            const std::uint32_t c = rows[std::size_t(y - 1)];
            // Table entries hold red in the low byte and blue in the high byte.
            QRgb rgb = RecolourPixel(qRgb(int(c & 0xFF), int((c >> 8) & 0xFF), int(c >> 16)),
                                     m_colorSB, m_kLightSB, m_nata);
            if (drawnDisabled())
                rgb = DisabledPixel(rgb);
            // Each row spans from the class's end width to the same distance from the right.
            p.fillRect(QRect(classEnd, y - 1, w - 2 * classEnd, 1), QColor(rgb));
        }
    }

    QRect textRect(0, 0, w, h - 1);
    // The nata look centres the caption in the full height rather than one pixel short.
    if (m_nata)
        textRect.adjust(0, 0, 0, 1);
    if (!icon().isNull()) {
        const QSize glyph = iconSize();
        // At the exact heights the icon sits at 15, 18 or 20; elsewhere at 1.6 end widths, e.g. an
        // end width of 10 gives 16.
        const int x = exact ? (h == 30 ? 15 : h == 45 ? 18 : 20) : Round(1.6 * e);
        icon().paint(
            &p, QRect(x, Round((h - glyph.height() - 1) / 2.0), glyph.width(), glyph.height()));
        if (m_margin != -1)
            textRect.setLeft(glyph.width() + (exact ? (h == 30 ? 25 : h == 45 ? 28 : 30) : e + 10));
    }
    p.setPen(currentTextColour());
    p.setFont(displayFont());
    p.drawText(textRect,
               (m_margin == -1 ? Qt::AlignHCenter : Qt::AlignLeft) | Qt::AlignVCenter |
                   Qt::TextShowMnemonic,
               text());

    if (hasFocus() && m_kontur) {
        p.setRenderHint(QPainter::Antialiasing);
        const QColor colour = FocusColour(m_colorSB, m_nata);
        if (!m_nata) {
            int insetX = 0, insetY = 0, corner = 0;
            if (exact) {
                // At height 45 the frame is inset 9 across and 5 down, giving a rectangle of w-19
                // by 34 with corners of radius 4.5.
                insetX = h == 30 ? 7 : h == 45 ? 9 : 11;
                insetY = h == 30 ? 4 : h == 45 ? 5 : 6;
                corner = insetX;
            } else {
                insetX = Round(0.8 * e);
                insetY = h <= 20 ? 3 : h <= 30 ? 4 : h <= 60 ? 5 : 6;
                corner = 2 * insetY;
            }
            // Wide, and edged in dark, to be seen at a glance on every colour of the body.
            const int width = h <= 30 ? 2 : 3;
            const QRect frame(insetX, insetY, w - 2 * insetX - 1, h - 2 * insetY - 1);
            p.setBrush(Qt::NoBrush);
            // The dark pen is two pixels wider and drawn first, so the coloured stroke over it
            // leaves a dark edge of one pixel on each side.
            p.setPen(QPen(QColor(0, 0, 0, 170), width + 2));
            p.drawRoundedRect(frame, corner / 2.0, corner / 2.0);
            p.setPen(QPen(colour, width));
            p.drawRoundedRect(frame, corner / 2.0, corner / 2.0);
        } else {
            // The nata look marks focus with two dots of diameter d centred vertically near each
            // end: at height 30 they are 4 wide, 10 pixels in, with their top at 13.
            const int d = h <= 20 ? 3 : h <= 30 ? 4 : h <= 45 ? 5 : h <= 60 ? 6 : 7;
            const int inset = exact ? (h == 30 ? 10 : h == 45 ? 13 : 15) : e;
            p.setPen(Qt::NoPen);
            p.setBrush(colour);
            p.drawEllipse(QRect(inset, (h - d) / 2, d, d));
            p.drawEllipse(QRect(w - inset - d, (h - d) / 2, d, d));
        }
    }
}

void TQelCardsButton::enterEvent(QEnterEvent* event) {
    // The flag is set before the repaint so the caption takes the hover colour at once; the base
    // handler runs last.
    m_mouseInPos = true;
    update();
    emit mouseEntered();
    QPushButton::enterEvent(event);
}

void TQelCardsButton::leaveEvent(QEvent* event) {
    // Clearing the flag returns the caption to its normal colour on the next paint.
    m_mouseInPos = false;
    update();
    emit mouseLeft();
    QPushButton::leaveEvent(event);
}

} // namespace varko
