#pragma once
// The options' "Online server" field: the address of a club's service directory, a "Test"
// button that asks whether a directory answers there, and a line that says how it went. The
// field only edits the address; whoever opened the options window keeps it and does the test.

#include <QWidget>

#include <functional>

class QLabel;
class QLineEdit;
class QPushButton;

namespace varko {

class WordTable;

class OnlineServerField : public QWidget {
    Q_OBJECT
  public:
    // Asks whether a directory answers at the address; calls `answered` once it knows.
    using Tester = std::function<void(const QString& address, std::function<void(bool)> answered)>;

    OnlineServerField(const WordTable& words, QWidget* parent = nullptr);

    void setAddress(const QString& address);
    QString address() const { return m_address; }
    // Without a tester the "Test" button stays disabled.
    void setTester(Tester tester);
    void applyTexts();

    QLineEdit* edit() const { return m_edit; }
    QPushButton* testButton() const { return m_test; }
    QString status() const;

    // An http or https address with a host.
    static bool IsServerAddress(const QString& text);

  signals:
    // A new valid address was entered.
    void addressChanged(const QString& address);

  private:
    void onEdited();
    void onTest();
    void setStatus(const char* word);

    const WordTable& m_words;
    QLineEdit* m_edit;
    QPushButton* m_test;
    QLabel* m_status;
    Tester m_tester;
    QString m_address;
    const char* m_statusWord = nullptr;
    int m_testRun = 0;
};

} // namespace varko
