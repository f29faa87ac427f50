#pragma once
// The online music player's three picture buttons on the menu screen: play/pause, next and the
// volume with its number. A pressed button's picture moves by a pixel until release.

#include <QWidget>

namespace varko {

class CardPictureStore;
class MusicPlayer;

class MusicButtons : public QWidget {
    Q_OBJECT
  public:
    enum Button { Play, Next, Volume, Count };
    static constexpr int kButton = 60;

    MusicButtons(MusicPlayer& player, CardPictureStore& pictures, QWidget* parent);

    // Where a button lies, in this widget.
    static QRect buttonRect(Button b) { return QRect(b * kButton, 0, kButton, kButton); }
    QString pictureName(Button b) const;

  protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    bool event(QEvent* event) override;

  private:
    int buttonAt(QPoint pos) const;

    MusicPlayer& m_player;
    CardPictureStore& m_pictures;
    int m_pressed = -1;
};

} // namespace varko
