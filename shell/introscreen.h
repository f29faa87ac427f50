#pragma once
// The intro: the program's picture at the window's size with a gleam passing over it, and the
// version in its corner. A click or a key on the main window ends it.

#include "tablescale.h"

#include <QImage>
#include <QWidget>

#include <future>

namespace varko {

class IntroScreen : public QWidget {
    Q_OBJECT
  public:
    explicit IntroScreen(QWidget* parent);

    // Starts reading the intro's picture off the window's thread before the window is built,
    // for a window wider than 760 device pixels (wide) or not; the window takes it when its size
    // calls for that picture. Called once, before any intro screen exists.
    static void StartReading(bool wide);

    void setScale(const TableScale& scale);
    // One tick of the main timer: the gleam moves on.
    void tick();

  signals:
    // The first frame has been drawn on the screen (emitted once).
    void shown();

  protected:
    void paintEvent(QPaintEvent* event) override;

  private:
    // The picture for this size, prepared off the window's thread from the moment the size is
    // known: decoding and resampling it is most of the first frame's work.
    struct Preparing {
        QSize size;
        qreal ratio = 0;
        std::future<QImage> picture;
    };
    void prepare(QSize size, qreal ratio);

    TableScale m_scale;
    int m_frame = 0;
    QImage m_picture; // the intro at the window's size
    Preparing m_preparing;
    bool m_shown = false;
};

} // namespace varko
