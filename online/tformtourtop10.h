#pragma once
// "Tournament Top Ten": the tournament's best players in the chosen order and the local player's
// place, opened from the tournament lobby.

#include "tourrequests.h"

#include <QDialog>

namespace varko {

class CardPictureStore;
class OnlineSession;
class TourTopTenPanel;
class TQelCardsButton;
class WordTable;

class TFormTourTop10 : public QDialog {
    Q_OBJECT
  public:
    // `player`: the local player's figures, whose value in the chosen order gives the place.
    TFormTourTop10(OnlineSession& online, const WordTable& words, const CardPictureStore& pictures,
                   const TQelClient& player, QWidget* parent = nullptr);

    TourTopTenPanel* panel() const { return m_panel; }
    TQelCardsButton* okButton() const { return m_ok; }

  protected:
    void showEvent(QShowEvent* event) override;

  private:
    TourTopTenPanel* m_panel;
    TQelCardsButton* m_ok;
};

} // namespace varko
