#pragma once
// The intro: the program's picture at the window's size with a gleam passing over it, and the
// version in its corner. A click or a key on the main window ends it.

#include "tablescale.h"

#include <QImage>
#include <QWidget>

namespace varko {

class IntroScreen : public QWidget {
    Q_OBJECT
  public:
    explicit IntroScreen(QWidget* parent);

    void setScale(const TableScale& scale);
    // One tick of the main timer: the gleam moves on.
    void tick();

  protected:
    void paintEvent(QPaintEvent* event) override;

  private:
    TableScale m_scale;
    int m_frame = 0;
    QImage m_picture; // the intro at the window's size
};

} // namespace varko
