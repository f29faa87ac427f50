#pragma once
// The common dress of the secondary windows: one of four designs with its window colour,
// heading band, backdrop, button colours, the purple design's icon animation and the click
// effect on the Ok button. A window is dressed by whoever opens it; the window itself only
// keeps its contents below the band (bandHeight()).

#include <QObject>
#include <QPointer>
#include <QString>

class QDialog;
class QPainter;
class QTimer;

namespace varko {

struct FontRoles;
class WindowGraphics;

enum class WindowDesign { Purple, GrayConcise, GrayAristocratic, GrayRibbons };

// purple wins over the gray design (1 concise, 2 aristocratic, 3 ribbons; others aristocratic).
WindowDesign ChooseWindowDesign(bool purple, int grayDesign);

struct WindowLookSettings {
    WindowDesign design = WindowDesign::GrayAristocratic;
    bool newButtons = false;
    bool saluteButtons = true; // the click effect on Ok
    bool animations = true;
    QString pictureSuffix = QStringLiteral("Eng"); // language of lettered headings
};

class WindowLook : public QObject {
    Q_OBJECT
  public:
    // word names the window's pictures ("Opt", "Speed", ...); iconWord its icon strip ("Opt",
    // "COunt", ... or empty for the plain strip), as many frames as the strip is wide.
    struct Window {
        QString word;
        QString iconWord;
        QString capText = {}; // the aristocratic cap's text when not the window's title
    };

    // Dresses the window at once: colours, buttons, the band, the rows moved down below it.
    WindowLook(QDialog& window, const Window& names, const WindowLookSettings& settings,
               const WindowGraphics& graphics, const FontRoles& fonts);

    // The design actually shown: a purple or concise window whose pictures are missing is shown
    // gray aristocratic instead.
    WindowDesign design() const { return m_design; }
    // The settings the window was dressed with, for the windows it opens.
    const WindowLookSettings& settings() const { return m_settings; }
    int bandHeight() const { return m_band; }
    // The purple design's icon animation: milliseconds a frame (0 without the animation).
    int iconInterval() const;
    void setIconInterval(int milliseconds);
    // A language switch while the window is open: lettered headings follow it.
    void setPictureSuffix(const QString& suffix);
    static int BandHeight(WindowDesign design);
    // The band height of a dressed window, 0 for an undressed one.
    static int BandHeightOf(const QDialog& window);
    // Whether a window is dressed in the dark purple design, whose texts want light ink.
    static bool IsPurple(const QWidget& window);

    // "GCap" + width, "GLenta" + width x height: the names of the program's own heading pictures.
    static QString CapPictureName(int width);
    static QString RibbonPictureName(int width, int height);

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    void paintBand(QPainter& p) const;
    void dressButtons();
    void playClickEffect();

    QDialog& m_window;
    Window m_names;
    WindowLookSettings m_settings;
    const WindowGraphics& m_graphics;
    const FontRoles& m_fonts;
    WindowDesign m_design;
    int m_band = 0;
    QTimer* m_iconTimer = nullptr;
    int m_iconFrames = 1;
    int m_iconFrame = 0;
    bool m_clickPlayed = false;
    static constexpr int kIconFrameMs = 50;
};

} // namespace varko
