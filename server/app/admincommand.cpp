/*
 * Runs one operator command given as words, the verb first and then its arguments. It sets the
 * text in *message and returns whether the change was stored. credit changes a balance through
 * CreditQels; the other verbs write a setting through WriteSetting.
 */
#include "admincommand.h"

#include "cp1251.h"
#include "qelservice.h"
#include "settingsstore.h"

namespace varko {

bool RunAdminCommand(Storage& storage, const QStringList& command, QString* message) {
    // An empty command gives an empty verb and ends at "unknown command".
    const QString& verb = command.value(0);
    if (verb == "credit") {
        // Text that is not a number gives 0; a negative amount debits, and CreditQels refuses it
        // if the balance would go below 0.
        const qint64 amount = command.value(2).toLongLong();
        // The nick is converted to CP1251 bytes before the lookup.
        if (!CreditQels(storage, ToCp1251(command.value(1)), amount)) {
            *message = "no account " + command.value(1) + ", or the balance would go below 0";
            return false;
        }
        *message = QString("credited %1 Qels to %2").arg(amount).arg(command.value(1));
        return true;
    }
    if (verb == "pause-top-ten" || verb == "pause-chat") {
        // The verb itself is the setting key, and the argument is stored as typed, with no '#'
        // removed.
        const bool ok = WriteSetting(storage, verb, command.value(1));
        *message = verb + " " + command.value(1);
        return ok;
    }
    if (verb == "news") {
        // '#' ends a value in the directory, so it cannot be part of a line.
        QStringList lines = command.mid(1);
        for (QString& line : lines)
            line.remove('#').remove('\n').remove('\r');
        // Only a single argument "off" turns the message off; "off" together with more words is
        // stored as text.
        const bool off = lines == QStringList{"off"};
        // "off" is an empty text: a null one would be stored as a missing value and refused.
        const QString text = off ? QStringLiteral("") : lines.join('\n');
        const bool ok = WriteSetting(storage, kSettingNews, text);
        *message = off ? "start-up message off" : "start-up message set";
        return ok;
    }
    if (verb == "support") {
        // '#' ends a value in the directory, so it cannot be part of one.
        QStringList values = command.mid(1);
        for (QString& value : values)
            value.remove('#').remove('\n').remove('\r');
        const bool off = values == QStringList{"off"};
        const QString text = off ? QStringLiteral("") : values.join('\n');
        const bool ok = WriteSetting(storage, kSettingSupport, text);
        *message = off ? "support details off" : "support details set";
        return ok;
    }
    if (verb == "download-link") {
        // Only the first argument is stored; any further words are dropped.
        const bool ok = WriteSetting(storage, kSettingDownload, command.value(1).remove('#'));
        *message = "download link set";
        return ok;
    }
    if (verb == "refill") {
        // "off" stores an empty text, the same as for news and support.
        const bool off = command.value(1) == QLatin1String("off");
        const bool ok = WriteSetting(storage, kSettingRefill,
                                     off ? QStringLiteral("") : command.value(1).remove('#'));
        *message = off ? "refill page off" : "refill page set";
        return ok;
    }
    *message = "unknown command";
    return false;
}

} // namespace varko
