#pragma once
// The three small windows about the program itself: about, our other games and support. Each
// is a heading over a few lines of text and an Ok button; the opener dresses it.

#include <QDialog>

class QLabel;
class QVBoxLayout;

namespace varko {

struct FontRoles;
class TQelCardsButton;
class WordTable;

class InfoWindow : public QDialog {
    Q_OBJECT
  public:
    TQelCardsButton* okButton() const { return m_ok; }

  protected:
    InfoWindow(const QString& objectName, const QString& title, const QString& heading, QSize size,
               const WordTable& words, const FontRoles& fonts, QWidget* parent);
    // A line of text below the heading; long lines wrap.
    QLabel* addLine(const QString& text, int height = 16, bool bold = false);
    QVBoxLayout* lines() const { return m_lines; }
    const FontRoles& fonts() const { return m_fonts; }

    void showEvent(QShowEvent* event) override;

  private:
    const FontRoles& m_fonts;
    QLabel* m_heading = nullptr;
    QVBoxLayout* m_lines;
    TQelCardsButton* m_ok;
};

} // namespace varko
