#pragma once
// The owner-drawn entries of the radio window's country and station lists: 15 pixels high, the
// country's flag at (2, 2) with its pure red turned into the list's background, the text 8 pixels
// right of the flag.

#include <QImage>
#include <QStyledItemDelegate>

namespace varko {

// The role under which an entry keeps its flag (a QImage).
inline constexpr int kFlagRole = Qt::UserRole + 1;

// The flag of a country of the radio's table; null when the program has none for it.
QImage RadioCountryFlag(int countryIndex);

// The flag with every pure red (0xFF0000) pixel replaced by the background colour, as the lists
// have always shown them.
QImage FlagWithoutRed(const QImage& flag, const QColor& background);

class FlagListDelegate : public QStyledItemDelegate {
    Q_OBJECT
  public:
    using QStyledItemDelegate::QStyledItemDelegate;
    static constexpr int kEntryHeight = 15;

    void paint(QPainter* painter, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override;
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override;
};

} // namespace varko
