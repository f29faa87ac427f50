/*
 * Finds addresses a host can show a guest. InterfaceAddresses reads local IPv4 addresses at once,
 * while PublicAddressQuery asks a web service asynchronously and reports the result through
 * answered().
 */
#include "ownaddresses.h"

#include <QNetworkAccessManager>
#include <QNetworkInterface>
#include <QNetworkReply>
#include <QTimer>

namespace varko {

QStringList InterfaceAddresses() {
    QStringList out;
    for (const QNetworkInterface& nic : QNetworkInterface::allInterfaces()) {
        if (!nic.flags().testFlag(QNetworkInterface::IsUp) ||
            nic.flags().testFlag(QNetworkInterface::IsLoopBack))
            continue;
        // The cap is checked per entry, so once six are kept every later address is skipped.
        for (const QNetworkAddressEntry& entry : nic.addressEntries())
            if (entry.ip().protocol() == QAbstractSocket::IPv4Protocol &&
                out.size() < kOwnAddressFields)
                out << entry.ip().toString();
    }
    return out;
}

PublicAddressQuery::PublicAddressQuery(QObject* parent)
    : QObject(parent), m_network(new QNetworkAccessManager(this)) {}

void PublicAddressQuery::start(const QUrl& serviceBase, int timeoutMs) {
    const QUrl url = serviceBase.resolved(QUrl(QStringLiteral("get_ip.php")));
    if (!url.isValid() || url.scheme().isEmpty()) {
        // A deferred empty answer lets callers that connect to answered() after start() still hear
        // the failure.
        QTimer::singleShot(0, this, [this] { emit answered(QString()); });
        return;
    }
    QNetworkRequest request(url);
    // A stalled transfer ends in an error, which gives an empty answer.
    request.setTransferTimeout(timeoutMs);
    m_reply = m_network->get(request);
    connect(m_reply, &QNetworkReply::finished, this, [this] {
        QNetworkReply* reply = m_reply;
        m_reply = nullptr;
        QString address;
        if (reply->error() == QNetworkReply::NoError)
            address = QString::fromUtf8(reply->read(64)).trimmed();
        reply->deleteLater();
        // Only something shaped like an address is shown.
        for (QChar c : address)
            if (!c.isDigit() && c != u'.' && c != u':' && !c.isLetter())
                address.clear();
        emit answered(address);
    });
}

} // namespace varko
