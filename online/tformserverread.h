#pragma once
// The world top ten: seven tables (the account ratings, the account, Windows and Android cycle
// scores, the tournament, and the local records), each with its rows, and for the score tables the
// number of games and the player's own entries. A table is reloaded at most every 10 seconds.

#include <QDialog>

#include <functional>

class QLabel;
class QTableWidget;
class QTimer;

namespace varko {

class CardPictureStore;
class OnlineSession;
class TourTopTenPanel;
class TQelCardsButton;
class WordTable;
struct Options;

// A row of a local table: the player's name and total.
struct LocalTopRow {
    QString name;
    qint64 total = 0;
};

// The table the menu's world-top-ten entry opens with: the last one shown when it was a score
// table (2, 3 or 4), else the Windows table.
int WorldTopTenTable(int lastShown);

class TFormServerRead : public QDialog {
    Q_OBJECT
  public:
    inline static constexpr int kTables = 7;
    // `simple`: without the window's pictures only the three score tables are offered.
    TFormServerRead(OnlineSession& online, Options& passport, const WordTable& words,
                    const CardPictureStore& pictures, int table, bool simple,
                    QWidget* parent = nullptr);

    // Tables 6 and 7 come from the local club files.
    void setLocalTable(int table, const QList<LocalTopRow>& rows);

    void showTable(int table);
    int table() const { return m_table; }
    // The tables the buttons offer, in order.
    QList<int> offeredTables() const { return m_offered; }
    // The rows as shown: the cells' texts joined by '|'.
    QStringList rowTexts() const;
    QStringList ownTexts() const;
    QString countText() const;
    bool noConnect() const;
    bool waiting() const;
    TQelCardsButton* refreshButton() const { return m_refresh; }
    // The tournament table (5).
    TourTopTenPanel* tournament() const { return m_tournament; }
    // How many times a table was asked of the server.
    int loads() const { return m_loads; }

  signals:
    void tableShown(int table, bool ok);

  private:
    void load();
    void showRecords(bool ok, const std::array<struct TQelRecord, 10>& rows);
    void finished(bool ok);
    void clearRows();
    void setCell(int row, int column, const QString& text, const QImage& icon = {});

    OnlineSession& m_online;
    Options& m_passport;
    const WordTable& m_words;
    const CardPictureStore& m_pictures;
    QList<int> m_offered;
    QList<TQelCardsButton*> m_buttons;
    QLabel* m_title;
    QTableWidget* m_rows;
    QLabel* m_count;
    QLabel* m_own;
    QLabel* m_noConnect;
    TourTopTenPanel* m_tournament;
    TQelCardsButton *m_refresh, *m_passportButton, *m_close;
    QTimer* m_refreshPause;
    QList<LocalTopRow> m_local[2];
    int m_table = 3;
    bool m_waiting = false;
    int m_loads = 0;
    int m_generation = 0;
};

} // namespace varko
