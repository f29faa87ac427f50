#pragma once
// The send window: a completed local cycle's score offered to the Windows world table under the
// passport, once.

#include <QDialog>

class QLabel;

namespace varko {

class CardPictureStore;
class OnlineSession;
class TQelCardsButton;
class WordTable;
struct Options;

class TFormServerWrite : public QDialog {
    Q_OBJECT
  public:
    TFormServerWrite(OnlineSession& online, Options& passport, const WordTable& words,
                     const CardPictureStore& pictures, qint64 score, QWidget* parent = nullptr);

    // The card as shown: nick, country and city, score, place (empty until sent).
    QStringList cardTexts() const;
    TQelCardsButton* sendButton() const { return m_send; }
    bool sent() const { return m_sent; }
    bool waiting() const { return m_waiting; }
    // The passport window opened from here (first show with the default nick, or "Passport").
    QDialog* passportWindow() const { return m_passportWindow; }

  signals:
    void sendDone(bool ok);

  protected:
    void showEvent(QShowEvent* event) override;

  private:
    void drawCard();
    void openPassport(bool strict);
    void send();

    OnlineSession& m_online;
    Options& m_passport;
    const WordTable& m_words;
    const CardPictureStore& m_pictures;
    qint64 m_score;
    qint64 m_place = 0;
    QLabel *m_nick, *m_face, *m_flag, *m_city, *m_scoreText, *m_placeText;
    TQelCardsButton *m_send, *m_passportButton, *m_close;
    QDialog* m_passportWindow = nullptr;
    bool m_sent = false;
    bool m_waiting = false;
    bool m_shownOnce = false;
};

} // namespace varko
