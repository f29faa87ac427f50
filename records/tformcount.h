#pragma once
// The general count window: where the running game stands within the player's records (game
// numbers, scores and ratings), and the deal counter's balloon with the game numbers.

#include "countlooks.h"
#include "generalcount.h"

#include <QDialog>
#include <QFont>
#include <QImage>

#include <array>

class QTimer;

namespace varko {

class CardPictureStore;
class TQelCardsButton;
class WindowGraphics;
class WordTable;

// The balloon of the deal counter: the game number and the place in the cycle (and in the
// session for network games), one line each, joined by "\n\r".
QString GameCounterBalloonText(const WordTable& words, CountGame game, int kon, int accountGameNo);

struct CountWindowSetup {
    QString playerName; // as held by the game
    CountGame game = CountGame::Computer;
    int accountState = 1; // 1 not signed in, 2 signed in, 3 a rated online game: the lamp
    // The design, the button style, the click effect on Ok and the animation option (the counter
    // stands still without it).
    WindowLookSettings look;
};

class TFormCount : public QDialog {
    Q_OBJECT
  public:
    TFormCount(const TCount& count, const CountWindowSetup& setup, const WordTable& words,
               const CardPictureStore& pictures, const WindowGraphics& graphics,
               QWidget* parent = nullptr);

    // The design shown: the one asked for unless its library pictures are missing.
    WindowDesign design() const { return m_design; }
    // The counter's frame when the animation option is off.
    static constexpr int kStillFrame = 14;

    // The seven values in the order of the rows.
    std::array<QString, 7> values() const { return m_values; }
    int counterFrame() const { return m_counterFrame; }
    TQelCardsButton* okButton() const { return m_ok; }

  protected:
    void paintEvent(QPaintEvent* event) override;

  private:
    void layoutTexts();
    void advance();
    void closeByOk();
    void paintRows(QPainter& p);

    WindowDesign m_design;
    const CountLook& m_look;
    const CardPictureStore& m_pictures;
    const WindowGraphics& m_graphics;
    CountWindowSetup m_setup;
    QString m_heading;
    std::array<QString, 7> m_labels;
    std::array<QString, 7> m_values;
    QString m_info;
    QRect m_headingBox;
    QFont m_headingFont;
    QFont m_labelFont;
    QFont m_comicFont;
    std::array<QRect, 7> m_labelBoxes;
    std::array<QRect, 7> m_valueBoxes;
    std::array<QFont, 7> m_valueFonts;
    QImage m_counter;
    std::array<QImage, 2> m_emblems; // left and right; a null picture shows nothing
    int m_counterFrame = kStillFrame;
    int m_emblemFrame = 0;
    int m_iconFrame = 0;
    int m_tick = 0;
    bool m_closing = false; // the click effect plays before the window closes
    TQelCardsButton* m_ok;
    QTimer* m_timer;
};

} // namespace varko
