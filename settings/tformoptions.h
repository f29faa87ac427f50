#pragma once
// The options window: every change goes into the settings at once, and the window says which
// changes the rest of the program must show at once.

#include "options.h"

#include <QDialog>
#include <QMap>
#include <QSize>

#include <functional>

class QCheckBox;
class QComboBox;
class QLabel;
class QListWidget;
class QPushButton;
class QRadioButton;
class QSpinBox;
class QTabWidget;

namespace varko {

class CardPictureStore;
class FontFaceList;
class LibraryDownload;
class OnlineServerField;
class WordTable;

class TFormOptions : public QDialog {
    Q_OBJECT
  public:
    // screen: the screen's size, which decides the window sizes offered. programFolder: where
    // the optional libraries are looked for (and their parent folder).
    TFormOptions(Options& options, WordTable& words, const CardPictureStore& pictures, QSize screen,
                 QString programFolder, QWidget* parent = nullptr);
    ~TFormOptions() override;

    // The page shown when the window opens next (remembered for the run).
    static int& rememberedPage();
    // The window sizes the available screen area has room for; 2 (the whole screen) always.
    static std::vector<int> OfferedWindowSizes(QSize screen);

    // Shows a message of the window; a message box unless replaced (tests).
    std::function<void(const QString&)> showMessage;
    // Where libraries are downloaded from (see DownloadBase()).
    void setDownloadBase(const QString& base) { m_downloadBase = base; }

    QTabWidget* pages() const { return m_pages; }
    QListWidget* languageList() const { return m_languages; }
    QComboBox* windowSizeList() const { return m_windowSizes; }
    QCheckBox* multiplayer() const { return m_multiplayer; }
    QCheckBox* music() const { return m_music; }
    QCheckBox* ownCursors() const { return m_cursor; }
    QCheckBox* newButtons() const { return m_newButtons; }
    QPushButton* speedButton() const { return m_speed; }
    QPushButton* passportButton() const { return m_passport; }
    QListWidget* deckList() const { return m_decks; }
    QListWidget* backList() const { return m_backs; }
    QRadioButton* changeDecks() const { return m_changeDecks; }
    QRadioButton* alwaysOne() const { return m_alwaysOne; }
    QRadioButton* randomBacks() const { return m_randomBacks; }
    QListWidget* fontRoleList() const { return m_fontRoles; }
    FontFaceList* fontFaceList() const { return m_fontFaces; }
    QSpinBox* fontScale() const { return m_fontScale; }
    QPushButton* fontDefault() const { return m_fontDefault; }
    QListWidget* patternList() const { return m_patterns; }
    QListWidget* colourList() const { return m_colours; }
    QCheckBox* saveGifs() const { return m_saveGifs; }
    QComboBox* gifArea() const { return m_gifArea; }
    QSpinBox* gifDelay() const { return m_gifDelay; }
    QRadioButton* radioFromServer() const { return m_radioServer; }
    QRadioButton* radioFromDisk() const { return m_radioDisk; }
    QComboBox* menuDesign() const { return m_menuDesign; }
    QComboBox* tableDesign() const { return m_tableDesign; }
    QComboBox* windowDesign() const { return m_windowDesign; }
    QCheckBox* saluteButtons() const { return m_saluteButtons; }
    QCheckBox* saluteCards() const { return m_saluteCards; }
    // The address of the club's server; its opener fills it in and keeps what is entered.
    OnlineServerField* onlineServer() const { return m_onlineServer; }
    // Classic or expert computer player, kept in its own file in the data folder; the list stays
    // disabled until its opener names the folder.
    QComboBox* opponentList() const { return m_opponent; }
    void keepOpponentIn(const QString& dataFolder);
    // Every download button of a library (it may show on more than one page).
    QList<QPushButton*> downloadButtons(const QString& library) const;
    bool downloading() const;

  signals:
    void languageChanged();
    void windowSizeChanged();
    void musicChanged(bool on);
    // The card-style buttons of every open window take the other picture set.
    void newButtonsChanged(bool on);
    // The program's own cursors or the system's, in every open window.
    void cursorsChanged(bool own);
    // The menu screen's animations start or stop.
    void animationsChanged();
    void networkPlayChanged();
    // The flight speed window should open; the caption follows the speed afterwards.
    void speedRequested();
    // The passport window should open; the button is enabled only while this is connected.
    void passportRequested();
    // Deck, back, background or a design changed: the pictures must be loaded again. The
    // settings may have been corrected when this returns.
    void picturesChanged();
    void fontsChanged();
    void radioListSourceChanged();
    // The libraries were looked for again (the window shown, a page with download buttons
    // opened, a download over): whatever depends on them, such as the radio, may check again.
    void librariesChecked();
    void soundRequested(const QString& name);

  protected:
    void showEvent(QShowEvent* event) override;

  private:
    QWidget* generalPage();
    QWidget* gamePage();
    QWidget* cardsPage();
    QWidget* decksPage();
    QWidget* fontsPage();
    QWidget* backgroundPage();
    QWidget* saveGamesPage();
    QWidget* dllPage();
    QWidget* designPage();
    void applyTexts();
    void applyPictureTexts();
    void applyMoreTexts();

    // A button that downloads the library while it is missing.
    QPushButton* downloadButton(const QString& library, QWidget* parent);
    void refreshDownloads();
    void recheckLibraries();
    void startDownload(const QString& library);
    // True when the library is installed (or none is needed); otherwise names it in a message.
    bool libraryAvailable(const QString& library);
    bool graphicsLibraryLoads() const;

    // Shows the settings again after the program has corrected them.
    void syncPictureChoices();
    void syncBackChange();
    void syncFontRole();
    void syncGifControls();
    void syncDesigns();
    void loadPictureIcons();
    void applyFonts();

    Options& m_options;
    WordTable& m_words;
    const CardPictureStore& m_pictures;
    QSize m_screen;
    QString m_programFolder;
    QString m_downloadBase;
    LibraryDownload* m_download;
    QMultiMap<QString, QPushButton*> m_downloadButtons;
    bool m_shownOnce = false;
    bool m_syncing = false;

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
    QPushButton* m_speed = nullptr;
    QPushButton* m_ok = nullptr;
    QPushButton* m_passport = nullptr;
    OnlineServerField* m_onlineServer = nullptr;
    QComboBox* m_opponent = nullptr;
    QString m_opponentFolder;
    QCheckBox* m_changeSeven = nullptr;
    QCheckBox* m_overtrump = nullptr;
    QRadioButton* m_target501 = nullptr;
    QRadioButton* m_target1001 = nullptr;

    QListWidget* m_decks = nullptr;
    QWidget* m_cardPreview = nullptr;
    QListWidget* m_backs = nullptr;
    QWidget* m_backPreview = nullptr;
    QRadioButton* m_changeDecks = nullptr;
    QRadioButton* m_alwaysOne = nullptr;
    QRadioButton* m_randomBacks = nullptr;
    QListWidget* m_patterns = nullptr;
    QListWidget* m_colours = nullptr;

    QListWidget* m_fontRoles = nullptr;
    FontFaceList* m_fontFaces = nullptr;
    QSpinBox* m_fontScale = nullptr;
    QPushButton* m_fontDefault = nullptr;
    QLabel* m_fontWarning = nullptr;
    QCheckBox* m_saveGifs = nullptr;
    QComboBox* m_gifArea = nullptr;
    QSpinBox* m_gifDelay = nullptr;
    QRadioButton* m_radioServer = nullptr;
    QRadioButton* m_radioDisk = nullptr;
    QComboBox* m_menuDesign = nullptr;
    QComboBox* m_tableDesign = nullptr;
    QComboBox* m_windowDesign = nullptr;
    QCheckBox* m_saluteButtons = nullptr;
    QCheckBox* m_saluteCards = nullptr;
};

} // namespace varko
