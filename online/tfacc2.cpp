/*
 * Lets the signed-in player edit the public texts of the account and replace its photo, sending
 * each to the account service. The constructor fills one editor per kInfoFields entry from the
 * current user's Info. Typing enables the update button, and a click on the photo runs pickPhoto,
 * which checks the file with PhotoBytes and enables the upload button. The update button's enabled
 * state and a non-empty m_photoFile record what is unsaved, and setWaiting blocks new requests
 * while one is out. Every close goes through done, which can chain saveAndClose and requestEnded
 * so the texts and then the photo are sent before the window shuts.
 */
#include "tfacc2.h"

#include "accountpictures.h"
#include "cardpicturestore.h"
#include "cp1251.h"
#include "onlinesession.h"
#include "tformlink.h"
#include "tqelcardsbutton.h"
#include "wordtable.h"

#include <QFile>
#include <QFileDialog>
#include <QFormLayout>
#include <QImageReader>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QVBoxLayout>

namespace varko {

namespace {

// The photo file as it will be sent: a JPEG of exactly the photo size, else nothing.
std::optional<QByteArray> PhotoBytes(const QString& path) {
    // Reads at most 4 MiB, so a longer file is cut there. The bytes are returned exactly as read,
    // not re-encoded; a file that does not decode as JPEG, or decodes to another size, gives
    // nothing.
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    const QByteArray bytes = file.read(4 * 1024 * 1024);
    const QImage image = QImage::fromData(bytes, "JPEG");
    if (image.isNull() || image.size() != kPhotoSize)
        return std::nullopt;
    return bytes;
}

} // namespace

TFAcc2::TFAcc2(OnlineSession& online, const WordTable& words, const CardPictureStore& pictures,
               QWidget* parent)
    : QDialog(parent), m_online(online), m_words(words), m_pictures(pictures),
      m_photo(new QLabel(this)), m_update(new TQelCardsButton(words.Word("UpdateInfo"), this)),
      m_upload(new TQelCardsButton(words.Word("RefreshPhoto"), this)),
      m_close(new TQelCardsButton(words.Word("Close"), this)) {
    setObjectName(QStringLiteral("TFAcc2"));
    setWindowTitle(words.Word("AboutMe"));
    const FontRoles& fonts = pictures.Fonts();
    // Texts use the serif role at 16 and buttons the bold decorative role at 18, the same as the
    // account window's labels and buttons.
    const QFont text = fonts.font(FontRole::Serif, fonts.FontSize(16, FontRole::Serif));
    const QFont buttons = fonts.font(FontRole::Decor, fonts.FontSize(18, FontRole::Decor), true);
    auto* layout = new QHBoxLayout(this);
    auto* left = new QVBoxLayout;
    m_photo->setObjectName(QStringLiteral("Photo"));
    m_photo->setFixedSize(kPhotoSize + QSize(2 * kPhotoInFrame.x(), 2 * kPhotoInFrame.y()));
    m_photo->setAlignment(Qt::AlignCenter);
    m_photo->setCursor(Qt::PointingHandCursor);
    // A click on the photo is caught by eventFilter below.
    m_photo->installEventFilter(this);
    left->addWidget(m_photo);
    auto* note = new QLabel(words.Word("InfoMayBeVisible"), this);
    note->setFont(text);
    note->setWordWrap(true);
    note->setFixedWidth(m_photo->width());
    left->addWidget(note);
    left->addStretch();
    layout->addLayout(left);

    auto* right = new QVBoxLayout;
    auto* form = new QFormLayout;
    const TInfo14& info = online.account().CurrentUser.Info;
    for (std::size_t i = 0; i < kInfoFields.size(); ++i) {
        const InfoField& f = kInfoFields[i];
        auto* caption = new QWidget(this);
        auto* captionRow = new QHBoxLayout(caption);
        captionRow->setContentsMargins(0, 0, 0, 0);
        captionRow->setSpacing(6);
        auto* icon = new QLabel(caption);
        icon->setFixedSize(20, 20);
        icon->setPixmap(QPixmap::fromImage(ProfileFieldIcon(i, pictures.Decorations())));
        auto* name = new QLabel(words.Word(f.word), caption);
        name->setFont(text);
        captionRow->addWidget(icon);
        captionRow->addWidget(name, 1);
        // Each editor starts with the stored text of its field and that field's own length limit.
        // m_fields keeps the editors in kInfoFields order for onUpdate.
        auto* edit = new QLineEdit(FromCp1251(info.*(f.member)), this);
        edit->setObjectName(QLatin1String(f.word));
        edit->setMaxLength(f.maxLength);
        edit->setMinimumWidth(260);
        // Any edit marks the texts unsaved by enabling the update button, except while a request
        // is out.
        connect(edit, &QLineEdit::textEdited, this, [this] { m_update->setEnabled(!m_waiting); });
        form->addRow(caption, edit);
        m_fields.append(edit);
    }
    right->addLayout(form);
    auto* row = new QHBoxLayout;
    for (TQelCardsButton* b : {m_update, m_upload, m_close}) {
        b->setFont(buttons);
        // Same minimum size rule as makeButton in the account window: text advance plus 70 pixels,
        // by 28.
        b->setMinimumSize(QFontMetrics(buttons).horizontalAdvance(b->text()) + 70, 28);
        row->addWidget(b);
    }
    right->addLayout(row);
    layout->addLayout(right, 1);
    m_update->setObjectName(QStringLiteral("UpdateInfo"));
    m_upload->setObjectName(QStringLiteral("RefreshPhoto"));
    m_close->setObjectName(QStringLiteral("Close"));
    // Both start disabled because nothing is unsaved when the window opens.
    m_update->setEnabled(false);
    m_upload->setEnabled(false);
    connect(m_update, &QPushButton::clicked, this, &TFAcc2::onUpdate);
    connect(m_upload, &QPushButton::clicked, this, &TFAcc2::onUpload);
    // accept calls done with Accepted, so closing with this button also passes through the done
    // override.
    connect(m_close, &QPushButton::clicked, this, &QDialog::accept);
    // The file dialog lists only .jpg and .jpeg names; PhotoBytes still checks the contents.
    choosePhoto = [this] {
        return QFileDialog::getOpenFileName(this, m_words.Word("RefreshPhoto"), QString(),
                                            QStringLiteral("JPEG (*.jpg *.jpeg)"));
    };
    askUnsaved = [this](const QString& question) {
        return AskSaveDiscardStay(this, m_words, windowTitle(), question);
    };
    // Shows the photo already kept in the account, or the placeholder when it is a null image.
    showPhoto(online.account().ownPhoto);
}

// An enabled update button stands for an unsent text edit; a non-empty m_photoFile stands for a
// chosen photo not yet uploaded.
bool TFAcc2::unsaved() const {
    return m_update->isEnabled() || !m_photoFile.isEmpty();
}

void TFAcc2::done(int result) {
    if (m_waiting) {
        // What is being sent may yet fail: the window closes once the server has taken it.
        m_closeWhenSaved = true;
        return;
    }
    // Stay keeps the window open, Discard closes it and drops both, and Save starts the chain
    // through saveAndClose and requestEnded.
    if (unsaved()) {
        switch (askUnsaved(m_words.Word("ProfileUnsaved"))) {
        case UnsavedAnswer::Stay:
            return;
        case UnsavedAnswer::Save:
            m_closeWhenSaved = true;
            saveAndClose();
            return;
        case UnsavedAnswer::Discard:
            break;
        }
    }
    // Cleared so that a request ending later does not try to close the window again.
    m_closeWhenSaved = false;
    QDialog::done(result);
}

// Texts go before the photo. With both pending, onUpdate runs first, its success calls
// requestEnded and that calls back here to run onUpload. The upload's success then reaches the
// last branch, which closes with Accepted whatever result the first done received.
void TFAcc2::saveAndClose() {
    if (m_update->isEnabled()) {
        onUpdate();
    } else if (!m_photoFile.isEmpty()) {
        onUpload();
    } else {
        m_closeWhenSaved = false;
        QDialog::done(Accepted);
    }
}

// requestDone is emitted on every ending. A failure then cancels a pending close, so the window
// stays open showing its message.
void TFAcc2::requestEnded(bool ok) {
    emit requestDone();
    if (!ok)
        m_closeWhenSaved = false;
    else if (m_closeWhenSaved)
        saveAndClose();
}

TFormLink* TFAcc2::message() const {
    return m_message;
}

bool TFAcc2::eventFilter(QObject* watched, QEvent* event) {
    // Only a released mouse button over the photo picks, and never while a request is out; that
    // event is consumed.
    if (watched == m_photo && event->type() == QEvent::MouseButtonRelease && !m_waiting) {
        pickPhoto();
        return true;
    }
    return QDialog::eventFilter(watched, event);
}

void TFAcc2::pickPhoto() {
    // With no chooser set, a pick does nothing.
    const QString path = choosePhoto ? choosePhoto() : QString();
    if (path.isEmpty())
        return;
    const auto bytes = PhotoBytes(path);
    if (!bytes) {
        showMessage(m_words.Word("PhotoMustBeJpg"));
        return;
    }
    // The path is kept, not the bytes; onUpload reads and checks the file again when sending.
    m_photoFile = path;
    showPhoto(QImage::fromData(*bytes, "JPEG"));
    m_upload->setEnabled(true);
}

// Same placeholder fallback, scaling and frame as the profile photos in the account window.
void TFAcc2::showPhoto(const QImage& photo) {
    const TQelUser& user = m_online.account().CurrentUser;
    const QImage shown =
        photo.isNull() ? NoPhotoPicture(user.Sex, m_pictures.Decorations())
                       : photo.scaled(kPhotoSize, Qt::KeepAspectRatio, Qt::SmoothTransformation);
    m_photo->setPixmap(QPixmap::fromImage(FramedPhoto(shown, m_pictures.Decorations())));
}

// Turning waiting off does not re-enable the buttons; each caller restores them from what is still
// unsaved.
void TFAcc2::setWaiting(bool on) {
    m_waiting = on;
    if (on) {
        setCursor(Qt::BusyCursor);
        m_update->setEnabled(false);
        m_upload->setEnabled(false);
    } else {
        unsetCursor();
    }
}

void TFAcc2::onUpdate() {
    TInfo14 info;
    for (std::size_t i = 0; i < kInfoFields.size(); ++i) {
        // '$' and '~' separate the values of the service's replies.
        QByteArray value = ToCp1251(m_fields[qsizetype(i)]->text());
        // Both characters become spaces before the value is stored.
        value.replace('$', ' ').replace('~', ' ');
        info.*(kInfoFields[i].member) = value;
    }
    const TQelUser& user = m_online.account().CurrentUser;
    setWaiting(true);
    // After a successful save the profile is read back, so the editors and CurrentUser.Info show
    // what the service stored.
    m_online.calls().saveProfile(user.Nick, user.Pw, info, this, [this](bool ok) {
        if (!ok) {
            // The edit stays in the form, to be sent again once the server answers.
            setWaiting(false);
            m_update->setEnabled(true);
            m_upload->setEnabled(!m_photoFile.isEmpty());
            showMessage(m_words.Word("ProfileNotSaved"));
            requestEnded(false);
            return;
        }
        m_online.calls().readProfile(
            m_online.account().CurrentUser.Nick, this, [this](const ServiceRead<TInfo14>& read) {
                // A failed read-back keeps the typed texts and the old Info, but the save itself
                // succeeded, so the request still ends as ok.
                if (read.ok) {
                    m_online.account().CurrentUser.Info = read.value;
                    for (std::size_t i = 0; i < kInfoFields.size(); ++i)
                        m_fields[qsizetype(i)]->setText(
                            FromCp1251(read.value.*(kInfoFields[i].member)));
                }
                setWaiting(false);
                // The update button stays disabled from setWaiting, which marks the texts as
                // saved; the upload button follows whether a photo is still chosen.
                m_upload->setEnabled(!m_photoFile.isEmpty());
                requestEnded(true);
            });
    });
}

void TFAcc2::onUpload() {
    // The file is checked again because it may have changed since it was picked; a failure here
    // also cancels a pending close.
    const auto bytes = PhotoBytes(m_photoFile);
    if (!bytes) {
        showMessage(m_words.Word("FailedToUploadPhoto"));
        m_closeWhenSaved = false;
        return;
    }
    const TQelUser& user = m_online.account().CurrentUser;
    // Read before setWaiting disables the button, so an unsent text edit can be restored when the
    // upload ends.
    const bool profileEdited = m_update->isEnabled();
    setWaiting(true);
    m_online.calls().uploadPhoto(user.Nick, user.Pw, *bytes, this, [this, profileEdited](bool ok) {
        if (!ok) {
            setWaiting(false);
            m_upload->setEnabled(true);
            m_update->setEnabled(profileEdited);
            showMessage(m_words.Word("FailedToUploadPhoto"));
            requestEnded(false);
            return;
        }
        // After the upload the avatar is downloaded again and kept as the account's ownPhoto, the
        // picture the account window's own profile shows.
        m_online.calls().downloadAvatar(m_online.account().CurrentUser.Nick, this,
                                        [this, profileEdited](const QImage& photo) {
                                            m_online.account().ownPhoto = photo;
                                            showPhoto(photo);
                                            m_photoFile.clear();
                                            setWaiting(false);
                                            m_update->setEnabled(profileEdited);
                                            requestEnded(true);
                                        });
    });
}

// Only one message is open at a time. m_message is a QPointer, so it reads null once that message
// window has been deleted.
void TFAcc2::showMessage(const QString& text) {
    if (m_message)
        m_message->close();
    m_message = TFormLink::Show(this, m_words, m_pictures.Fonts(),
                                AccountIcon(m_pictures.Decorations()), {text});
}

} // namespace varko
