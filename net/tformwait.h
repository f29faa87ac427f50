#pragma once
// The wait window of network play: shows how the connection stands until the other program has
// joined (host) or answered (guest).

#include <QDialog>

class QLabel;
class QTimer;

namespace varko {

struct FontRoles;
class LanSession;
class TQelCardsButton;
class WordTable;

class TFormWait : public QDialog {
    Q_OBJECT
  public:
    TFormWait(const WordTable& words, const FontRoles& fonts, LanSession& session,
              QWidget* parent = nullptr);

    TQelCardsButton* okButton() const { return m_ok; }
    TQelCardsButton* cancelButton() const { return m_cancel; }
    QString status() const;

  private:
    void onSecond();

    const WordTable& m_words;
    LanSession& m_session;
    QLabel* m_status;
    QLabel* m_connected;
    TQelCardsButton* m_ok;
    TQelCardsButton* m_cancel;
    QTimer* m_timer;
};

} // namespace varko
