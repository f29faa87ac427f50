#pragma once
// The online side of the program apart from any window: the service client and the addresses in
// force, the signed-in account and what the services said about it, the start-up directory fetch,
// the sign-in with the remembered account and the statistics reports. The main window owns one
// and hands it to the online windows.

#include "accountrecords.h"
#include "servicecalls.h"
#include "serviceclient.h"
#include "serviceendpoints.h"

#include <QImage>
#include <QObject>

namespace varko {

struct Options;

// Everything the program holds about the account for the run.
struct OnlineAccount {
    TQelUser CurrentUser;
    TQelGame CurrentGame;
    AccountState state = AccountState::SignedOut;
    TopTenRows topTen{};
    bool topTenRead = false;
    qint64 memberCount = -1;
    TInfo14 president;
    QImage ownPhoto;       // slot 1
    QImage presidentPhoto; // slot 2
    // Slots 11..14: the seats of the tournament table the lobby shows (two-seat tables use two).
    std::array<QImage, 4> seatPhotos;
    // The tournament top ten's order, kept for the run.
    TourRanking tourTopOrder = TourRanking::Score;
    bool userFileExists = false;
};

class OnlineSession : public QObject {
    Q_OBJECT
  public:
    // The directory's address comes from the "Online server" file in the program's folder, or
    // is the built-in one.
    explicit OnlineSession(const QString& programFolder, QObject* parent = nullptr);

    ServiceCalls& calls() { return m_calls; }
    ServiceClient& client() { return m_client; }
    const ServiceEndpoints& endpoints() const { return m_endpoints; }
    OnlineAccount& account() { return m_account; }
    const OnlineAccount& account() const { return m_account; }
    QString userFilePath() const { return m_userFile; }
    QUrl directoryAddress() const { return m_endpoints.directory; }
    // The file the menu's download icon offers; empty when the directory names none.
    QString downloadLink() const { return m_downloadLink; }
    // The club's payment page for adding Qels; empty when the directory names none.
    QString refillLink() const { return m_refillLink; }
    // The club's support details for the support window; empty when the directory names none.
    QList<SupportDetail> supportDetails() const { return m_supportDetails; }

    // The world-tables and statistics addresses kept in the options file.
    void takeStoredEndpoints(const Options& options);
    void storeEndpoints(Options& options) const;

    // Start-up: the directory is read first (its addresses are taken only with a complete
    // options file); then the remembered account signs in. Ends with startUpDone().
    void startUp(bool optionsComplete);
    // Reads the directory and takes its addresses; directoryRead() tells the outcome.
    void readDirectory();
    // Another club's server: kept in its own file beside the options file and read at once.
    // False when the file could not be written (the address is used for this run all the same).
    bool setDirectoryAddress(const QUrl& address);
    // Whether a directory answers at that address (the "Test" button).
    void testDirectory(const QUrl& address, QObject* owner, std::function<void(bool)> done);

    // Signs in with the user file's account, if there is one; silent on failure. `done` runs
    // when that is settled.
    void signInFromUserFile(std::function<void()> done = {});
    // A successful sign-in's record: the state follows, PwC is taken from the password.
    void takeSignedIn(const TQelUser& user, AccountState state);
    void signOut();
    void setAccountState(AccountState state);
    // Writes the user file with the current nick and password.
    bool saveUserFile();
    bool deleteUserFile();

    // The start-up report; `startCounted` is the options' flag, set when a unique start was
    // counted. `saved` runs once the report is through, to save the options.
    void reportStart(bool& startCounted, std::function<void()> saved);
    void reportGame(ReportedGame game, qint64 result, qint64 kon);

  signals:
    void directoryRead(bool answered);
    // The directory's whole text, for the parts that read entries of their own from it.
    void directoryDocument(const QByteArray& document);
    void directoryMessage(const DirectoryMessage& message);
    void accountStateChanged(AccountState state);
    void startUpDone();

  private:
    void readDirectoryThen(std::function<void()> next, bool takeAddresses);

    ServiceClient m_client;
    ServiceEndpoints m_endpoints;
    ServiceCalls m_calls;
    OnlineAccount m_account;
    QString m_programFolder;
    QString m_userFile;
    QString m_downloadLink;
    QString m_refillLink;
    QList<SupportDetail> m_supportDetails;
};

} // namespace varko
