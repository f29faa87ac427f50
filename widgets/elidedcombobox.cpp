#include "elidedcombobox.h"

#include "plaintooltip.h"

#include <QAbstractItemView>
#include <QEvent>
#include <QScrollBar>
#include <QStyle>
#include <QStyleOptionComboBox>
#include <QStylePainter>

#include <algorithm>

namespace varko {

ElidedComboBox::ElidedComboBox(QWidget* parent) : QComboBox(parent) {
    connect(this, &QComboBox::currentTextChanged, this, &ElidedComboBox::updateHint);
}

int ElidedComboBox::textRoom() const {
    QStyleOptionComboBox option;
    initStyleOption(&option);
    const QRect field =
        style()->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, this);
    // The style draws the icon at the field's left and the text four pixels after it.
    const int icon = option.currentIcon.isNull() ? 0 : option.iconSize.width() + 4;
    // A pixel of air on each side, as the style leaves around the label.
    return std::max(field.width() - icon - 2, 1);
}

QString ElidedComboBox::shownText() const {
    return fontMetrics().elidedText(currentText(), Qt::ElideRight, textRoom());
}

int ElidedComboBox::entriesWidth() const {
    const QAbstractItemView* list = view();
    int width = list->sizeHintForColumn(0) + 2 * list->frameWidth();
    if (count() > maxVisibleItems())
        width += list->verticalScrollBar()->sizeHint().width();
    return width;
}

void ElidedComboBox::showPopup() {
    // The open list shows every entry whole, however narrow the closed box is.
    view()->setMinimumWidth(std::max(width(), entriesWidth()));
    QComboBox::showPopup();
}

void ElidedComboBox::paintEvent(QPaintEvent*) {
    QStylePainter painter(this);
    QStyleOptionComboBox option;
    initStyleOption(&option);
    painter.drawComplexControl(QStyle::CC_ComboBox, option);
    option.currentText = shownText();
    painter.drawControl(QStyle::CE_ComboBoxLabel, option);
}

void ElidedComboBox::resizeEvent(QResizeEvent* event) {
    QComboBox::resizeEvent(event);
    updateHint();
}

void ElidedComboBox::changeEvent(QEvent* event) {
    QComboBox::changeEvent(event);
    if (event->type() == QEvent::FontChange || event->type() == QEvent::StyleChange)
        updateHint();
}

void ElidedComboBox::updateHint() {
    // Only a hint this box set itself is replaced; another (a station's name) stays.
    if (toolTip() != m_ownHint)
        return;
    m_ownHint = shownText() == currentText() ? QString() : PlainToolTip(currentText());
    setToolTip(m_ownHint);
}

} // namespace varko
