#pragma once
// The profile window: the fourteen public texts of the own account and its photo, which is
// chosen from a file (a JPEG of 200 x 250) and uploaded to the account service.

#include "wordmessagebox.h"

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
    // Asked on closing while an edit or a chosen photo is not on the server. Replaceable by tests.
    std::function<UnsavedAnswer(const QString& question)> askUnsaved;

    QLineEdit* field(int index) const { return m_fields.value(index); }
    TQelCardsButton* updateButton() const { return m_update; }
    TQelCardsButton* photoButton() const { return m_upload; }
    QLabel* photo() const { return m_photo; }
    TFormLink* message() const;
    bool waiting() const { return m_waiting; }
    // Picks a photo as a click on it does.
    void pickPhoto();
    // An edit or a chosen photo that the server has not taken yet.
    bool unsaved() const;
    // Every way of closing comes here: an unsaved edit is not dropped without asking.
    void done(int result) override;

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
    // The next of what is unsaved is sent; once nothing is left, the window closes.
    void saveAndClose();
    // A request ended: a close that waits for it goes on, or gives way to the failure.
    void requestEnded(bool ok);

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
    bool m_closeWhenSaved = false;
    QPointer<TFormLink> m_message;
};

} // namespace varko
