#pragma once
// The table on the main window: shows what the engine's port hands it, place by place, animates
// flying cards without blocking, and reports clicks on the user's hand as cards.

#include "cardpicturestore.h"
#include "chatline.h"
#include "dealcounterpicture.h"
#include "flightpacer.h"
#include "flightpath.h"
#include "flightpoints.h"
#include "handpicture.h"
#include "movetimerpicture.h"
#include "nameplate.h"
#include "scoreboardpicture.h"
#include "tableannouncer.h"
#include "tablecentrepicture.h"
#include "tablelayout.h"
#include "tableport.h"
#include "talonpicture.h"

#include <QCursor>
#include <QImage>
#include <QRegion>
#include <QWidget>

#include <array>
#include <functional>
#include <optional>
#include <vector>

class QPushButton;
class QTimer;

namespace varko {

class CardPictureStore;
struct Options;

class TableWidget : public QWidget {
    Q_OBJECT
  public:
    TableWidget(const Options& options, const WordTable& words, CardPictureStore& pictures,
                QWidget* parent = nullptr);

    const TableLayout& layout() const { return m_layout; }
    // Lays the table out for a new size; mid-deal every place is drawn again at its new place
    // and a card in flight goes on to where its end point now lies.
    void setScale(const TableScale& scale);
    // The program's own cursors or the system's, as the cursor option says.
    void applyCursors();
    QPushButton* button(TableButton which) const;
    // HideTable: the buttons, places and any flight go.
    void HideTable();
    // For tests: what the hands show.
    const Hand& shownHand(Seat seat) const { return m_hands[seat]; }
    int shownCount(Seat seat) const { return m_counts[seat]; }
    // The centre of the card at hand position p of seat 2 as drawn, in widget pixels.
    QPoint handCardCentre(int position) const;
    bool flying() const { return m_flight.has_value(); }
    // For tests: where the flying card is and where its flight ends.
    QPoint flightPosition() const { return m_flight ? m_flight->at : QPoint(); }
    QPoint flightEnd() const { return m_flight ? m_flight->path.end() : QPoint(); }
    // The card of the user's hand chosen by keys and shown lifted (position 1..n, 0 none).
    int chosenPosition() const { return m_chosen; }
    // Lifts the card for about a second and shows the note beside it, as a hint; the keyboard's
    // choice is then that card until the lift drops.
    void showHint(CardCode card, const QString& note);
    static constexpr int kHintMilliseconds = 1000;
    // What the table last told a screen reader.
    const QString& announcement() const { return m_announcer.lastAnnouncement(); }

    // Where the turned-up trump shows from under the talon's backs; empty when it is gone.
    QRegion trumpVisibleRegion() const;
    // The answer to handHovered: the hand cursor over a card that may be played now.
    void showCardAccepted(bool accepted);

    // Each call changes one place at once; the port calls them in the order of the game.
    void prepareTable(const TableSetup& setup);
    void setMenuCommands(const MenuCommands& commands);
    void showButton(TableButton button, const QString& caption, bool enabled, bool visible);
    void showHand(Seat seat, const Hand& hand, int count);
    void showTalon(const TalonView& talon);
    void showTable(const TableView& table);
    void showSay(Seat seat, const QString& text, char colour);
    void showScoreBoard(Seat seat, const ScoreBoardView& board);
    void showDealCounter(int dealNo);
    // A seat's move timer in a tournament game; -1 clears it.
    void showMoveTimer(Seat seat, int seconds);
    // For tests: the seconds the seat's timer shows, -1 when none.
    int shownMoveTimer(Seat seat) const { return m_timersShown ? m_timerSeconds[seat] : -1; }
    void showWaitingText(const QString& text);
    void showCaption(const QString& caption);
    // The chat line of network play: shown (its box emptied on the first deal), or disabled.
    void showChat(bool clear);
    void disableChat();
    ChatLine& chat() { return *m_chat; }
    // Animates one card from a place to another; calls arrived when it is there (at once when
    // not paced).
    void fly(CardCode card, CardPlace from, CardPlace to, bool paced,
             std::function<void()> arrived);

    MenuCommands menuCommands() const { return m_menu; }

  signals:
    // Whose turn it is or which card was played, as told to a screen reader.
    void announced(const QString& text);
    // The card under the mouse when a button was pressed over the user's hand.
    void handClicked(bool rightButton, varko::CardCode card);
    // The mouse is over a card of the user's hand; showCardAccepted answers.
    void handHovered(varko::CardCode card);
    void buttonClicked(varko::TableButton button);
    void captionChanged(const QString& caption);
    // A right click on the visible part of the turned-up trump card under the talon.
    void trumpRightClicked(varko::CardCode card);
    // The mouse entered (true) or left (false) the deal counter.
    void dealCounterHovered(bool inside);
    // What the picture store could load for the options (a library may be missing).
    void picturesShown(const varko::PictureSettings& shown);
    // The H key: which card would the master play now?
    void hintRequested();
    // The popup menu's commands that the game allows, each time they change.
    void menuCommandsChanged(const varko::MenuCommands& commands);

  protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;
    void leaveEvent(QEvent* event) override;
    // Keyboard play: choosing and playing a card of the hand, pressing the two buttons.
    void keyPressEvent(QKeyEvent* event) override;

  private:
    struct Flight {
        CardCode card;
        CardPlace from;
        CardPlace to;
        FlightPath path;
        QPoint at;
        std::function<void()> arrived;
        double debtMs = 0; // time owed to sleeps and drawing, paid by the frame timer
    };

    // LayoutTable's colours of the two buttons for the table design.
    void applyButtonDesign();
    void advanceFlight();
    void finishFlight();
    // Every place cleared to the cloth at the layout's places; what they showed is forgotten.
    void placePictures();
    // Draws again what the places showed since they were last cleared (a new size).
    void redrawShownPlaces();
    // The flight in progress, moved onto the layout's path between its two places.
    void retargetFlight();
    CardCode cardAt(QPoint pos) const;
    void setOverDealCounter(bool over);
    // Lifts the card at position (0: none) and tells a screen reader which card it is.
    void choose(int position);
    // Presses a table button as a click would, when it is shown and enabled.
    void press(QPushButton* button);

    const Options& m_options;
    CardPictureStore& m_pictures;
    TableLayout m_layout;
    std::array<Hand, 3> m_hands{};
    std::array<int, 3> m_counts{};
    std::array<HandPicture, 3> m_handPictures;
    TalonPicture m_talon;
    TalonView m_talonView;
    // What each place shows since it was last cleared, to draw it again at another size; a
    // score board is drawn field by field over what it showed, so its draws of the deal are kept
    // in order.
    struct Shown {
        std::array<bool, 3> hand{};
        bool talon = false;
        std::optional<TableView> centre;
        std::array<std::optional<std::pair<QString, char>>, 3> say;
        std::array<std::vector<ScoreBoardView>, 3> board;
        std::optional<int> dealNo;
    } m_shown;
    TableCentrePicture m_centre;
    std::array<NamePlate, 3> m_plates;
    std::array<ScoreBoardPicture, 3> m_boards;
    DealCounterPicture m_dealCounter;
    std::array<MoveTimerPicture, 3> m_timers;
    std::array<int, 3> m_timerSeconds{-1, -1, -1};
    bool m_timersShown = false;
    QString m_waitingText;
    bool m_overDealCounter = false;
    MenuCommands m_menu;
    std::array<QPushButton*, 2> m_buttons{};
    std::optional<Flight> m_flight;
    FlightPacer m_pacer;
    QTimer* m_frameTimer;
    ChatLine* m_chat;
    QCursor m_handCursor;
    QCursor m_arrowCursor;
    TableAnnouncer m_announcer;
    int m_chosen = 0;
    int m_hintSerial = 0;
};

} // namespace varko
