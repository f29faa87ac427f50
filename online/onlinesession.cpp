/*
 * Holds the online state for one run and sequences its service calls. The constructor settles the
 * directory address from the server-address file or the built-in one and derives the other
 * endpoints from it. The options file may then replace the world-tables and statistics endpoints.
 * Start-up chains the directory fetch and the remembered account's sign-in before emitting
 * startUpDone. In this file the account state changes only through setAccountState, which emits
 * only on a real change.
 */
#include "onlinesession.h"

#include "options.h"
#include "serviceaddress.h"
#include "userfile.h"

#include <QFile>
#include <QFileInfo>

namespace varko {

// m_calls is built from m_client and m_endpoints, so those two must stay declared before it in the
// class; the initializers run in declaration order.
OnlineSession::OnlineSession(const QString& programFolder, QObject* parent)
    : QObject(parent), m_client(this),
      m_endpoints(BuiltInEndpoints(
          ReadServerAddressFile(programFolder, QUrl(QLatin1String(kBuiltInDirectoryAddress))))),
      m_calls(m_client, m_endpoints), m_programFolder(programFolder),
      m_userFile(UserFilePath(programFolder)) {
    // Known from the file's presence alone, before any attempt to read it.
    m_account.userFileExists = QFileInfo::exists(m_userFile);
}

// Each stored path is weighed against the built-in addresses of the directory in force, which
// StoredEndpoint receives as the alternative.
void OnlineSession::takeStoredEndpoints(const Options& options) {
    const ServiceEndpoints builtIn = BuiltInEndpoints(m_endpoints.directory);
    m_endpoints.worldTables = StoredEndpoint(options.topTenServicePath, builtIn.worldTables);
    m_endpoints.stats = StoredEndpoint(options.statisticsServicePath, builtIn.stats);
}

// Uses the same built-in addresses as takeStoredEndpoints, so both directions rest on the
// directory in force.
void OnlineSession::storeEndpoints(Options& options) const {
    const ServiceEndpoints builtIn = BuiltInEndpoints(m_endpoints.directory);
    options.topTenServicePath = StoreEndpoint(m_endpoints.worldTables, builtIn.worldTables);
    options.statisticsServicePath = StoreEndpoint(m_endpoints.stats, builtIn.stats);
}

void OnlineSession::startUp(bool optionsComplete) {
    // The directory is read at every start, for its message and links; its service addresses
    // replace those in force only after a complete options file.
    readDirectoryThen([this] { signInFromUserFile([this] { emit startUpDone(); }); },
                      optionsComplete);
}

void OnlineSession::readDirectory() {
    readDirectoryThen({}, true);
}

// A failed fetch leaves the addresses, links and support details as they were. `next` runs after
// directoryRead in both cases; readDirectory passes an empty one, which the check skips.
void OnlineSession::readDirectoryThen(std::function<void()> next, bool takeAddresses) {
    m_calls.fetchDirectory(this, [this, next, takeAddresses](std::optional<QByteArray> document) {
        if (document) {
            if (takeAddresses)
                ApplyDirectory(*document, m_endpoints);
            m_downloadLink = ReadDownloadLink(*document);
            m_refillLink = ReadRefillLink(*document);
            m_supportDetails = ReadSupportDetails(*document);
            if (const DirectoryMessage message = ReadDirectoryMessage(*document); message.show)
                emit directoryMessage(message);
            emit directoryDocument(*document);
        }
        emit directoryRead(document.has_value());
        if (next)
            next();
    });
}

// The new address is used for the run even when saving its file fails. The endpoints are reset to
// those derived from it, dropping any stored world-tables and statistics paths. Then the directory
// is read again and its addresses are taken.
bool OnlineSession::setDirectoryAddress(const QUrl& address) {
    if (!IsServiceAddress(address))
        return false;
    const bool saved = SaveServerAddressFile(m_programFolder, address);
    m_endpoints = BuiltInEndpoints(address);
    readDirectory();
    return saved;
}

// Goes straight through the client and leaves the endpoints in force untouched; an address
// IsServiceAddress rejects answers false at once, without a network call.
void OnlineSession::testDirectory(const QUrl& address, QObject* owner,
                                  std::function<void(bool)> done) {
    if (!IsServiceAddress(address)) {
        done(false);
        return;
    }
    m_client.fetchDirectory(address, owner, [done](const ServiceReply& reply) { done(reply.ok); });
}

void OnlineSession::signInFromUserFile(std::function<void()> done) {
    const auto finish = [done] {
        if (done)
            done();
    };
    const auto remembered = ReadUserFile(m_userFile);
    m_account.userFileExists = remembered.has_value();
    // No password when there is no user file or RememberedPassword cannot give one back.
    const auto pw = remembered ? RememberedPassword(remembered->pwc) : std::nullopt;
    // An account already signed in, or nothing to sign in with, just finishes.
    if (m_account.state != AccountState::SignedOut || !pw) {
        finish();
        return;
    }
    m_calls.readAccount(remembered->nick, *pw, this,
                        [this, finish](const ServiceRead<TQelUser>& read) {
                            // A failed sign-in still leaves the nick and password in the account
                            // form.
                            m_account.CurrentUser = read.value;
                            // PwC is recomputed from the plain password in the returned record.
                            m_account.CurrentUser.PwC = EncipherPassword(read.value.Pw);
                            if (read.ok)
                                setAccountState(AccountState::SignedIn);
                            finish();
                        });
}

void OnlineSession::takeSignedIn(const TQelUser& user, AccountState state) {
    // The Info held before is kept over the new record's.
    const TInfo14 info = m_account.CurrentUser.Info;
    m_account.CurrentUser = user;
    m_account.CurrentUser.Info = info;
    m_account.CurrentUser.PwC = EncipherPassword(user.Pw);
    setAccountState(state);
}

void OnlineSession::signOut() {
    // The nick and password stay in CurrentUser; only these three counters and the own photo are
    // cleared.
    m_account.CurrentUser.R04 = m_account.CurrentUser.R05 = m_account.CurrentUser.R06 = 0;
    m_account.ownPhoto = QImage();
    setAccountState(AccountState::SignedOut);
}

void OnlineSession::setAccountState(AccountState state) {
    if (m_account.state == state)
        return;
    m_account.state = state;
    emit accountStateChanged(state);
}

bool OnlineSession::saveUserFile() {
    const TQelUser& user = m_account.CurrentUser;
    const bool saved = SaveUserFile(m_userFile, {user.Nick, EncipherPassword(user.Pw)});
    if (saved)
        m_account.userFileExists = true;
    return saved;
}

// A missing file counts as deleted; only a failed removal returns false and leaves userFileExists
// as it was.
bool OnlineSession::deleteUserFile() {
    if (QFileInfo::exists(m_userFile) && !QFile::remove(m_userFile))
        return false;
    m_account.userFileExists = false;
    return true;
}

// startCounted is captured by reference and written when the post returns, so the flag it refers
// to must outlive the call. A start is posted as unique only while not yet counted, and a failed
// unique post leaves the flag false so a later start tries again.
void OnlineSession::reportStart(bool& startCounted, std::function<void()> saved) {
    const bool unique = !startCounted;
    m_calls.postStatistics(PostStartRequest(kThisGameId, unique), this,
                           [&startCounted, unique, saved](bool ok) {
                               if (unique)
                                   startCounted = ok;
                               if (saved)
                                   saved();
                           });
}

void OnlineSession::reportGame(ReportedGame game, qint64 result, qint64 kon) {
    // The outcome is ignored.
    m_calls.postStatistics(PostGameStatsRequest(kThisGameId, GameReport(game, result, kon)), this,
                           [](bool) {});
}

} // namespace varko
