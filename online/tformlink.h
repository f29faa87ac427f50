#pragma once
// The program's own message window: an icon, up to three lines and an "Ok" button across the
// window. A third line that is an address is drawn as a link and opens in the browser. It never
// waits: Show() opens it over its parent and returns; the window frees itself when closed.

#include <QDialog>
#include <QImage>

#include <functional>

class QLabel;

namespace varko {

struct FontRoles;
class TQelCardsButton;
class WordTable;

class TFormLink : public QDialog {
    Q_OBJECT
  public:
    TFormLink(const WordTable& words, const FontRoles& fonts, const QImage& icon,
              const QStringList& lines, bool thirdIsLink, QWidget* parent = nullptr);

    // Opens a message over `parent` (window-modal) and returns at once; `dress`, when given,
    // dresses the window before it shows.
    static TFormLink* Show(QWidget* parent, const WordTable& words, const FontRoles& fonts,
                           const QImage& icon, const QStringList& lines, bool thirdIsLink = false,
                           const std::function<void(QDialog&)>& dress = {});

    QStringList lines() const;
    TQelCardsButton* okButton() const { return m_ok; }
    // The client width the texts ask for: the widest line plus the icon's room, at least 400.
    static int FittingWidth(int widestText);

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void showEvent(QShowEvent* event) override;

  private:
    QLabel* m_icon;
    QList<QLabel*> m_lines;
    TQelCardsButton* m_ok;
    bool m_thirdIsLink;
};

} // namespace varko
