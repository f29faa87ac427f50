#pragma once
// The profile window: the fourteen public texts of the own account and its photo, which is
// chosen from a file (a JPEG of 200 x 250) and uploaded to the account service.

#include <QDialog>
#include <QPointer>

#include <functional>

class QLabel;
class QLineEdit;

namespace varko {

class CardPictureStore;
class OnlineSession;
class TFormLink;
class TQelCardsButton;
class WordTable;

class TFAcc2 : public QDialog {
    Q_OBJECT
  public:
    TFAcc2(OnlineSession& online, const WordTable& words, const CardPictureStore& pictures,
           QWidget* parent = nullptr);

    // The picture file the player chooses; empty when cancelled. Replaceable by tests.
    std::function<QString()> choosePhoto;

    QLineEdit* field(int index) const { return m_fields.value(index); }
    TQelCardsButton* updateButton() const { return m_update; }
    TQelCardsButton* photoButton() const { return m_upload; }
    QLabel* photo() const { return m_photo; }
    TFormLink* message() const;
    bool waiting() const { return m_waiting; }
    // Picks a photo as a click on it does.
    void pickPhoto();

  signals:
    void requestDone();

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    void onUpdate();
    void onUpload();
    void showPhoto(const QImage& photo);
    void setWaiting(bool on);
    void showMessage(const QString& text);

    OnlineSession& m_online;
    const WordTable& m_words;
    const CardPictureStore& m_pictures;
    QList<QLineEdit*> m_fields;
    QLabel* m_photo;
    TQelCardsButton* m_update;
    TQelCardsButton* m_upload;
    TQelCardsButton* m_close;
    QString m_photoFile;
    bool m_waiting = false;
    QPointer<TFormLink> m_message;
};

} // namespace varko
