#pragma once
// The options window: every change goes into the settings at once, and the window says which
// changes the rest of the program must show at once.

#include "options.h"

#include <QDialog>
#include <QSize>

class QCheckBox;
class QComboBox;
class QListWidget;
class QRadioButton;
class QTabWidget;

namespace varko {

class WordTable;

class TFormOptions : public QDialog {
    Q_OBJECT
  public:
    // screen: the screen's size, which decides the window sizes offered.
    TFormOptions(Options& options, WordTable& words, QSize screen, QWidget* parent = nullptr);

    // The page shown when the window opens next (remembered for the run).
    static int& rememberedPage();
    // The window sizes the screen has room for: size 1 always, 2 (the whole screen) always.
    static std::vector<int> OfferedWindowSizes(QSize screen);

    QListWidget* languageList() const { return m_languages; }
    QComboBox* windowSizeList() const { return m_windowSizes; }
    QCheckBox* multiplayer() const { return m_multiplayer; }
    QCheckBox* music() const { return m_music; }

  signals:
    void languageChanged();
    void windowSizeChanged();
    void musicChanged(bool on);
    void networkPlayChanged();

  private:
    QWidget* generalPage();
    QWidget* gamePage();
    void applyTexts();

    Options& m_options;
    WordTable& m_words;
    QSize m_screen;
    QTabWidget* m_pages;
    QListWidget* m_languages = nullptr;
    QComboBox* m_windowSizes = nullptr;
    QCheckBox* m_multiplayer = nullptr;
    QCheckBox* m_sound = nullptr;
    QCheckBox* m_music = nullptr;
    QCheckBox* m_gif = nullptr;
    QCheckBox* m_fly = nullptr;
    QCheckBox* m_cursor = nullptr;
    QCheckBox* m_newButtons = nullptr;
    QComboBox* m_speed = nullptr;
    QCheckBox* m_changeSeven = nullptr;
    QCheckBox* m_overtrump = nullptr;
    QRadioButton* m_target501 = nullptr;
    QRadioButton* m_target1001 = nullptr;
};

} // namespace varko
