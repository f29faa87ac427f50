/*
 * Builds the program's arrow and hand cursors from resource pictures, or the system shapes when
 * the option is off or a picture fails to load, and sets them on a window and its buttons.
 */
#include "programcursors.h"

#include <QAbstractButton>
#include <QPixmap>
#include <QWidget>

namespace varko {

QCursor ArrowCursor(bool own) {
    const QPixmap arrow(QStringLiteral(":/res/CURARROW"));
    return !own || arrow.isNull() ? QCursor(Qt::ArrowCursor) : QCursor(arrow, 1, 1);
}

QCursor HandCursor(bool own) {
    const QPixmap hand(QStringLiteral(":/res/CURHAND"));
    // The hand's hotspot is (12, 1), where the arrow's is (1, 1).
    return !own || hand.isNull() ? QCursor(Qt::PointingHandCursor) : QCursor(hand, 12, 1);
}

void ApplyCursors(QWidget& window, bool own) {
    window.setCursor(ArrowCursor(own));
    const QCursor hand = HandCursor(own);
    for (auto* button : window.findChildren<QAbstractButton*>())
        button->setCursor(hand);
}

} // namespace varko
