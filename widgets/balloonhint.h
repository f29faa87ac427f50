#pragma once
// A balloon hint: a title with the information mark over a few lines of text, in a rounded box
// whose arrow points at the spot it explains. It shows for a while, or until its owner hides it
// when the mouse leaves that spot.

#include <QFont>
#include <QStringList>
#include <QWidget>

class QTimer;

namespace varko {

struct FontRoles;

// The face of every balloon: the decorative role at 9 points (12 pixels).
QFont BalloonFont(const FontRoles& fonts);

class BalloonHint : public QWidget {
    Q_OBJECT
  public:
    // font: the face of the text; the title is the same face in bold.
    explicit BalloonHint(const QFont& font, QWidget* parent = nullptr);

    // Shows the balloon with its arrow's tip at tip (global coordinates), growing to the left
    // of it when the screen has room there and to the right otherwise. The text's lines may be
    // broken the word table's way (LF CR) or by LF alone; the balloon hides after showMs.
    void showAt(const QPoint& tip, const QString& title, const QString& text, int showMs = 5000);

    QString title() const { return m_title; }
    QStringList lines() const { return m_lines; }
    // The balloon's preferred width: longer lines wrap.
    static constexpr int kPreferredWidth = 300;

  protected:
    void paintEvent(QPaintEvent* event) override;

  private:
    QRect bodyRect() const;

    QFont m_font;
    QString m_title;
    QStringList m_lines;
    bool m_arrowRight = true;
    QTimer* m_hideTimer;
};

} // namespace varko
