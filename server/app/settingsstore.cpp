/*
 * Keeps operator settings as name-value rows in the settings table.
 */
#include "settingsstore.h"

#include "servicecontext.h"

#include <QVariant>

namespace varko {

QString ReadSetting(Storage& storage, const QString& name) {
    QSqlQuery& q = storage.query("SELECT value FROM settings WHERE name = ?");
    q.addBindValue(name);
    // A missing row and a failed query both read as an empty string.
    if (!Run(q) || !q.next())
        return {};
    const QString value = q.value(0).toString();
    q.finish();
    return value;
}

bool WriteSetting(Storage& storage, const QString& name, const QString& value) {
    // Upserts: writing an existing name replaces its value instead of failing on the key.
    QSqlQuery& q = storage.query("INSERT INTO settings (name, value) VALUES (?, ?) "
                                 "ON CONFLICT (name) DO UPDATE SET value = excluded.value");
    q.addBindValue(name);
    q.addBindValue(value);
    return Run(q);
}

bool SettingIsOn(Storage& storage, const QString& name) {
    // Only exact "on" counts.
    return ReadSetting(storage, name) == "on";
}

} // namespace varko
