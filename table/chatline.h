#pragma once
// The chat of network play on the table: the edit line (15 characters), the send button, and the
// four-line message box. Keys typed while the send button has the focus are collected; the code
// 60394 toggles the open-cards switch.

#include "messagebox.h"

#include <QObject>
#include <QString>

class QLineEdit;
class QWidget;

namespace varko {

class CardPictureStore;
class TQelCardsButton;
struct TableLayout;

class ChatLine : public QObject {
    Q_OBJECT
  public:
    static constexpr int kMaxLength = 15;

    ChatLine(QWidget* table, const CardPictureStore& pictures);

    void place(const TableLayout& layout);
    void show(bool clear);
    void setEnabled(bool on);
    void hide();
    bool isShown() const { return m_visible; }
    // sender: the colour index of the line (1 host, 2 guest on a LAN).
    void addLine(int sender, const QString& text);
    const MessageBoxPicture& box() const;
    QLineEdit* edit() const { return m_edit; }
    TQelCardsButton* sendButton() const { return m_send; }

  signals:
    // Each line the user sends (never empty).
    void lineSent(const QString& text);
    void openCardsCodeTyped();

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    void sendLine();

    const CardPictureStore& m_pictures;
    QLineEdit* m_edit;
    TQelCardsButton* m_send;
    // Lines that arrive together are drawn once, when the box is next shown.
    mutable MessageBoxPicture m_box;
    mutable bool m_boxStale = false;
    QString m_typedOnButton;
    bool m_visible = false;
};

} // namespace varko
