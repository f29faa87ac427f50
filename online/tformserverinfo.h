#pragma once
// The passport: the nick, city, country and sex under which results and chat messages go to the
// world tables when no account is used. It cannot be closed while the nick or city is invalid.

#include <QDialog>

class QComboBox;
class QLabel;
class QLineEdit;

namespace varko {

class CardPictureStore;
class TQelCardsButton;
class WordTable;
struct Options;

class TFormServerInfo : public QDialog {
    Q_OBJECT
  public:
    TFormServerInfo(Options& passport, const WordTable& words, const CardPictureStore& pictures,
                    QWidget* parent = nullptr);

    QLineEdit* nickField() const { return m_nick; }
    QLineEdit* cityField() const { return m_city; }
    QComboBox* continentList() const { return m_continent; }
    QComboBox* countryList() const { return m_country; }
    QComboBox* sexList() const { return m_sex; }
    TQelCardsButton* okButton() const { return m_ok; }

    void done(int result) override;

    // The countries of a continent with their flags, in the language's names.
    static void FillCountries(QComboBox* list, int continent, const WordTable& words);

  private:
    void edited(QLineEdit* field);
    void update();

    Options& m_passport;
    const WordTable& m_words;
    const CardPictureStore& m_pictures;
    QLineEdit* m_nick;
    QLineEdit* m_city;
    QLabel* m_nickLamp;
    QLabel* m_cityLamp;
    QComboBox* m_continent;
    QComboBox* m_country;
    QComboBox* m_sex;
    TQelCardsButton* m_ok;
};

} // namespace varko
