#pragma once
// The help pages in a window of the program's own, for a desktop where no browser can be
// started: the same pages, their links followed inside the window.

#include <QDialog>
#include <QUrl>

class QTextBrowser;
class QPushButton;

namespace varko {

class WordTable;

class HelpWindow : public QDialog {
    Q_OBJECT
  public:
    // page: the help page's file address, at a section when it has a fragment.
    HelpWindow(const WordTable& words, const QUrl& page, QWidget* parent = nullptr);

    // Shows another section (or page) in the open window.
    void showPage(const QUrl& page);
    QTextBrowser* browser() const { return m_browser; }
    QPushButton* closeButton() const { return m_close; }

  private:
    const WordTable& m_words;
    QTextBrowser* m_browser;
    QPushButton* m_close;
};

} // namespace varko
