#include "checkpointer.h"

#include "serverlog.h"

#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>

#include <chrono>

namespace varko {

SqliteCheckpointer::SqliteCheckpointer(const QString& path)
    : m_thread([path](std::stop_token stop) {
          const QString name = "varko-checkpoint";
          {
              // A connection belongs to the thread that opened it.
              QSqlDatabase db = QSqlDatabase::addDatabase("QSQLITE", name);
              db.setDatabaseName(path);
              db.setConnectOptions("QSQLITE_BUSY_TIMEOUT=1000");
              if (db.open()) {
                  while (!stop.stop_requested()) {
                      for (int i = 0; i < 5 && !stop.stop_requested(); ++i)
                          std::this_thread::sleep_for(std::chrono::milliseconds(100));
                      QSqlQuery q(db);
                      if (!q.exec("PRAGMA wal_checkpoint(PASSIVE)"))
                          qCWarning(lcServer) << "checkpoint failed:" << q.lastError().text();
                  }
                  db.close();
              } else {
                  qCWarning(lcServer) << "no checkpoint connection:" << db.lastError().text();
              }
          }
          QSqlDatabase::removeDatabase(name);
      }) {}

SqliteCheckpointer::~SqliteCheckpointer() {
    m_thread.request_stop();
    if (m_thread.joinable())
        m_thread.join();
}

} // namespace varko
