#pragma once
// The end of a cycle of twenty games: the place reached in the top ten (0 for none) and the
// cycle's total, with its animation and, for a place, the medal.

#include <QDialog>
#include <QImage>
#include <QStringList>

class QTimer;

namespace varko {

class CardPictureStore;
class TQelCardsButton;
class WordTable;

class TFormEndGame : public QDialog {
    Q_OBJECT
  public:
    enum class Title { Master, Bachelor, VicePresident, None };
    TFormEndGame(int place, int total, Title title, const WordTable& words,
                 const CardPictureStore& pictures, QWidget* parent = nullptr);
    // The sound that goes with a place.
    static const char* SoundOf(int place);
    // The animation that goes with a place; a place in the top ten plays it once, no place
    // repeats it.
    static QString AnimationOf(int place);
    QStringList lines() const { return m_lines; }
    // The Qels an account's cycle earned with its place; -1 when they could not be credited.
    void showBonus(qint64 bonus);
    // The height each line is written in: the headline 32, the others 28 or 20.
    static int LineHeight(int line);
    // The animation moves while on; off, it stands still.
    void setAnimated(bool on);
    int frame() const { return m_frame; }

  protected:
    void paintEvent(QPaintEvent* event) override;

  private:
    void advance();

    int m_place;
    const WordTable& m_words;
    QStringList m_lines;
    const CardPictureStore& m_pictures;
    QImage m_animation;
    TQelCardsButton* m_ok;
    QTimer* m_timer;
    int m_frame = 0;
};

} // namespace varko
