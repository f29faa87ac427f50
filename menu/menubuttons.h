#pragma once
// The buttons of the menu screen: the profile list of the club with its header plate, "New
// Player", "Exit", "Options", "Top Ten", "History" and "Mode", laid out for the window's size in
// the classic or the picture design. They report clicks by signals.

#include "tablescale.h"
#include "tqelcardsbutton.h"

#include <QByteArray>
#include <QList>
#include <QObject>

#include <array>
#include <optional>

class QWidget;

namespace varko {

class CardPictureStore;
class WordTable;
struct Options;

class MenuButtons : public QObject {
    Q_OBJECT
  public:
    // The buttons are children of screen.
    MenuButtons(const Options& options, const WordTable& words, const CardPictureStore& pictures,
                QWidget& screen);

    QPushButton* newPlayerButton() const { return m_newPlayer; }
    QPushButton* optionsButton() const { return m_optionsButton; }
    QPushButton* modeButton() const { return m_mode; }
    QPushButton* historyButton() const { return m_history; }
    QPushButton* exitButton() const { return m_exit; }
    // The bottom edge of the profile list's last row.
    int lastProfileBottom() const;

    void place(const TableScale& scale);
    // Puts the keyboard focus on the first button that takes a press: a profile, else "New
    // Player".
    void focusFirst();
    // The classic or the picture look of the buttons, as the options say.
    void applyDesign();
    void applyTexts();
    // The profiles of the club as the club file holds them (none: an unreadable club).
    void showProfiles(const std::optional<QByteArray>& club, int displayMode);
    // While an account is signed in, the fifth button plays its rated game and shows the
    // account as a profile line for each display mode (1: the cycle, 2: the career); empty
    // lines give the button back to profile 5. Taken at the next showProfiles.
    void setAccountLines(const std::array<QByteArray, 2>& lines) { m_accountLines = lines; }

  signals:
    void profileClicked(int slot);
    void newPlayerClicked();
    void exitClicked();
    void optionsClicked();
    void topTenClicked();
    void historyClicked();
    void modeClicked();

  private:
    std::array<QByteArray, 2> m_accountLines;
    // Every button but the profile list and its header.
    QList<TQelCardsButton*> commandButtons() const;

    const Options& m_options;
    const WordTable& m_words;
    const CardPictureStore& m_pictures;
    QWidget& m_screen;
    TableScale m_scale;
    QList<TQelCardsButton*> m_profileButtons;
    TQelCardsButton* m_newPlayer;
    TQelCardsButton* m_panel4; // the profile list's header, a plate that takes no clicks
    TQelCardsButton* m_exit;
    TQelCardsButton* m_optionsButton;
    TQelCardsButton* m_topTen;
    TQelCardsButton* m_history;
    TQelCardsButton* m_mode;
};

} // namespace varko
