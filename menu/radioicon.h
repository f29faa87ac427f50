#pragma once
// The radio set on the menu screen: its state (missing, off, on) drawn over the set, the
// station in its hint; a left click asks to switch the radio, a right click to open its window.

#include <QImage>
#include <QWidget>

namespace varko {

class BalloonHint;
class CardPictureStore;
class Radio;
class WordTable;
struct Options;

class RadioIcon : public QWidget {
    Q_OBJECT
  public:
    static constexpr QSize kSize{220, 125};

    RadioIcon(Radio& radio, const Options& options, const WordTable& words,
              CardPictureStore& pictures, QWidget* parent);

    // The state picture drawn now: "GRadioB", "GRadioR" or "GRadioG"; after the radio window's
    // switch, that switch's picture "RRADIO_MAING" or "RRADIO_MAINR" from the radio library.
    QString statePictureName() const;
    // The backdrop or the design changed: the pictures are taken again.
    void refresh();

  signals:
    void toggleRequested();
    void openRequested();

  protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void enterEvent(QEnterEvent* event) override;
    void leaveEvent(QEvent* event) override;

  private:
    void radioChanged();

    Radio& m_radio;
    const Options& m_options;
    const WordTable& m_words;
    CardPictureStore& m_pictures;
    BalloonHint* m_hint = nullptr;
};

} // namespace varko
