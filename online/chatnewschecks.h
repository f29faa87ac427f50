#pragma once
// Whether there is unseen news or an unread chat message, kept for the menu screen's indicators,
// and what the player has seen, kept in the two state files that the sister games share. The
// checks run when the menu screen is shown anew and from a 10 s tick.

#include "chatnews.h"
#include "onlinesession.h"

#include <QUrl>

#include <functional>

namespace varko {

// The state files live with the files the sister games share (SharedFilesFolder).
QString SharedStatePath(const QString& programFolder, const char* fileName);
// Creates the file with its first values when it is missing; an unreadable file counts as
// nothing seen.
ChatState LoadChatState(const QString& path);
bool SaveChatState(const QString& path, const ChatState& state);
qint64 LoadNewsSeen(const QString& path);
bool SaveNewsSeen(const QString& path, qint64 seen);

class ChatNewsChecks : public QObject {
    Q_OBJECT
  public:
    ChatNewsChecks(OnlineSession& session, const QString& programFolder, QObject* parent = nullptr);

    // Opening an address in the system's browser; tests replace it.
    void setBrowser(std::function<void(const QUrl&)> open) { m_browser = std::move(open); }

    void checkNews(std::function<void(bool)> done = {});
    void checkChat(std::function<void(bool)> done = {});
    // The menu screen was shown anew (from the intro or a game).
    void menuShown();
    // The 10 s tick: the news every third tick while none is pending and the menu is shown, the
    // chat every ninetieth while no message is pending.
    void tick(bool menuVisible, bool gameOnTable, bool chatWindowOpen);

    void openNews();
    // False when the directory pauses the chat (the caller says so); otherwise the newest
    // message counts as seen and the caller shows the chat window, then calls chatClosed().
    bool openChat();
    void chatClosed();

    bool newsPending() const { return m_newsPending; }
    bool chatPending() const { return m_chatPending; }
    qint64 newestNews() const { return m_newestNews; }
    qint64 newestChat() const { return m_newestChat; }
    // The newest message the player had seen before this visit to the chat: newer ones are new.
    qint64 lastSeenChat() const { return m_lastSeenChat; }
    void setLastSeenChat(qint64 seen);
    ChatState chatState() const { return m_chatState; }
    void setChatOptions(bool lastAtBottom, bool openOnNew);
    QString chatStatePath() const { return m_chatFile; }
    QString newsStatePath() const { return m_newsFile; }

  signals:
    void indicatorsChanged(bool newsPending, bool chatPending);
    void soundWanted(const QString& name);
    // A new message arrived during a game and the player asked to see such messages at once.
    void chatWindowWanted();

  private:
    void setPending(bool news, bool chat);

    OnlineSession& m_session;
    QString m_chatFile, m_newsFile;
    std::function<void(const QUrl&)> m_browser;
    ChatState m_chatState;
    qint64 m_newestNews = 0, m_newestChat = 0, m_lastSeenChat = 0;
    bool m_newsPending = false, m_chatPending = false;
    qint64 m_ticks = 0;
};

} // namespace varko
