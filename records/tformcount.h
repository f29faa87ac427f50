#pragma once
// The general count window: where the running game stands within the player's records (game
// numbers, scores and ratings), and the deal counter's balloon with the game numbers.

#include "generalcount.h"

#include <QDialog>
#include <QFont>
#include <QImage>

#include <array>

class QTimer;

namespace varko {

class CardPictureStore;
class TQelCardsButton;
class WordTable;

// The kinds of game the count tells apart.
enum class CountGame { Computer, RatedOnline, Lan, Tournament };

// The balloon of the deal counter: the game number and the place in the cycle (and in the
// session for network games), one line each, joined by "\n\r".
QString GameCounterBalloonText(const WordTable& words, CountGame game, int kon, int accountGameNo);

// Where the pieces of the window stand in one design.
struct CountLook {
    int clientHeight;
    int bandHeight;
    int headingTop;
    int headingLeft;
    int labelLeft;
    std::array<int, 7> rowTops;
    std::array<int, 7> valueTops;
    int okTop;
    int counterLeft;
    int counterTop;
    int emblemTop;
    int accountLeft; // the account badge in the heading band; its lamp 24 to the right
    int accountTop;
};

struct CountWindowSetup {
    QString playerName; // as held by the game
    CountGame game = CountGame::Computer;
    int accountState = 1; // 1 not signed in, 2 signed in, 3 a rated online game: the lamp
    bool animate = true;  // the animation option: the counter stands still without it
};

class TFormCount : public QDialog {
    Q_OBJECT
  public:
    TFormCount(const TCount& count, const CountWindowSetup& setup, const WordTable& words,
               const CardPictureStore& pictures, QWidget* parent = nullptr);

    // The gray aristocratic design: the only one drawn so far (the others need the pictures of
    // the optional graphics library, and fall back to it).
    static const CountLook& Look();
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
    void paintBand(QPainter& p);
    void paintRows(QPainter& p);

    const CountLook& m_look;
    const CardPictureStore& m_pictures;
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
    TQelCardsButton* m_ok;
    QTimer* m_timer;
};

} // namespace varko
