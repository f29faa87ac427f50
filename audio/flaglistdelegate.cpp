/*
 * Draws the radio lists' entries as a flag followed by text and gives them a matching size. paint
 * fills the background and draws the flag scaled to kEntryHeight - 4 pixels, with its pure red
 * painted over in that background colour, then draws the text after it. sizeHint repeats the same
 * scaling and spacing, so the two agree.
 */
#include "flaglistdelegate.h"

#include "countryflags.h"
#include "countrytables.h"
#include "radiostations.h"

#include <QFontMetrics>
#include <QPainter>

namespace varko {

QImage RadioCountryFlag(int countryIndex) {
    const auto countries = RadioCountries();
    // An index outside the country table gives a null image, which paint and sizeHint both treat
    // as an entry without a flag.
    if (countryIndex < 0 || countryIndex >= int(countries.size()))
        return {};
    const RadioCountry& country = countries[std::size_t(countryIndex)];
    return CountryFlag(CountryCode(country.flagContinent, country.flagNumber));
}

QImage FlagWithoutRed(const QImage& flag, const QColor& background) {
    QImage image = flag.convertToFormat(QImage::Format_ARGB32);
    const QRgb red = qRgb(255, 0, 0);
    const QRgb replacement = background.rgba();
    for (int y = 0; y < image.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
        // Only exact opaque red matches, since qRgb carries alpha 255, so translucent or slightly
        // different reds stay as they are.
        for (int x = 0; x < image.width(); ++x)
            if (line[x] == red)
                line[x] = replacement;
    }
    return image;
}

void FlagListDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option,
                             const QModelIndex& index) const {
    const bool selected = option.state & QStyle::State_Selected;
    const QPalette& palette = option.palette;
    const QColor background = palette.color(selected ? QPalette::Highlight : QPalette::Base);
    painter->fillRect(option.rect, background);
    int textLeft = option.rect.left() + 2;
    const QImage flag = index.data(kFlagRole).value<QImage>();
    if (!flag.isNull()) {
        const QImage shown = FlagWithoutRed(
            flag.scaledToHeight(kEntryHeight - 4, Qt::SmoothTransformation), background);
        painter->drawImage(option.rect.topLeft() + QPoint(2, 2), shown);
        // For a scaled flag 22 pixels wide, textLeft moves from left + 2 to left + 32.
        textLeft += shown.width() + 8;
    }
    painter->setFont(option.font);
    painter->setPen(palette.color(selected ? QPalette::HighlightedText : QPalette::Text));
    const QRect text(textLeft, option.rect.top(), option.rect.right() - textLeft,
                     option.rect.height());
    painter->drawText(text, Qt::AlignVCenter | Qt::AlignLeft | Qt::TextSingleLine,
                      index.data(Qt::DisplayRole).toString());
}

QSize FlagListDelegate::sizeHint(const QStyleOptionViewItem& option,
                                 const QModelIndex& index) const {
    // The flag, its air and the whole text, as paint lays them out.
    const QImage flag = index.data(kFlagRole).value<QImage>();
    const int flagWidth =
        flag.isNull() ? 0
                      : flag.scaledToHeight(kEntryHeight - 4, Qt::SmoothTransformation).width() + 8;
    const int text =
        QFontMetrics(option.font).horizontalAdvance(index.data(Qt::DisplayRole).toString());
    // Each side gets a 2-pixel margin, so a 22-pixel flag with 60 pixels of text gives a width of
    // 2 + 30 + 60 + 2 = 94.
    return {2 + flagWidth + text + 2, kEntryHeight};
}

} // namespace varko
