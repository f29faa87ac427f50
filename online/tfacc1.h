#pragma once
// The account window: six pages (the account form, this game's results, the world top ten, Qels,
// the own profile and the club's president). Every request runs through the session's one
// client; a flow of requests goes on reply by reply while the window keeps answering, and the
// commands that would start another wait until it ends.

#include "accountrecords.h"

#include <QDialog>
#include <QPointer>
#include <QUrl>

#include <functional>

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QSpinBox;
class QTabWidget;
class QTableWidget;
class QGridLayout;

namespace varko {

class CardPictureStore;
class OnlineSession;
class TFAcc2;
class TFormLink;
class TQelCardsButton;
class WordTable;

class TFAcc1 : public QDialog {
    Q_OBJECT
  public:
    // `forRatedGame`: opened before an online rated game, so that "Play global rating" may be
    // chosen; `gameInProgress` locks the account form.
    TFAcc1(OnlineSession& online, const WordTable& words, const CardPictureStore& pictures,
           bool forRatedGame = false, bool gameInProgress = false, QWidget* parent = nullptr);

    enum Page { AccountPage, ResultsPage, TopTenPage, QelsPage, AboutMePage, PresidentPage };

    // Yes/No questions; replaceable by tests.
    std::function<bool(const QString& question)> askYesNo;
    // Opens the payment page (the system's browser; tests record it instead).
    std::function<void(const QUrl& page)> openPage;

    bool waiting() const { return m_steps > 0; }
    // The message window last shown, while it is open.
    TFormLink* message() const;
    TFAcc2* profileWindow() const;
    QTabWidget* pages() const { return m_pages; }

  signals:
    // A flow of requests has ended; the pages show its outcome.
    void flowDone();

  protected:
    void showEvent(QShowEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    using Next = std::function<void()>;
    using Step = std::function<void(Next)>;

    // Page construction (tfacc1pages.cpp).
    QWidget* buildAccountPage();
    QWidget* buildResultsPage();
    QWidget* buildTopTenPage();
    QWidget* buildQelsPage();
    QWidget* buildProfilePage(bool president);
    TQelCardsButton* makeButton(const char* word, const QString& name);
    QLabel* makeLabel(const QString& text, bool bold = false);

    // Runs the steps one after another, each when the one before has its reply.
    void runFlow(QList<Step> steps);
    void stepDone();
    void setWaiting(bool on);

    // The requests as flow steps.
    Step readTopTen();
    Step readGameStats();
    Step readRatingPlace();
    Step readMemberCount();
    Step readOwnProfile();
    Step downloadOwnPhoto();
    Step readPresident();
    Step readAccount();

    void onOpen();
    void onCreate();
    void onLogin();
    void onSave();
    void onDelete();
    void onGlobalRating(bool checked);
    void onContinent(int index);
    void onCountry(int index);
    void onSex(int index);
    void onFieldEdited();
    void onRefreshBalance();
    void onRefill();
    void onTransfer();
    void onEditProfile();
    void copyContact(const QString& text);

    void resetForm();
    void fillCountries(int continent);
    void updateForm();
    void redraw();
    void showMessage(const QStringList& lines);
    bool signedIn() const;

    OnlineSession& m_online;
    const WordTable& m_words;
    const CardPictureStore& m_pictures;
    bool m_forRatedGame;
    bool m_gameInProgress;
    QString m_refillAddress;

    QTabWidget* m_pages = nullptr;
    QLabel* m_heading = nullptr;
    QLabel* m_star = nullptr;
    int m_starFrame = 0;
    // Account form.
    QLineEdit* m_nick = nullptr;
    QLineEdit* m_password = nullptr;
    QLineEdit* m_city = nullptr;
    QLineEdit* m_email = nullptr;
    QLineEdit* m_countryKey = nullptr;
    QList<QLabel*> m_lamps;
    QCheckBox* m_hidePassword = nullptr;
    QCheckBox* m_globalRating = nullptr;
    QComboBox* m_continent = nullptr;
    QComboBox* m_country = nullptr;
    QComboBox* m_sex = nullptr;
    QLabel* m_registration = nullptr;
    QLabel* m_members = nullptr;
    TQelCardsButton* m_create = nullptr;
    TQelCardsButton* m_login = nullptr;
    TQelCardsButton* m_save = nullptr;
    TQelCardsButton* m_delete = nullptr;
    // Results.
    QList<QLabel*> m_results;
    TQelCardsButton* m_refreshResults = nullptr;
    // Top ten.
    QTableWidget* m_topTen = nullptr;
    TQelCardsButton* m_refreshTopTen = nullptr;
    // Qels.
    QLabel* m_balance = nullptr;
    TQelCardsButton* m_refreshBalance = nullptr;
    TQelCardsButton* m_refill = nullptr;
    QSpinBox* m_amount = nullptr;
    QLineEdit* m_recipient = nullptr;
    TQelCardsButton* m_transfer = nullptr;
    // The two profiles: photo and fourteen lines each.
    QLabel* m_ownPhoto = nullptr;
    QLabel* m_presidentPhoto = nullptr;
    QLabel* m_presidentNick = nullptr;
    QList<QLabel*> m_ownInfo;
    QList<QLabel*> m_presidentInfo;
    TQelCardsButton* m_editProfile = nullptr;
    TQelCardsButton* m_close = nullptr;

    QList<Step> m_flow;
    int m_steps = 0;
    bool m_resultsRead = false;
    bool m_opened = false;
    bool m_userEdited = false;
    QPointer<TFormLink> m_message;
};

} // namespace varko
