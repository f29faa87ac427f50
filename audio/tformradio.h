#pragma once
// The radio window: the switch, the station's logo in its frame, the country and station lists
// and the volume row, placed by the window's design. Every command goes to the Radio.

#include "windowlook.h"

#include <QDialog>

class QComboBox;
class QLabel;

namespace varko {

class ElidedComboBox;
struct FontRoles;
class Radio;
class TQelCardsButton;
class WordTable;

class TFormRadio : public QDialog {
    Q_OBJECT
  public:
    // The rows of one design: the client height and the tops of the switch and logo panel, the
    // two lists, the volume row and Ok.
    struct Rows {
        int clientHeight;
        int pictures;
        int countries;
        int stations;
        int volume;
        int ok;
    };
    static Rows RowsFor(WindowDesign design);

    TFormRadio(Radio& radio, const WordTable& words, const FontRoles& fonts,
               QWidget* parent = nullptr);

    QLabel* switchPicture() const { return m_switch; }
    QLabel* logoPanel() const { return m_logo; }
    QLabel* volumeDisplay() const { return m_volume; }
    ElidedComboBox* countryList() const { return m_countries; }
    ElidedComboBox* stationList() const { return m_stations; }
    TQelCardsButton* minusButton() const { return m_minus; }
    TQelCardsButton* plusButton() const { return m_plus; }
    TQelCardsButton* okButton() const { return m_ok; }
    // The picture names shown now (for tests and screenshots).
    QString switchPictureName() const;
    QString volumePictureName() const;

  protected:
    void showEvent(QShowEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    void placeRows();
    void colourLists();
    void showFlags(QComboBox* list);
    void fillStations(int countryIndex);
    void chooseStation(int entry);
    void drawSwitch();
    void drawVolumeAndLogo();

    Radio& m_radio;
    QLabel* m_switch;
    QLabel* m_logo;
    QLabel* m_volume;
    ElidedComboBox* m_countries;
    ElidedComboBox* m_stations;
    TQelCardsButton* m_minus;
    TQelCardsButton* m_plus;
    TQelCardsButton* m_ok;
};

} // namespace varko
