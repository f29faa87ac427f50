#pragma once
// The menu screen's signs of unseen news and unread chat messages. Below the large table scale a
// flashing siren stands beside the menu buttons for each one pending (blue for the news, red for
// the chat); from that scale on a shelf holds the news and chat pictures, the pending ones
// flashing. A click on a sign opens the news or the chat.

#include <QWidget>

namespace varko {

class BalloonHint;
class CardPictureStore;
class WordTable;
struct Options;

class ChatNewsIndicators : public QWidget {
    Q_OBJECT
  public:
    enum Kind { News, Chat };
    // The table scale from which the shelf is shown instead of the sirens.
    static constexpr double kShelfScale = 1.6;

    ChatNewsIndicators(const Options& options, const WordTable& words,
                       const CardPictureStore& pictures, QWidget* parent);

    // The shelf at `shelfAt` on large windows, the sirens at `sirensAt` on the others.
    void place(double scale, QPoint sirensAt, QPoint shelfAt);
    void setPending(bool news, bool chat);
    bool pending(Kind kind) const { return m_pending[kind]; }
    bool shelf() const { return m_shelf; }
    // Where a sign is drawn (in this widget); empty while it is not shown.
    QRect signRect(Kind kind) const;
    // The picture drawn for a sign.
    QString pictureName(Kind kind) const;
    // One 20 ms tick of the menu screen: the pending signs flash.
    void tick();
    bool lit() const { return m_lit; }

  signals:
    void clicked(ChatNewsIndicators::Kind kind);

  protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void leaveEvent(QEvent* event) override;

  private:
    int kindAt(QPoint pos) const;
    void showOrHide();

    const Options& m_options;
    const WordTable& m_words;
    const CardPictureStore& m_pictures;
    bool m_pending[2] = {false, false};
    bool m_shelf = false;
    int m_siren = 32; // the size of a siren at the window's scale
    bool m_lit = true;
    int m_ticks = 0;
    int m_hovered = -1;
    BalloonHint* m_hint = nullptr;
};

} // namespace varko
