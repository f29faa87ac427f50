#pragma once
// The program's push button: painted from small glossy pictures in three heights, recoloured into
// one of eight colour styles, with its own text colours and focus mark.

#include "buttonstyle.h"

#include <QPushButton>

namespace varko {

class TQelCardsButton : public QPushButton {
    Q_OBJECT
  public:
    explicit TQelCardsButton(QWidget* parent = nullptr);
    TQelCardsButton(const QString& text, QWidget* parent = nullptr);

    TColorSB ColorSB() const { return m_colorSB; }
    void setColorSB(TColorSB style);
    int KLightSB() const { return m_kLightSB; }
    void setKLightSB(int percent);
    THeightSB HeightSB() const { return m_heightSB; }
    // Sets the height to 30, 45 or 60.
    void setHeightSB(THeightSB height);
    QColor ColorMouse() const { return m_colorMouse; }
    void setColorMouse(const QColor& colour) {
        m_colorMouse = colour;
        update();
    }
    bool LightFont() const { return m_lightFont; }
    void setLightFont(bool on) {
        m_lightFont = on;
        update();
    }
    bool GrayDis() const { return m_grayDis; }
    void setGrayDis(bool on) {
        m_grayDis = on;
        update();
    }
    bool Kontur() const { return m_kontur; }
    void setKontur(bool on) {
        m_kontur = on;
        update();
    }
    bool Smooth() const { return m_smooth; }
    void setSmooth(bool on) {
        m_smooth = on;
        update();
    }
    bool Nata() const { return m_nata; }
    void setNata(bool on);
    QColor textColour() const { return m_textColour; }
    void setTextColour(const QColor& colour) {
        m_textColour = colour;
        update();
    }
    // -1 centres the text; otherwise it starts at the left after the glyph.
    int margin() const { return m_margin; }
    void setMargin(int margin) {
        m_margin = margin;
        update();
    }
    bool mouseInPos() const { return m_mouseInPos; }
    // The font the caption is drawn in: the button's font, made up to 30 % smaller when the
    // caption would not fit between the ends.
    QFont displayFont() const;

    // The colour the text is drawn in now.
    QColor currentTextColour() const;

  signals:
    void mouseEntered();
    void mouseLeft();

  protected:
    void paintEvent(QPaintEvent* event) override;
    void enterEvent(QEnterEvent* event) override;
    void leaveEvent(QEvent* event) override;

  private:
    void forgetPictures();
    // Disabled, and drawn so (GrayDis): the body in grey, the caption light grey.
    bool drawnDisabled() const;
    const QImage& piece(char which) const;

    TColorSB m_colorSB = TColorSB::DRed;
    int m_kLightSB = 0;
    THeightSB m_heightSB = THeightSB::D30;
    QColor m_colorMouse = Qt::yellow;
    QColor m_textColour = Qt::white;
    bool m_lightFont = false;
    bool m_grayDis = true;
    bool m_mouseInPos = false;
    bool m_kontur = true;
    bool m_smooth = true;
    bool m_nata = false;
    int m_margin = -1;
    mutable QImage m_pieces[3];
    mutable int m_piecesHeight = -1;
    mutable bool m_piecesDisabled = false;
};

} // namespace varko
