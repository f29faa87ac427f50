#pragma once
// The four-line box of network messages, newest at the bottom once it is full.

#include "placepicture.h"

#include <QColor>
#include <QFont>
#include <QString>
#include <array>

namespace varko {

// The lines of the box without any drawing.
class MessageLines {
  public:
    static constexpr int kLines = 4;
    struct Line {
        QString text;
        int sender = 0;
    };

    // The text's first character says what kind of message it is and is not shown.
    void add(int sender, const QString& text);
    void clear() { *this = MessageLines(); }
    const std::array<Line, kLines>& lines() const { return m_lines; }
    int count() const { return m_count; }

    // 1 maroon, 2 navy, 3 green, 4 olive.
    static QColor SenderColour(int sender);

  private:
    std::array<Line, kLines> m_lines{};
    int m_count = 0;
};

class MessageBoxPicture : public PlacePicture {
  public:
    void AddMessage(const CardPictureStore& store, int sender, const QString& text);
    // Takes the line into the box without drawing it: redraw() shows it.
    void takeMessage(int sender, const QString& text) { m_lines.add(sender, text); }
    void redraw(const CardPictureStore& store);
    const MessageLines& lines() const { return m_lines; }

    // A line wider than maxWidth loses characters at its end until it fits, and gets "...".
    static QString FitLine(const QString& text, const QFont& font, int maxWidth);

  private:
    MessageLines m_lines;
};

} // namespace varko
