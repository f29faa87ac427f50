#pragma once
// The lobby of the online tournament: the server's greeting and state, the player's tournament
// figures, and the ten tables with their two seats. Taking or leaving a seat goes to the server
// here; the table's game connection belongs to whoever opened the window (seatTaken, seatLeft).

#include "tourseats.h"

#include <QDialog>

#include <array>
#include <functional>

class QLabel;
class QTableWidget;
class QTimer;

namespace varko {

class BalloonHint;
class CardPictureStore;
struct FontRoles;
class OnlineSession;
class TourSeatPhotos;
class TQelCardsButton;
class WindowGraphics;
class WordTable;

class TFTour : public QDialog {
    Q_OBJECT
  public:
    static constexpr int kRefreshMs = 10000;
    static constexpr int kWatchMs = 1000;

    TFTour(OnlineSession& online, const WordTable& words, const CardPictureStore& pictures,
           const WindowGraphics& graphics, QWidget* parent = nullptr);

    // The local player's address as the public-address lookup found it; empty when unknown.
    void setPublicAddress(const QByteArray& address) { m_client.IP = address; }
    // Shows a message; replaceable by tests.
    std::function<void(const QString& text)> showMessage;
    // Asked every second: true once when the table's connection failed since the last question.
    std::function<bool()> takeConnectionFailure;
    // Opens the world top ten at its tournament table; while unset, "Top 10" opens the
    // tournament top ten of its own.
    std::function<void()> openWorldTopTen;

    // The point size of the welcome line for a text of `length` characters.
    static int WelcomeFontSize(qsizetype length);

    const TQelClient& client() const { return m_client; }
    const LobbyState& lobby() const { return m_lobby; }
    const TourTables& tables() const { return m_tables; }
    // The server dealt at the own table: the seat is no longer the lobby's, and the window closes.
    void gameStarted();
    bool waiting() const { return m_waiting > 0; }
    TQelCardsButton* seatButton(int table, int seat) const {
        return m_seats[std::size_t(table - 1)][std::size_t(seat - 1)];
    }
    QString welcomeText() const;
    QString panelValue(int row) const;
    QString serverHint() const;
    TQelCardsButton* refreshButton() const { return m_refresh; }
    TQelCardsButton* closeButton() const { return m_close; }
    TQelCardsButton* topButton() const { return m_top; }
    // The table's rules, shown while the mouse is on a seat.
    BalloonHint* rulesBalloon() const { return m_rules; }
    // The photos of the seats of the own table, or of the table last pointed at.
    TourSeatPhotos* seatPhotos() const { return m_photos; }

    // Reads the player's figures, the tables and the server state again.
    void refresh();

  signals:
    // The seat is ours: connect to the table's game host.
    void seatTaken(int table, int seat, const QByteArray& host, quint16 port);
    // The seat was given up (by the player or because the server went off).
    void seatLeft();
    void soundRequested(const QString& name);
    void refreshed();

  protected:
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void reject() override;

  private:
    void seatClicked(int table, int seat);
    void takeSeat(int table, int seat);
    void leaveSeat(int table, int seat);
    void giveUpSeat();
    void openTopTen();
    void showSeatPhotos();
    void showRules(const QWidget& seat);
    // The connection failed: the seat (and the table's second seat when ours is the first) is
    // given up on the server.
    void connectionFailed();
    void applyLobby();
    void showPanel(qint64 place, bool placeRead);
    void setBusy(int delta);

    OnlineSession& m_online;
    const WordTable& m_words;
    const CardPictureStore& m_pictures;
    const FontRoles& m_fonts;
    const WindowGraphics& m_graphics;
    TQelClient m_client;
    LobbyState m_lobby;
    TourTables m_tables{};
    TourServerInfo m_info;
    bool m_tablesRead = false, m_infoRead = false;
    int m_pendingLobby = 0;
    QByteArray m_serverAddress;
    qint64 m_basePort = 0;
    int m_waiting = 0;
    int m_pointedTable = 0;
    bool m_leaving = false;

    QLabel* m_welcome;
    QLabel* m_state;
    QTableWidget* m_panel;
    TourSeatPhotos* m_photos;
    std::array<std::array<TQelCardsButton*, 2>, kTourTables> m_seats{};
    TQelCardsButton* m_refresh;
    TQelCardsButton* m_close;
    TQelCardsButton* m_top;
    BalloonHint* m_rules;
    QTimer* m_timer;
    QTimer* m_watch;
};

} // namespace varko
