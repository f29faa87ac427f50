/*
 * Draws the information counter into the place picture: the clock background, the statistic's
 * symbol, an optional flag, the digit set's label, and the count laid out from right to left so
 * that it ends at x 101.
 */
#include "infocounterpicture.h"

#include "cardpicturestore.h"
#include "tabletext.h"

#include <QPainter>

#include <algorithm>
#include <array>

namespace varko {

namespace {

constexpr int kDigitTop = 15;
constexpr int kDigitsRight = 101; // where the clock's minute units end
constexpr int kDigitWidth = 20;

} // namespace

QString InfoCounterPicture::FormatCount(std::optional<qint64> count) {
    if (!count) {
        return QStringLiteral("00");
    }
    const qint64 n = *count;
    // Values are truncated, not rounded: 1,999,999 gives "1M" and 12,345 gives "12K". Values below
    // 1000 are shown in full.
    if (n >= 1000000000) {
        return QString::number(n / 1000000000) + QLatin1Char('G');
    }
    if (n >= 1000000) {
        return QString::number(n / 1000000) + QLatin1Char('M');
    }
    if (n >= 1000) {
        return QString::number(n / 1000) + QLatin1Char('K');
    }
    return QString::number(n);
}

QString InfoCounterPicture::DigitPrefix(int kind) {
    static const std::array<const char*, 7> prefixes{"GRClock", "GAClock", "GGClock", "GYClock",
                                                     "GVClock", "GLClock", "GNClock"};
    // Any kind outside 1..7 uses the first set.
    if (kind < 1 || kind > 7) {
        kind = 1;
    }
    return QString::fromLatin1(prefixes[kind - 1]);
}

void InfoCounterPicture::draw(const CardPictureStore& store, int kind, std::optional<qint64> count,
                              const QString& symbol, const QImage& flag) {
    repaintBackground(store);
    const PictureCache& pictures = store.Decorations();
    const QString prefix = DigitPrefix(kind);
    QPainter p(&m_image);
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    p.drawImage(0, 0, pictures.picture(QStringLiteral("GClockBG")));
    p.drawImage(QRect(10, 10, 16, 16), pictures.picture(symbol));
    if (!flag.isNull())
        p.drawImage(QRect(30, 10, 16 * flag.width() / std::max(1, flag.height()), 16), flag);
    const QImage& label = pictures.picture(prefix + QLatin1Char('M'));
    // The label is right-aligned 10 px from the picture's right edge.
    p.drawImage(area().width() - 10 - label.width(), 10, label);

    // Right-aligned, one digit picture per character; the unit letter has no picture.
    const QString text = FormatCount(count);
    int right = kDigitsRight;
    // For example, "12K": the K takes 20 px, from 101 down to 81, then "2" and "1" each take their
    // own picture's width, ending at 61 and 41 for 20 px digits.
    for (qsizetype i = text.size() - 1; i >= 0; --i) {
        const QChar c = text.at(i);
        if (c.isDigit()) {
            const QImage& digit = pictures.picture(prefix + c);
            // A missing digit picture still takes 20 px, so the digits to its left stay in place.
            const int width = digit.isNull() ? kDigitWidth : digit.width();
            right -= width;
            p.drawImage(right, kDigitTop, digit);
        } else {
            // A unit letter is written in a bold serif font, centred in a 20 px cell.
            right -= kDigitWidth;
            const QFont font = store.Fonts().font(FontRole::Serif, 28, true);
            DrawTextCentredIn(p, QString(c), font, Qt::white,
                              QRect(right, kDigitTop, kDigitWidth, 34));
        }
    }
}

} // namespace varko
