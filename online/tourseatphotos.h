#pragma once
// The photos of the two players at one tournament table, as the lobby shows them beside the
// player panel. Photos come from the club's photo store once per nick for the window's life; a
// player without a usable photo is shown by the placeholder of his sex.

#include "tourrequests.h"

#include <QHash>
#include <QSet>
#include <QWidget>

class QLabel;

namespace varko {

class CardPictureStore;
class OnlineSession;
class WordTable;

class TourSeatPhotos : public QWidget {
    Q_OBJECT
  public:
    static constexpr QSize kShownSize{100, 125};

    TourSeatPhotos(OnlineSession& online, const WordTable& words, const CardPictureStore& pictures,
                   QWidget* parent = nullptr);

    // The table whose seats are shown (1..10), 0 for none.
    void showTable(int table, const TQelTable& row);
    int table() const { return m_table; }
    // The nick under a seat's photo, "Free" for a free seat.
    QString nickShown(int seat) const;
    // Whether the seat shows the player's own photo (not the placeholder, not empty).
    bool photoShown(int seat) const { return m_real[seat - 1]; }
    bool waiting() const { return !m_pending.isEmpty(); }

  signals:
    void photosShown();

  private:
    void showSeats();

    OnlineSession& m_online;
    const WordTable& m_words;
    const CardPictureStore& m_pictures;
    int m_table = 0;
    TQelTable m_row;
    QLabel* m_heading;
    QLabel* m_photo[2];
    QLabel* m_nick[2];
    QString m_nicks[2];
    bool m_real[2] = {false, false};
    // Photos read so far (a null image: the player has none) and those still being read.
    QHash<QByteArray, QImage> m_cache;
    QSet<QByteArray> m_pending;
};

} // namespace varko
