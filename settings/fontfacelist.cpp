/*
 * Keeps each family's full name in an item role and shows it elided to fit the list, with the
 * whole name in the tooltip. Elided texts are redone on resize and font change. sizeHint asks for
 * the widest name plus the same frame, scroll bar and air that textRoom subtracts, bounded by the
 * base hint and kWidestPreferred. Making an item current emits familyChosen with its full name.
 */
#include "fontfacelist.h"

#include <QEvent>
#include <QScrollBar>
#include <QStyle>

namespace varko {

namespace {
// The displayed text may be cut short, so the whole name is kept here; Family reads it back, and
// comparisons never see the "…".
constexpr int kFamilyRole = Qt::UserRole + 1;
// The air the list's items keep on both sides of their text.
constexpr int kTextAir = 12;
} // namespace

FontFaceList::FontFaceList(QWidget* parent) : QListWidget(parent) {
    setObjectName(QStringLiteral("FontFaces"));
    // Long names are shortened instead of making the list scroll sideways.
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // The room for the names must not change with the number of families.
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    setTextElideMode(Qt::ElideRight);
    connect(this, &QListWidget::currentItemChanged, this, [this](QListWidgetItem* item) {
        // The current item becomes null when the list is cleared, and no family is announced then.
        if (item)
            emit familyChosen(Family(item));
    });
}

void FontFaceList::setFamilies(const QStringList& families) {
    clear();
    for (const QString& family : families)
        addItem(newItem(family));
    updateGeometry();
}

QListWidgetItem* FontFaceList::newItem(const QString& family) {
    auto* item = new QListWidgetItem;
    item->setData(kFamilyRole, family);
    item->setToolTip(family);
    shorten(item);
    return item;
}

QListWidgetItem* FontFaceList::itemOf(const QString& family, bool addWhenMissing) {
    // Matching ignores case, so "arial" finds "Arial". A family that is not found is inserted at
    // row 0.
    for (int row = 0; row < count(); ++row)
        if (Family(item(row)).compare(family, Qt::CaseInsensitive) == 0)
            return item(row);
    if (!addWhenMissing)
        return nullptr;
    QListWidgetItem* added = newItem(family);
    insertItem(0, added);
    return added;
}

QString FontFaceList::Family(const QListWidgetItem* item) {
    return item ? item->data(kFamilyRole).toString() : QString();
}

int FontFaceList::textRoom() const {
    return width() - 2 * frameWidth() - verticalScrollBar()->sizeHint().width() - kTextAir;
}

void FontFaceList::shorten(QListWidgetItem* item) const {
    const QString family = Family(item);
    // When the list is narrower than its chrome, textRoom goes to zero or below; a width of at
    // least 1 is passed instead.
    item->setText(fontMetrics().elidedText(family, Qt::ElideRight, qMax(textRoom(), 1)));
}

QSize FontFaceList::sizeHint() const {
    int widest = 0;
    for (int row = 0; row < count(); ++row)
        widest = qMax(widest, fontMetrics().horizontalAdvance(Family(item(row))));
    const int chrome = 2 * frameWidth() + verticalScrollBar()->sizeHint().width() + kTextAir;
    QSize hint = QListWidget::sizeHint();
    // For example, with a base hint of 100 and the widest name plus chrome at 400, the width asked
    // for is 340.
    hint.setWidth(qBound(hint.width(), widest + chrome, kWidestPreferred));
    return hint;
}

void FontFaceList::resizeEvent(QResizeEvent* event) {
    QListWidget::resizeEvent(event);
    shortenAll();
}

void FontFaceList::changeEvent(QEvent* event) {
    QListWidget::changeEvent(event);
    // A new font changes every name's width, so all texts are elided again and the size hint is
    // recomputed.
    if (event->type() == QEvent::FontChange) {
        shortenAll();
        updateGeometry();
    }
}

void FontFaceList::shortenAll() {
    for (int row = 0; row < count(); ++row)
        shorten(item(row));
}

} // namespace varko
