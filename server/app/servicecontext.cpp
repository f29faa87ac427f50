/*
 * Converts text between cp1251 wire bytes and database strings, and runs statements, logging
 * failures.
 */
#include "servicecontext.h"

#include "cp1251.h"
#include "serverlog.h"

#include <QDateTime>
#include <QSqlError>
#include <QVariant>

namespace varko {

QString DbText(const QByteArray& cp1251) {
    return FromCp1251(cp1251);
}

QByteArray WireText(const QVariant& dbValue) {
    return ToCp1251(dbValue.toString());
}

QByteArray WireNumber(const QVariant& dbValue) {
    // A null or non-numeric value goes out as 0.
    return QByteArray::number(dbValue.toLongLong());
}

bool Run(QSqlQuery& query) {
    if (query.exec())
        return true;
    qCWarning(lcServer) << "query failed:" << query.lastQuery().left(80)
                        << query.lastError().text();
    // Marks the failure so the storage can later check for a lost connection.
    NoteQueryFailure();
    return false;
}

qint64 NowMs() {
    return QDateTime::currentMSecsSinceEpoch();
}

} // namespace varko
