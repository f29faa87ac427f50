#pragma once
// The club's top ten of cycle results, for the local club or the LAN club.

#include <QColor>
#include <QDialog>
#include <QImage>
#include <QRect>

#include <vector>

class QTimer;

namespace varko {

class CardPictureStore;
class TQelCardsButton;
class WordTable;

class TFormTopTen : public QDialog {
    Q_OBJECT
  public:
    TFormTopTen(const QByteArray& club, bool lanClub, const WordTable& words,
                const CardPictureStore& pictures, QWidget* parent = nullptr);

    // The trophy and the club's emblem move while on; off, they stand still.
    void setAnimated(bool on);

    // What the window writes on its picture: the box a text starts at (its top-left is the
    // text's place), its colour and its face.
    struct Text {
        QRect box;
        Qt::Alignment align;
        QString text;
        QColor colour;
        bool bold = false;
    };
    std::vector<Text> texts() const;
    // Where the two animations stand.
    QRect trophyBox() const;
    QRect emblemBox() const;
    // How far a heading band taller than the picture leaves room for moves the picture down.
    int pictureTop() const;
    QString emblemName() const;

  protected:
    void showEvent(QShowEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

  private:
    QByteArray m_club;
    bool m_lanClub;
    const WordTable& m_words;
    const CardPictureStore& m_pictures;
    TQelCardsButton* m_ok;
    QTimer* m_timer;
    int m_frame = 0;
};

} // namespace varko
