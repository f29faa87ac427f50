#pragma once
// The options in force: what the user chose, corrected where this machine cannot show it (a
// library that is missing, a screen too small for the window). Drawing code reports what it
// could show and reads the options; only the owner writes the corrections back.

#include "cardpicturestore.h"
#include "options.h"

#include <QObject>
#include <QSize>

#include <optional>

namespace varko {

// What was found installed while the options were being shown; each part present corrects the
// options it concerns.
struct Installed {
    // The cards and cloth the picture store could load for the table.
    std::optional<PictureSettings> tablePictures;
    // A background loaded on its own for the menu's or the table's design.
    struct Background {
        bool forMenu = true;
        PictureSettings shown;
    };
    std::optional<Background> background;
    // Whether the window-graphics library opens.
    std::optional<bool> windowGraphics;
    // The room the screen has for the window.
    std::optional<QSize> room;
};

// The options in force: the chosen ones, with each choice the installation cannot show replaced
// by the fallback the program shows instead.
Options OptionsInForce(Options chosen, const Installed& installed);

class OptionsOwner : public QObject {
    Q_OBJECT
  public:
    explicit OptionsOwner(Options& options) : m_options(options) {}

    const Options& options() const { return m_options; }
    // Applies what was found; emits changed when that corrected anything.
    void found(const Installed& installed);

  signals:
    void changed(const varko::Options& before);

  private:
    Options& m_options;
};

} // namespace varko
