/*
 * Puts the network chat on the table as hidden child widgets, plus a message box picture that is
 * redrawn only when needed. Incoming lines only mark the box stale and ask the table to repaint
 * its rectangle; box() redraws the picture on its next read. Sent text leaves through lineSent.
 * Printable keys typed while the send button has the focus are collected by the event filter and
 * compared with a code.
 */
#include "chatline.h"

#include "cardpicturestore.h"
#include "tablelayout.h"
#include "tqelcardsbutton.h"

#include <QKeyEvent>
#include <QLineEdit>
#include <QWidget>

namespace varko {

namespace {
constexpr int kOpenCardsCode = 60394;
}

// The table becomes the QObject parent, which addLine later uses to find the widget to repaint.
ChatLine::ChatLine(QWidget* table, const CardPictureStore& pictures)
    : QObject(table), m_pictures(pictures), m_edit(new QLineEdit(table)),
      m_send(new TQelCardsButton(QStringLiteral(">"), table)) {
    m_edit->setObjectName(QStringLiteral("Edit1"));
    m_send->setObjectName(QStringLiteral("BitBtn1"));
    m_send->setColorMouse(Qt::yellow);
    m_send->setLightFont(true);
    m_edit->setMaxLength(kMaxLength);
    m_edit->hide();
    m_send->hide();
    connect(m_edit, &QLineEdit::returnPressed, this, &ChatLine::sendLine);
    connect(m_send, &QPushButton::clicked, this, &ChatLine::sendLine);
    // Lets eventFilter see key and focus events of the send button.
    m_send->installEventFilter(this);
}

void ChatLine::place(const TableLayout& layout) {
    m_edit->setGeometry(layout.chatEdit);
    QFont font = m_edit->font();
    font.setPixelSize(layout.chatFontHeight);
    m_edit->setFont(font);
    m_send->setGeometry(layout.sendButton);
    // Placing the box redraws it at once, so the stale flag can be cleared.
    m_box.place(layout.memo, m_pictures);
    m_box.redraw(m_pictures);
    m_boxStale = false;
}

void ChatLine::show(bool clear) {
    if (clear) {
        // Clearing keeps the box's rectangle but starts from an empty box.
        const QRect place = m_box.rect();
        m_box = MessageBoxPicture();
        m_box.place(place, m_pictures);
        m_box.redraw(m_pictures);
        m_boxStale = false;
        m_edit->clear();
    }
    m_visible = true;
    m_edit->show();
    m_send->show();
    setEnabled(true);
}

void ChatLine::setEnabled(bool on) {
    m_edit->setEnabled(on);
    m_send->setEnabled(on);
}

void ChatLine::hide() {
    m_visible = false;
    m_edit->hide();
    m_send->hide();
}

void ChatLine::addLine(int sender, const QString& text) {
    // The box drops the first character of a line, which names the kind of message.
    m_box.takeMessage(sender, QStringLiteral("s") + text);
    // Only the first line after a redraw requests a repaint. Lines that follow are drawn by the
    // same redraw when box() is next read.
    if (m_boxStale)
        return;
    m_boxStale = true;
    if (auto* table = qobject_cast<QWidget*>(parent()))
        table->update(m_box.rect());
}

const MessageBoxPicture& ChatLine::box() const {
    if (m_boxStale) {
        // The flag is cleared first; the redraw then uses every line taken so far.
        m_boxStale = false;
        m_box.redraw(m_pictures);
    }
    return m_box;
}

void ChatLine::sendLine() {
    const QString text = m_edit->text();
    // An empty line is neither sent nor cleared.
    if (text.isEmpty())
        return;
    m_edit->clear();
    emit lineSent(text);
}

bool ChatLine::eventFilter(QObject* watched, QEvent* event) {
    if (watched == m_send) {
        if (event->type() == QEvent::FocusIn || event->type() == QEvent::FocusOut)
            m_typedOnButton.clear();
        if (event->type() == QEvent::KeyPress) {
            const QString typed = static_cast<QKeyEvent*>(event)->text();
            // Printable keys are swallowed, so the button never acts on them. Non-printable keys,
            // such as Enter, still reach it.
            if (!typed.isEmpty() && typed[0].isPrint()) {
                m_typedOnButton += typed;
                bool number = false;
                // The whole buffer must parse as the code: "60394" matches, but "160394" or
                // anything with a letter does not. Keys keep adding to the buffer until a match or
                // a focus change.
                if (m_typedOnButton.toInt(&number) == kOpenCardsCode && number) {
                    m_typedOnButton.clear();
                    emit openCardsCodeTyped();
                }
                return true;
            }
        }
    }
    return QObject::eventFilter(watched, event);
}

} // namespace varko
