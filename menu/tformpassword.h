#pragma once
// The Welcome window: identifies a new player (name, password and its repetition) before a game.

#include <QDialog>
#include <QUrl>

#include "profileline.h"

#include <functional>
#include <optional>

class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;

namespace varko {

class WordTable;

class TFormPassword : public QDialog {
    Q_OBJECT
  public:
    struct Result {
        QString name;     // as typed, trimmed
        QString password; // as typed
        int role = 1;     // network play: 1 host, 2 guest
        QString address;
        QString port;
    };

    TFormPassword(const WordTable& words, const QString& offeredName, bool networkPlay,
                  QWidget* parent = nullptr);

    // A known profile of the club: its name is shown and cannot be changed; the password typed
    // must be the profile's.
    void setKnownProfile(const QByteArray& profileLine);
    // Set when "Ok" accepted a known profile's password.
    const std::optional<PlayerIdentity>& knownIdentity() const { return m_known; }

    // Network play: the remembered address and port the fields start from and fall back to.
    void setRemembered(const QString& address, const QString& port);
    // What is remembered now: a guest's address and the port follow what is typed.
    QString rememberedAddress() const { return m_rememberedAddress; }
    QString rememberedPort() const { return m_rememberedPort; }
    // Network play: called by "Ok" once the entry is valid; the window closes accepted only when
    // it returns true (the connection is made), and stays open otherwise.
    std::function<bool(const Result&)> connectToPeer;
    void chooseGuest(bool guest);
    // Where the public address is asked for and the router help lives (configuration).
    void setServiceAddresses(const QUrl& publicAddressService, const QUrl& routerHelp);
    // "To receive the IP-addresses": fills the address fields, the public one when it answers.
    void receiveOwnAddresses();
    QStringList shownOwnAddresses() const;
    QLineEdit* addressField() const { return m_address; }
    QLineEdit* portField() const { return m_port; }

    Result result() const;
    QLineEdit* nameField() const { return m_name; }
    QLineEdit* passwordField() const { return m_password; }
    QLineEdit* repetitionField() const { return m_repetition; }
    QPushButton* okButton() const { return m_ok; }

  signals:
    // Reports a refused entry with its message; the window shows it in a message box.
    void refused(const QString& message);
    // "Ok" was pressed with a name: it is the last typed name, whatever the checks after it say.
    void nameTyped(const QString& name);

  private:
    void onOk();

    const WordTable& m_words;
    bool m_network;
    QString m_rememberedAddress;
    QString m_rememberedPort = QStringLiteral("25666");
    QLineEdit* m_name;
    QLineEdit* m_address = nullptr;
    QLineEdit* m_port = nullptr;
    QRadioButton* m_host = nullptr;
    QRadioButton* m_guest = nullptr;
    QList<QLineEdit*> m_ownAddresses;
    QByteArray m_profileLine;
    std::optional<PlayerIdentity> m_known;
    QUrl m_publicAddressService;
    QUrl m_routerHelp;
    QLineEdit* m_password;
    QLineEdit* m_repetition;
    QPushButton* m_ok;
};

} // namespace varko
