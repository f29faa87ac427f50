#include "messagebox.h"

#include "cardpicturestore.h"
#include "tabletext.h"

#include <QFontMetrics>
#include <QPainter>

namespace varko {

void MessageLines::add(int sender, const QString& text) {
    Line line{text.mid(1), sender};
    if (m_count < kLines) {
        m_lines[m_count++] = std::move(line);
        return;
    }
    std::move(m_lines.begin() + 1, m_lines.end(), m_lines.begin());
    m_lines.back() = std::move(line);
}

QColor MessageLines::SenderColour(int sender) {
    switch (sender) {
    case 1:
        return ColourFromBgr(0x000080);
    case 2:
        return ColourFromBgr(0x800000);
    case 3:
        return ColourFromBgr(0x008000);
    case 4:
        return ColourFromBgr(0x008080);
    default:
        return Qt::black;
    }
}

QString MessageBoxPicture::FitLine(const QString& text, const QFont& font, int maxWidth) {
    const QFontMetrics metrics(font);
    if (metrics.horizontalAdvance(text) <= maxWidth) {
        return text;
    }
    // A peer's line may be of any length: it loses as much as it must, so that the ellipsis
    // always shows inside the box. The longest prefix that fits is searched by halves, so that
    // a line of a megabyte costs no more than a few measurements.
    qsizetype fits = 0;
    qsizetype tooLong = text.size();
    while (tooLong - fits > 1) {
        const qsizetype middle = fits + (tooLong - fits) / 2;
        if (metrics.horizontalAdvance(text.left(middle)) <= maxWidth) {
            fits = middle;
        } else {
            tooLong = middle;
        }
    }
    return text.left(fits) + QStringLiteral("...");
}

void MessageBoxPicture::AddMessage(const CardPictureStore& store, int sender, const QString& text) {
    m_lines.add(sender, text);
    redraw(store);
}

void MessageBoxPicture::redraw(const CardPictureStore& store) {
    const TableScale& t = store.scale();
    repaintBackground(store);
    QPainter p(&m_image);
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    const QString frame =
        t.windowSize == kWindowSmall ? QStringLiteral("RamkaERSm") : QStringLiteral("RamkaERBg");
    p.drawImage(0, 0, store.Decorations().scaled(frame, area().size()));
    const QFont font = store.Fonts().font(FontRole::Serif, t.len(14));
    p.setFont(font);
    for (int j = 1; j <= m_lines.count(); ++j) {
        const MessageLines::Line& line = m_lines.lines()[j - 1];
        p.setPen(MessageLines::SenderColour(line.sender));
        const QString shown = FitLine(line.text, font, t.len(85));
        p.drawText(QRect(t.len(20), t.len((14 * j + 3)), area().width(), area().height()),
                   Qt::AlignLeft | Qt::AlignTop, shown);
    }
}

} // namespace varko
