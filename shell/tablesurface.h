#pragma once
// What the table shows, as the window's port sees it: each call changes one place at once.
// The main window implements it; tests implement it with a recorder.

#include "tableport.h"

#include <QString>

#include <functional>

namespace varko {

class TableSurface {
  public:
    virtual ~TableSurface() = default;

    virtual void prepareTable(const TableSetup& setup) = 0;
    virtual void setMenuCommands(const MenuCommands& commands) = 0;
    virtual void showButton(TableButton button, const QString& caption, bool enabled,
                            bool visible) = 0;
    virtual void showHand(Seat seat, const Hand& hand, int count) = 0;
    virtual void showTalon(const TalonView& talon) = 0;
    virtual void showTable(const TableView& table) = 0;
    virtual void showSay(Seat seat, const QString& text, char colour) = 0;
    virtual void showScoreBoard(Seat seat, const ScoreBoardView& board) = 0;
    virtual void showDealCounter(int dealNo) = 0;
    virtual void showWaitingText(const QString& text) = 0;
    virtual void showCaption(const QString& caption) = 0;
    // The chat line of network play: shown (its box emptied on the first deal), or disabled.
    virtual void showChat(bool clear) = 0;
    virtual void disableChat() = 0;
    // Animates one card from a place to another; calls arrived when it is there (at once when
    // not paced).
    virtual void fly(CardCode card, CardPlace from, CardPlace to, bool paced,
                     std::function<void()> arrived) = 0;
};

} // namespace varko
