#pragma once
// The Welcome window: identifies a new player (name, password and its repetition) before a game.

#include <QDialog>

class QLabel;
class QLineEdit;
class QPushButton;

namespace varko {

class WordTable;

class TFormPassword : public QDialog {
    Q_OBJECT
public:
    struct Result {
        QString name;     // as typed, trimmed
        QString password; // as typed
    };

    TFormPassword(const WordTable& words, const QString& offeredName, bool networkPlay,
                  QWidget* parent = nullptr);

    Result result() const;
    QLineEdit* nameField() const { return m_name; }
    QLineEdit* passwordField() const { return m_password; }
    QLineEdit* repetitionField() const { return m_repetition; }
    QPushButton* okButton() const { return m_ok; }

signals:
    // Reports a refused entry with its message; the window shows it in a message box.
    void refused(const QString& message);

private:
    void onOk();

    const WordTable& m_words;
    QLineEdit* m_name;
    QLineEdit* m_password;
    QLineEdit* m_repetition;
    QPushButton* m_ok;
};

} // namespace varko
