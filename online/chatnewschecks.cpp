/*
 * Keeps the news and chat indicators and the shared state files behind them. checkNews and
 * checkChat compare the newest number from the server with the stored seen value, then update the
 * pending flags through setPending, which signals only on a change. tick spaces the checks out.
 * openNews, openChat and setLastSeenChat write what has been seen back to the files. The chat
 * state is reloaded from its file before each chat check, so changes written by a sister game are
 * picked up.
 */
#include "chatnewschecks.h"

#include "resourcefolder.h"
#include "savefile.h"

#include <QDesktopServices>
#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace varko {

namespace {

// State files are a few bytes; anything longer is not one of ours.
constexpr qint64 kMaxStateBytes = 256;

// Reads at most kMaxStateBytes, so a longer file is cut short rather than refused. A file that
// cannot be opened gives nullopt.
std::optional<QByteArray> ReadSmallFile(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    return file.read(kMaxStateBytes);
}

} // namespace

QString SharedStatePath(const QString& programFolder, const char* fileName) {
    return QDir(SharedFilesFolder(programFolder)).filePath(QLatin1String(fileName));
}

ChatState LoadChatState(const QString& path) {
    // A missing file is written with the default state, so later loads and the sister games find
    // it.
    if (!QFile::exists(path)) {
        const ChatState first;
        SaveChatState(path, first);
        return first;
    }
    const auto bytes = ReadSmallFile(path);
    // A file that cannot be opened is parsed as if it were empty.
    return bytes ? ReadChatStateText(*bytes) : ReadChatStateText({});
}

bool SaveChatState(const QString& path, const ChatState& state) {
    return ReplaceFileContents(path, WriteChatStateText(state));
}

qint64 LoadNewsSeen(const QString& path) {
    const auto bytes = ReadSmallFile(path);
    // A missing or unreadable news file counts as nothing seen, 0.
    return bytes ? ReadNewsStateText(*bytes) : 0;
}

bool SaveNewsSeen(const QString& path, qint64 seen) {
    return ReplaceFileContents(path, WriteNewsStateText(seen));
}

ChatNewsChecks::ChatNewsChecks(OnlineSession& session, const QString& programFolder,
                               QObject* parent)
    : QObject(parent), m_session(session),
      m_chatFile(SharedStatePath(programFolder, kChatStateFileName)),
      m_newsFile(SharedStatePath(programFolder, kNewsStateFileName)),
      m_browser([](const QUrl& url) { QDesktopServices::openUrl(url); }),
      m_chatState(LoadChatState(m_chatFile)) {
    // The seen value at start-up decides which messages count as new on the first chat visit.
    m_lastSeenChat = m_chatState.seen;
}

void ChatNewsChecks::setPending(bool news, bool chat) {
    // No signal is sent when neither flag changes, so repeated checks do not redraw the
    // indicators.
    if (news == m_newsPending && chat == m_chatPending)
        return;
    m_newsPending = news;
    m_chatPending = chat;
    emit indicatorsChanged(news, chat);
}

void ChatNewsChecks::checkNews(std::function<void(bool)> done) {
    // The seen value is read before the fetch, so the comparison uses the file as it was when the
    // check began.
    const qint64 seen = LoadNewsSeen(m_newsFile);
    m_session.calls().fetchDocument(m_session.endpoints().newsPage, this,
                                    [this, seen, done](const std::optional<QByteArray>& page) {
                                        // A failed fetch sets the newest number to 0, which clears
                                        // the indicator whenever the stored seen value is 0 or
                                        // more.
                                        m_newestNews = page ? NewsNumber(*page) : 0;
                                        const bool unseen = seen < m_newestNews;
                                        setPending(unseen, m_chatPending);
                                        if (done)
                                            done(unseen);
                                    });
}

void ChatNewsChecks::checkChat(std::function<void(bool)> done) {
    m_chatState = LoadChatState(m_chatFile);
    m_lastSeenChat = m_chatState.seen;
    m_session.calls().readGameRecords(
        kChatGameId, this, [this, done](const ServiceRead<std::array<TQelRecord, 10>>& read) {
            // The first of the ten records carries the newest message's number in its Score. A
            // failed read counts as 0.
            m_newestChat = read.ok ? read.value[0].Score : 0;
            const bool unread = m_lastSeenChat < m_newestChat;
            setPending(m_newsPending, unread);
            if (done)
                done(unread);
        });
}

void ChatNewsChecks::menuShown() {
    checkNews();
    checkChat();
}

void ChatNewsChecks::tick(bool menuVisible, bool gameOnTable, bool chatWindowOpen) {
    ++m_ticks;
    // m_ticks starts at 0 and is incremented first, so the first news check comes on the third
    // call and the first chat check on the ninetieth.
    if (m_ticks % 3 == 0 && !m_newsPending && menuVisible)
        checkNews();
    if (m_ticks % 90 == 0 && !m_chatPending)
        checkChat([this, gameOnTable, chatWindowOpen](bool unread) {
            if (!unread)
                return;
            emit soundWanted(QStringLiteral("WToMenK"));
            // The window is wanted only during a game, when openOnNew is set and the chat window
            // is not already open. The two flags are the ones passed at this tick, not their
            // values when the reply arrives.
            if (gameOnTable && m_chatState.openOnNew && !chatWindowOpen)
                emit chatWindowWanted();
        });
}

void ChatNewsChecks::openNews() {
    // The newest number from the last news check becomes the seen one, so opening before any reply
    // has arrived saves 0.
    SaveNewsSeen(m_newsFile, m_newestNews);
    emit soundWanted(QStringLiteral("WOpenFo"));
    m_browser(m_session.endpoints().newsPage);
    setPending(false, m_chatPending);
}

bool ChatNewsChecks::openChat() {
    if (m_session.endpoints().chatPaused)
        return false;
    // max keeps the stored value from going back when the last check failed and left m_newestChat
    // at 0.
    m_chatState.seen = std::max(m_chatState.seen, m_newestChat);
    SaveChatState(m_chatFile, m_chatState);
    setPending(m_newsPending, false);
    return true;
}

void ChatNewsChecks::chatClosed() {
    setPending(m_newsPending, false);
}

void ChatNewsChecks::setLastSeenChat(qint64 seen) {
    // m_lastSeenChat follows the caller exactly, while the stored seen value only grows.
    m_lastSeenChat = seen;
    m_chatState.seen = std::max(m_chatState.seen, seen);
    SaveChatState(m_chatFile, m_chatState);
}

void ChatNewsChecks::setChatOptions(bool lastAtBottom, bool openOnNew) {
    m_chatState.lastAtBottom = lastAtBottom;
    m_chatState.openOnNew = openOnNew;
    SaveChatState(m_chatFile, m_chatState);
}

} // namespace varko
