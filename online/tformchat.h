#pragma once
// The chat of the sister games: the ten newest messages in bands of 50 pixels, new ones marked,
// and one message sent at most every 15 seconds under the passport's name.

#include "accountrecords.h"

#include <QDialog>

#include <array>
#include <chrono>

class QCheckBox;
class QLabel;
class QLineEdit;
class QTimer;

namespace varko {

class CardPictureStore;
class ChatNewsChecks;
class OnlineSession;
class TQelCardsButton;
class WordTable;
struct Options;

class TFormChat : public QDialog {
    Q_OBJECT
  public:
    TFormChat(OnlineSession& online, ChatNewsChecks& checks, Options& passport,
              const WordTable& words, const CardPictureStore& pictures, QWidget* parent = nullptr);

    // The passport window changed the passport: the message field follows it.
    void passportChanged();
    // The passport window opened by "Passport", while it is open.
    QDialog* passportWindow() const { return m_passportWindow; }
    // The bands as shown, top first: header line and text; empty bands are not listed.
    QStringList bandTexts() const;
    // Which bands carry the "new" mark, top first.
    QList<bool> newMarks() const;
    bool noConnect() const;
    // The list was read and holds no message: a line says so.
    bool noMessages() const;
    TQelCardsButton* refreshButton() const { return m_refresh; }
    // The refresh timer's period (15 s; tests shorten it).
    void setRefreshInterval(std::chrono::milliseconds interval);
    bool waiting() const { return m_waiting; }
    QLineEdit* messageField() const { return m_message; }

  signals:
    void listDrawn(bool ok);
    void sent(bool ok);

  protected:
    void showEvent(QShowEvent* event) override;

  private:
    struct Band {
        QWidget* frame;
        QLabel *number, *flag, *face, *header, *text, *mark;
    };
    bool passportValid() const;
    void readList();
    void drawList();
    void send();
    void sendAfter(qint64 newest, const QString& message);

    OnlineSession& m_online;
    ChatNewsChecks& m_checks;
    Options& m_passport;
    const WordTable& m_words;
    const CardPictureStore& m_pictures;
    std::array<Band, 10> m_bands;
    std::array<TQelRecord, 10> m_rows{};
    bool m_rowsRead = false;
    QLabel* m_noConnect;
    QLabel* m_noMessages;
    QCheckBox* m_lastAtBottom;
    QCheckBox* m_openOnNew;
    QLineEdit* m_message;
    TQelCardsButton *m_send, *m_refresh, *m_passportButton, *m_close;
    // Every 15 s it offers the refresh button and, after a send, the message field again.
    QTimer* m_pause;
    bool m_sendPaused = false;
    QDialog* m_passportWindow = nullptr;
    bool m_waiting = false;
};

} // namespace varko
