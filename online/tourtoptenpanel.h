#pragma once
// The tournament's top ten as both the "Tournament Top Ten" window and the world top ten's
// tournament table show it: the Score/Rating/Games selector, the ten best players in that order,
// and the local player's place, as a medal for places 1 to 10 and as a caption and number
// otherwise.

#include "tourrequests.h"

#include <QWidget>

#include <optional>

class QLabel;
class QRadioButton;
class QTableWidget;

namespace varko {

class CardPictureStore;
class OnlineSession;
class WordTable;

// What the place area shows: the picture of a medal place, or the caption and number.
struct TourPlaceShown {
    QString placePicture; // "GPlace01".."GPlace10" over "GMedal"; empty otherwise
    bool caption = false; // "Your place:" with the number below
};
// -1 (the place could not be read) shows nothing.
TourPlaceShown TourPlaceOf(qint64 place);

class TourTopTenPanel : public QWidget {
    Q_OBJECT
  public:
    // `player`: the local player's figures when the caller has them; otherwise they are read for
    // the signed-in account, and without one no place is shown.
    TourTopTenPanel(OnlineSession& online, const WordTable& words, const CardPictureStore& pictures,
                    std::optional<TQelClient> player, QWidget* parent = nullptr);

    // Reads the top ten and the place in the chosen order again.
    void load();
    TourRanking order() const { return m_order; }
    void setOrder(TourRanking order);

    bool waiting() const { return m_waiting > 0; }
    bool noConnect() const;
    // The rows as shown: the cells' texts joined by '|'.
    QStringList rowTexts() const { return RowTexts(*m_rows); }
    // The filled rows of a top-ten table, each as its cells' texts joined by '|'.
    static QStringList RowTexts(const QTableWidget& rows);
    qint64 place() const { return m_place; }
    // The place's caption and number as drawn; both empty for a medal or an unknown place.
    QString placeCaption() const;
    QString placeNumber() const;

  signals:
    void loaded(bool ok);

  protected:
    void paintEvent(QPaintEvent* event) override;

  private:
    void readPlace(int generation);
    void setBusy(int delta);

    OnlineSession& m_online;
    const WordTable& m_words;
    const CardPictureStore& m_pictures;
    std::optional<TQelClient> m_player;
    TourRanking m_order;
    QRadioButton* m_choice[3];
    QTableWidget* m_rows;
    QLabel* m_noConnect;
    QWidget* m_placeArea;
    qint64 m_place = -1;
    int m_waiting = 0;
    int m_generation = 0;
};

} // namespace varko
