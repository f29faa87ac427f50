#pragma once
// The speed window: the flight speed of the cards, 1 (slowest) to 6, shown by a card that flies
// faster the higher the speed.

#include <QDialog>

class QSlider;
class QTimer;

namespace varko {

class CardPictureStore;
class WordTable;

class TFormSpeed : public QDialog {
    Q_OBJECT
  public:
    TFormSpeed(int& flightSpeed, const WordTable& words, const CardPictureStore& pictures,
               QWidget* parent = nullptr);

    // The animation's interval in milliseconds at a speed.
    static int AnimationInterval(int speed);
    QSlider* trackBar() const { return m_track; }
    int animationInterval() const;

  protected:
    void paintEvent(QPaintEvent* event) override;
    void showEvent(QShowEvent* event) override;

  private:
    void followSpeed();
    QRect lane() const;

    int& m_speed;
    const CardPictureStore& m_pictures;
    QSlider* m_track;
    QTimer* m_animation;
    int m_frame = 0;
};

} // namespace varko
