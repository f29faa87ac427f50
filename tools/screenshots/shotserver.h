#pragma once
// A varko-server of the screenshots' own: SQLite and its data in a temporary folder, its
// services on a free port and its ten tournament tables on ten free ports in a row; stopped when
// it goes. Sets of pictures that show the online windows fill it with a sample club.

#include <QProcess>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <QUrl>

namespace varko {

class OnlineSession;

class ShotServer {
  public:
    explicit ShotServer(
        const QProcessEnvironment& environment = QProcessEnvironment::systemEnvironment());
    ~ShotServer();
    ShotServer(const ShotServer&) = delete;
    ShotServer& operator=(const ShotServer&) = delete;

    bool started() const { return m_started; }
    quint16 port() const { return m_port; }
    quint16 tablesBase() const { return m_tables; }
    QString databaseUrl() const;
    QString dataFolder() const; // the files it serves
    QUrl directoryUrl() const;
    // A folder of the temporary folder, made if missing: a program folder, say.
    QString folder(const QString& name) const;
    // An admin command against its database; says whether it succeeded.
    bool admin(const QStringList& command) const;

  private:
    QTemporaryDir m_dir;
    QProcess m_process;
    quint16 m_port = 0;
    quint16 m_tables = 0;
    bool m_started = false;
};

// Reads the club's directory into `online`, asking again while the server is still starting.
bool ReadDirectoryWhenItAnswers(OnlineSession& online);

} // namespace varko
