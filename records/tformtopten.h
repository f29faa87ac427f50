#pragma once
// The club's top ten of cycle results, for the local club or the LAN club.

#include <QDialog>

namespace varko {

class CardPictureStore;
class WordTable;

class TFormTopTen : public QDialog {
    Q_OBJECT
  public:
    TFormTopTen(const QByteArray& club, bool lanClub, const WordTable& words,
                const CardPictureStore& pictures, QWidget* parent = nullptr);

  protected:
    void paintEvent(QPaintEvent* event) override;

  private:
    QByteArray m_club;
    bool m_lanClub;
    const WordTable& m_words;
    const CardPictureStore& m_pictures;
};

// The end of a cycle of twenty games: the place reached in the top ten (0 for none) and the
// cycle's total, with its sound.
class TFormEndGame : public QDialog {
    Q_OBJECT
  public:
    enum class Title { Master, Bachelor, VicePresident, None };
    TFormEndGame(int place, int total, Title title, const WordTable& words,
                 const CardPictureStore& pictures, QWidget* parent = nullptr);
    // The sound that goes with a place.
    static const char* SoundOf(int place);
    QStringList lines() const { return m_lines; }

  protected:
    void paintEvent(QPaintEvent* event) override;

  private:
    QStringList m_lines;
    const CardPictureStore& m_pictures;
};

} // namespace varko
