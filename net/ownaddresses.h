#pragma once
// The computer's own addresses, offered to a host so that the guest knows where to connect.

#include <QObject>
#include <QStringList>
#include <QUrl>

class QNetworkAccessManager;
class QNetworkReply;

namespace varko {

inline constexpr int kOwnAddressFields = 6;

// The IPv4 address of each network interface that is up, loopback left out, at most six.
QStringList InterfaceAddresses();

// Asks the public-address service for the address the world sees; answers once, with an empty
// text on any failure or after the time-out.
class PublicAddressQuery : public QObject {
    Q_OBJECT
  public:
    explicit PublicAddressQuery(QObject* parent = nullptr);
    // serviceBase ends with "/"; the query is a GET of serviceBase + "get_ip.php".
    void start(const QUrl& serviceBase, int timeoutMs = 5000);

  signals:
    void answered(const QString& address);

  private:
    QNetworkAccessManager* m_network;
    QNetworkReply* m_reply = nullptr;
};

} // namespace varko
