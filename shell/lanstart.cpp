/*
 * HostPortProblem turns the session's host error into a message. ConnectForNetworkPlay joins as
 * guest when the entry's role is 2 and hosts otherwise. It then holds a modal wait window until
 * the other side arrives, and closes the session on any outcome but a connection.
 */
#include "lanstart.h"

#include "appcontext.h"
#include "cp1251.h"
#include "dresswindow.h"
#include "lansession.h"
#include "tformwait.h"
#include "wordmessagebox.h"

namespace varko {

QString HostPortProblem(const WordTable& words, const LanSession& lan, const QString& port) {
    QString reason;
    // Only two errors have words of their own; any other reason is the socket's own text.
    switch (lan.hostError()) {
    case QAbstractSocket::AddressInUseError:
        reason = words.Word("PortInUse");
        break;
    case QAbstractSocket::SocketAccessError:
        reason = words.Word("PortNoPermission");
        break;
    default:
        reason = lan.hostErrorText();
        break;
    }
    return words.Word("PortCannotBeOpened") + QStringLiteral(": ") + port + u'\n' + reason;
}

bool ConnectForNetworkPlay(QWidget* parent, AppContext& context, LanSession& lan,
                           const TFormPassword::Result& entry) {
    const QByteArray name = ToCp1251(entry.name);
    const quint16 port = static_cast<quint16>(entry.port.toUInt());
    // A join failure is not reported here; the wait window shows how the join stands.
    if (entry.role == 2) {
        context.options.serverAddress = entry.address;
        lan.join(entry.address, port, name);
    } else if (!lan.host(port, name)) {
        ShowMessage(parent, QMessageBox::Warning, context.words,
                    HostPortProblem(context.words, lan, entry.port));
        return false;
    }
    context.options.serverPort = entry.port;
    TFormWait wait(context.words, context.pictures.Fonts(), lan, parent);
    DressWindow(context, wait, {QStringLiteral("Wait"), QString()});
    // Accepting the wait window is not enough: the session must also have reached PeerConnected.
    if (wait.exec() != QDialog::Accepted || lan.state() < LanSession::State::PeerConnected) {
        lan.close();
        return false;
    }
    return true;
}

} // namespace varko
