#pragma once
// A drop-down list narrower than its entries: the closed box shortens the chosen entry with an
// ellipsis and names it whole in its hint, and the open list is as wide as its widest entry.

#include <QComboBox>

namespace varko {

class ElidedComboBox : public QComboBox {
    Q_OBJECT
  public:
    explicit ElidedComboBox(QWidget* parent = nullptr);

    // The chosen entry as the closed box shows it.
    QString shownText() const;
    // The width the open list needs to show every entry whole.
    int entriesWidth() const;

    void showPopup() override;

  protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void changeEvent(QEvent* event) override;

  private:
    // The room the closed box leaves for the entry's text beside its icon.
    int textRoom() const;
    // Names the whole entry in the hint while the box shortens it (a hint set from outside for
    // a whole entry is kept).
    void updateHint();

    QString m_ownHint;
};

} // namespace varko
