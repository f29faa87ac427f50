#pragma once
// What the request handlers share: the database, the per-address limits, the data folder, and
// the conversions between the code page of the wire and the database's Unicode text.

#include "ratelimiter.h"
#include "storage.h"

#include <QByteArray>
#include <QString>

namespace varko {

struct ServiceContext {
    Storage& storage;
    RateLimiter& signInLimiter;
    QString dataDir;
};

QString DbText(const QByteArray& cp1251);
QByteArray WireText(const QVariant& dbValue);
QByteArray WireNumber(const QVariant& dbValue);

// Runs a prepared statement, logging a failure.
bool Run(QSqlQuery& query);

qint64 NowMs();

} // namespace varko
