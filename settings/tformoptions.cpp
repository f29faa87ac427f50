/*
 * Builds the options dialog and keeps it in step with a shared Options object. The constructor
 * creates nine tab pages, whose controls write their choices straight into m_options and emit
 * signals for the owner to answer, sometimes by changing m_options again. No text is set while
 * building: applyTexts relabels everything from the WordTable afterwards, and again on each
 * language change. Library checks run on first show, on switching to a page with download buttons
 * and after each download.
 */
#include "tformoptions.h"

#include "tqelcardsbutton.h"

#include "languages.h"
#include "librarydownload.h"
#include "libraryfiles.h"
#include "onlineserverfield.h"
#include "opponentchoice.h"
#include "optionsrules.h"
#include "resourcelibrary.h"
#include "tablescale.h"
#include "wordmessagebox.h"
#include "wordtable.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QMetaMethod>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QVBoxLayout>

#include <algorithm>

namespace varko {

namespace {
// Indexed directly by the window-size value each combo item carries as its data, so the entries
// must stay in the order of those values.
const char* const kWindowSizeKeys[] = {
    "", "SmallWindow", "FullScreen", "AverageWindow1", "AverageWindow2", "LargeWindow"};
// In the order of the pages.
const char* const kPageKeys[] = {"General", "Cards",     "Decks", "Game",  "Fonts",
                                 "Bg",      "SaveGames", "Dll",   "Design"};
// Rows of the language list in view at once.
constexpr int kVisibleLanguages = 5;
} // namespace

// A function-local static, so the last tab shown survives the dialog and the next dialog opens on
// it; all dialogs share it.
int& TFormOptions::rememberedPage() {
    static int page = 0;
    return page;
}

// Keeps only the sizes that fit the given screen, in this fixed order, which is also the order the
// combo box shows them in.
std::vector<int> TFormOptions::OfferedWindowSizes(QSize screen) {
    std::vector<int> sizes;
    for (int size :
         {kWindowSmall, kWindowFullScreen, kWindowAverage1, kWindowAverage2, kWindowLarge}) {
        if (WindowSizeFits(size, screen))
            sizes.push_back(size);
    }
    return sizes;
}

TFormOptions::TFormOptions(Options& options, WordTable& words, const CardPictureStore& pictures,
                           QSize screen, QString programFolder, QWidget* parent)
    : QDialog(parent), m_options(options), m_words(words), m_pictures(pictures), m_screen(screen),
      m_programFolder(std::move(programFolder)), m_downloadBase(DownloadBase()),
      m_download(new LibraryDownload(this)), m_pages(new QTabWidget(this)) {
    setObjectName(QStringLiteral("TFormOptions"));
    showMessage = [this](const QString& text) {
        ShowMessage(this, QMessageBox::Warning, m_words, text);
    };
    // Nine pages share the width of a small window: every tab stays in sight, a long caption is
    // shortened rather than scrolled away.
    m_pages->setUsesScrollButtons(false);
    m_pages->setElideMode(Qt::ElideRight);
    m_pages->setStyleSheet(QStringLiteral("QTabBar::tab { padding: 4px 4px; }"));
    // The order of these calls fixes the tab indexes that kPageKeys and the page numbers checked
    // below rely on; each builder also sets the member pointers that the sync calls at the end
    // use.
    m_pages->addTab(generalPage(), QString());
    m_pages->addTab(cardsPage(), QString());
    m_pages->addTab(decksPage(), QString());
    m_pages->addTab(gamePage(), QString());
    m_pages->addTab(fontsPage(), QString());
    m_pages->addTab(backgroundPage(), QString());
    m_pages->addTab(saveGamesPage(), QString());
    m_pages->addTab(dllPage(), QString());
    m_pages->addTab(designPage(), QString());
    m_ok = new TQelCardsButton(this);
    m_ok->setObjectName(QStringLiteral("Ok"));
    m_ok->setDefault(true);
    m_ok->setFixedWidth(160);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_pages);
    layout->addWidget(m_ok, 0, Qt::AlignRight);
    resize(500, 400);
    connect(m_ok, &QPushButton::clicked, this, &QDialog::accept);
    // The remembered index is clamped in case it is out of range for the tabs built here.
    m_pages->setCurrentIndex(qBound(0, rememberedPage(), m_pages->count() - 1));
    connect(m_pages, &QTabWidget::currentChanged, this, [this](int page) {
        rememberedPage() = page;
        // The pages with download buttons: cards, decks, background, libraries and designs.
        if (page == 1 || page == 2 || page == 5 || page == 7 || page == 8)
            recheckLibraries();
    });
    // Restores the wait cursor set by startDownload, plays a sound for success or failure, and
    // rechecks, which disables the buttons of a library that is now installed.
    connect(m_download, &LibraryDownload::finished, this, [this](bool ok) {
        QGuiApplication::restoreOverrideCursor();
        emit soundRequested(ok ? QStringLiteral("WToMenK") : QStringLiteral("WWrongs"));
        recheckLibraries();
    });
    // Runs after all pages exist, since these calls reach into their widgets; applyTexts comes
    // last so that every control, download buttons included, gets its caption.
    loadPictureIcons();
    syncPictureChoices();
    syncGifControls();
    syncDesigns();
    applyTexts();
}

// The override cursor from startDownload is normally removed when the download finishes; if the
// dialog is destroyed first, it is removed here so it does not outlive the dialog.
TFormOptions::~TFormOptions() {
    if (m_download->running())
        QGuiApplication::restoreOverrideCursor();
}

void TFormOptions::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    // The chosen language in view, whichever row it is.
    if (QListWidgetItem* chosen = m_languages->currentItem())
        m_languages->scrollToItem(chosen, QAbstractItemView::PositionAtCenter);
    // The rest runs on the first show only: by then the owner has made its connections, so the
    // passport button is enabled only if passportRequested has a receiver.
    if (m_shownOnce)
        return;
    m_shownOnce = true;
    m_passport->setEnabled(
        isSignalConnected(QMetaMethod::fromSignal(&TFormOptions::passportRequested)));
    // When the chosen designs need the window graphics library and it cannot be opened, the
    // designs are reset to the first choices and the controls resynced, and a warning is shown
    // unless TakeDamagedNotice returns true.
    if (DesignsNeedGraphicsLibrary(m_options) && !graphicsLibraryLoads()) {
        ResetDesigns(m_options);
        syncDesigns();
        syncPictureChoices();
        if (!TakeDamagedNotice(kWindowGraphicsLibrary))
            showMessage(m_words.Word("CantFind") + kWindowGraphicsLibrary);
        emit picturesChanged();
    }
    recheckLibraries();
}

QWidget* TFormOptions::generalPage() {
    auto* page = new QWidget;
    m_languages = new QListWidget(page);
    for (int i = 0; i < kLanguageCount; ++i) {
        auto* item = new QListWidgetItem(NativeLanguageName(i), m_languages);
        item->setIcon(QIcon(OwnResourcePath(FlagPictureName(i))));
    }
    // A stored index beyond the list falls back to the first language.
    m_languages->setCurrentRow(m_options.languageIndex < kLanguageCount ? m_options.languageIndex
                                                                        : 0);
    // A fixed number of rows, measured once: choosing a language must not move the controls
    // below the list under the pointer.
    m_languages->setFixedHeight(kVisibleLanguages * m_languages->sizeHintForRow(0) +
                                2 * m_languages->frameWidth());
    // The word table switches first, so applyTexts reads the new words before the signal goes out.
    connect(m_languages, &QListWidget::currentRowChanged, this, [this](int row) {
        if (row < 0)
            return;
        m_options.languageIndex = row;
        m_words.SetLanguage(row);
        applyTexts();
        emit languageChanged();
    });

    m_windowSizes = new QComboBox(page);
    for (int size : OfferedWindowSizes(m_screen))
        m_windowSizes->addItem(QString(), size);
    // FittingWindowSize adjusts the stored size to the screen; if the result is not offered,
    // findData gives -1 and the first item is chosen.
    m_windowSizes->setCurrentIndex(
        qMax(0, m_windowSizes->findData(FittingWindowSize(m_options.windowSize, m_screen))));
    // A size that cannot record GIFs turns recording off; after the owner has reacted, the picture
    // and GIF controls are synced again.
    connect(m_windowSizes, &QComboBox::currentIndexChanged, this, [this](int index) {
        m_options.windowSize = m_windowSizes->itemData(index).toInt();
        // Only the smallest window is recorded as GIF pictures.
        if (!GifSavingAvailable(m_options.windowSize))
            m_options.saveGifs = false;
        emit windowSizeChanged();
        // The new size loaded the pictures again, which may have corrected deck and back.
        syncPictureChoices();
        syncGifControls();
    });

    m_multiplayer = new QCheckBox(page);
    m_multiplayer->setChecked(m_options.networkPlay);
    connect(m_multiplayer, &QCheckBox::toggled, this, [this](bool on) {
        m_options.networkPlay = on;
        emit networkPlayChanged();
    });

    auto* multimedia = new QGroupBox(page);
    multimedia->setObjectName(QStringLiteral("Multimedia"));
    auto* media = new QGridLayout(multimedia);
    // Switches fill a three-row grid column by column: switch k goes to row k % 3, column k / 3,
    // so the fifth switch (k = 4) lands in row 1, column 1.
    int switches = 0;
    auto addSwitch = [&](QCheckBox*& box, bool& setting) {
        box = new QCheckBox(multimedia);
        box->setChecked(setting);
        media->addWidget(box, switches % 3, switches / 3);
        ++switches;
        // The handler writes into the referenced Options field itself, so no switch needs a
        // handler of its own; the connections made after each call only add signals for the owner.
        connect(box, &QCheckBox::toggled, this, [&setting](bool on) { setting = on; });
    };
    addSwitch(m_sound, m_options.soundOn);
    addSwitch(m_music, m_options.musicOn);
    addSwitch(m_gif, m_options.gifAnimation);
    addSwitch(m_fly, m_options.flyCards);
    addSwitch(m_cursor, m_options.ownCursors);
    connect(m_cursor, &QCheckBox::toggled, this, &TFormOptions::cursorsChanged);
    connect(m_gif, &QCheckBox::toggled, this, &TFormOptions::animationsChanged);
    addSwitch(m_newButtons, m_options.newButtons);
    connect(m_newButtons, &QCheckBox::toggled, this, &TFormOptions::newButtonsChanged);
    connect(m_music, &QCheckBox::toggled, this, &TFormOptions::musicChanged);

    m_speed = new TQelCardsButton(page);
    m_speed->setMinimumWidth(110);
    // applyTexts runs after the signal so the caption shows the flight speed as the owner left it.
    connect(m_speed, &QPushButton::clicked, this, [this] {
        emit speedRequested();
        applyTexts();
    });
    m_passport = new TQelCardsButton(page);
    m_passport->setMinimumWidth(110);
    // Stays disabled until showEvent can see whether anyone listens for passportRequested.
    m_passport->setEnabled(false);
    connect(m_passport, &QPushButton::clicked, this, &TFormOptions::passportRequested);
    auto* commands = new QHBoxLayout;
    commands->addWidget(m_speed);
    commands->addWidget(m_passport);
    commands->addStretch();

    auto* form = new QFormLayout(page);
    form->setObjectName(QStringLiteral("GeneralForm"));
    form->addRow(m_languages);
    form->addRow(QStringLiteral(" "), m_windowSizes);
    form->addRow(m_multiplayer);
    form->addRow(multimedia);
    form->addRow(commands);
    m_onlineServer = new OnlineServerField(m_words, page);
    form->addRow(QStringLiteral(" "), m_onlineServer);
    m_opponent = new QComboBox(page);
    m_opponent->setObjectName(QStringLiteral("Opponent"));
    // In the order of Opponent: the index is the choice.
    m_opponent->addItems({QString(), QString(), QString()});
    m_opponent->setEnabled(false);
    // activated fires only on user choices, so the reset below does not come back here; the index
    // is clamped into the three Opponent values before saving.
    connect(m_opponent, &QComboBox::activated, this, [this](int index) {
        if (SaveOpponentFile(m_opponentFolder, static_cast<Opponent>(std::clamp(index, 0, 2))))
            return;
        // The list goes back to what the next game will really use.
        m_opponent->setCurrentIndex(static_cast<int>(ReadOpponentFile(m_opponentFolder)));
        showMessage(m_words.Word("OpponentNotSaved"));
    });
    form->addRow(QStringLiteral(" "), m_opponent);
    return page;
}

// With an empty folder the list shows what ReadOpponentFile returns for it and is disabled, so no
// choice can be saved.
void TFormOptions::keepOpponentIn(const QString& dataFolder) {
    m_opponentFolder = dataFolder;
    m_opponent->setCurrentIndex(static_cast<int>(ReadOpponentFile(dataFolder)));
    m_opponent->setEnabled(!dataFolder.isEmpty());
}

QWidget* TFormOptions::gamePage() {
    auto* page = new QWidget;
    auto* main = new QGroupBox(page);
    main->setObjectName(QStringLiteral("Main"));
    auto* rules = new QVBoxLayout(main);
    m_changeSeven = new QCheckBox(main);
    m_overtrump = new QCheckBox(main);
    m_changeSeven->setChecked(m_options.changeTrumpSeven);
    m_overtrump->setChecked(m_options.overtrumpRequired);
    rules->addWidget(m_changeSeven);
    rules->addWidget(m_overtrump);
    connect(m_changeSeven, &QCheckBox::toggled, this,
            [this](bool on) { m_options.changeTrumpSeven = on; });
    connect(m_overtrump, &QCheckBox::toggled, this,
            [this](bool on) { m_options.overtrumpRequired = on; });

    auto* target = new QGroupBox(page);
    target->setObjectName(QStringLiteral("YouWantToDial"));
    auto* targets = new QVBoxLayout(target);
    m_target501 = new QRadioButton(target);
    m_target1001 = new QRadioButton(target);
    (m_options.targetPoints == 1001 ? m_target1001 : m_target501)->setChecked(true);
    targets->addWidget(m_target501);
    targets->addWidget(m_target1001);
    // Only the 1001 button is watched: switching 501 on switches 1001 off, which stores 501.
    connect(m_target1001, &QRadioButton::toggled, this,
            [this](bool on) { m_options.targetPoints = on ? 1001 : 501; });

    auto* layout = new QVBoxLayout(page);
    layout->addWidget(main);
    layout->addWidget(target);
    layout->addStretch();
    return page;
}

// Registers the button under its library in m_downloadButtons, which may hold several buttons for
// one library; refreshDownloads enables the buttons from there, and applyTexts sets their
// captions.
QPushButton* TFormOptions::downloadButton(const QString& library, QWidget* parent) {
    auto* button = new TQelCardsButton(parent);
    button->setMinimumWidth(120);
    m_downloadButtons.insert(library, button);
    connect(button, &QPushButton::clicked, this, [this, library] { startDownload(library); });
    return button;
}

QList<QPushButton*> TFormOptions::downloadButtons(const QString& library) const {
    return m_downloadButtons.values(library);
}

bool TFormOptions::downloading() const {
    return m_download->running();
}

void TFormOptions::refreshDownloads() {
    const bool busy = m_download->running();
    // A button is enabled only when nothing is downloading and its library is not installed.
    for (auto it = m_downloadButtons.cbegin(); it != m_downloadButtons.cend(); ++it)
        it.value()->setEnabled(!busy && !LibraryInstalled(m_programFolder, it.key()));
    // The click effects are pictures of the window graphics library.
    const bool graphics = graphicsLibraryLoads();
    // Without the graphics library both click effects are switched off in m_options; the signal
    // blockers keep the following setChecked calls from reaching their handlers.
    if (!graphics) {
        m_options.saluteButtons = false;
        m_options.saluteCards = false;
    }
    const QSignalBlocker blockButtons(m_saluteButtons);
    const QSignalBlocker blockCards(m_saluteCards);
    m_saluteButtons->setChecked(m_options.saluteButtons);
    m_saluteCards->setChecked(m_options.saluteCards);
    m_saluteButtons->setEnabled(graphics);
    m_saluteCards->setEnabled(graphics);
}

void TFormOptions::recheckLibraries() {
    refreshDownloads();
    emit librariesChecked();
}

// Does nothing when the library is already installed or the download does not start; the wait
// cursor is set only after a successful start, matching the restore in the finished handler.
void TFormOptions::startDownload(const QString& library) {
    if (LibraryInstalled(m_programFolder, library) ||
        !m_download->start(DownloadUrl(m_downloadBase, library),
                           DownloadTarget(m_programFolder, library)))
        return;
    QGuiApplication::setOverrideCursor(Qt::WaitCursor);
    refreshDownloads();
}

// An empty name means no library is needed and counts as available; otherwise a library that is
// not installed is reported to the user and false is returned.
bool TFormOptions::libraryAvailable(const QString& library) {
    if (library.isEmpty() || LibraryInstalled(m_programFolder, library))
        return true;
    showMessage(m_words.Word("CantFind") + library);
    return false;
}

// Opens the library only to test it; the result is compared with null and dropped at once.
bool TFormOptions::graphicsLibraryLoads() const {
    return OpenLibrary(kWindowGraphicsLibrary, m_programFolder) != nullptr;
}

void TFormOptions::applyTexts() {
    const WordTable& w = m_words;
    setWindowTitle(w.Word("Options"));
    m_ok->setText(w.Word("Ok"));
    // kPageKeys is indexed by tab position and has one key for each of the nine tabs.
    for (int i = 0; i < m_pages->count(); ++i)
        m_pages->setTabText(i, w.Word(kPageKeys[i]));
    for (int i = 0; i < m_windowSizes->count(); ++i)
        m_windowSizes->setItemText(i, w.Word(kWindowSizeKeys[m_windowSizes->itemData(i).toInt()]));
    m_multiplayer->setText(w.Word("Multiplayer"));
    findChild<QGroupBox*>(QStringLiteral("Multimedia"))->setTitle(w.Word("Multimedia"));
    m_sound->setText(w.Word("Sound"));
    m_music->setText(w.Word("Music"));
    m_gif->setText(w.Word("GifAnimation"));
    m_fly->setText(w.Word("FlyCards"));
    m_cursor->setText(w.Word("RedMouseCursor"));
    m_newButtons->setText(w.Word("NewButtons"));
    // The caption carries the current flight speed: a speed of 5 shows as the Speed word followed
    // by =5.
    m_speed->setText(w.Word("Speed") + u'=' + QString::number(m_options.flightSpeed));
    m_passport->setText(w.Word("Passport"));
    if (auto* form = findChild<QFormLayout*>(QStringLiteral("GeneralForm"))) {
        // Each label as wide as its longest translation: choosing a language in the list above
        // must not move the fields sideways under the pointer.
        const auto label = [&form, &w](QWidget* field, const char* key) {
            auto* shown = qobject_cast<QLabel*>(form->labelForField(field));
            if (!shown)
                return;
            shown->setText(w.Word(key));
            int widest = 0;
            for (int language = 0; language < kLanguageCount; ++language)
                widest = std::max(widest, shown->fontMetrics().horizontalAdvance(
                                              w.word(key, Language(language))));
            shown->setMinimumWidth(widest);
        };
        label(m_windowSizes, "Mode");
        label(m_onlineServer, "OnlineServer");
        label(m_opponent, "Opponent");
    }
    m_opponent->setItemText(0, w.Word("ClassicOpponent"));
    m_opponent->setItemText(1, w.Word("ExpertOpponent"));
    m_opponent->setItemText(2, w.Word("MasterOpponent"));
    findChild<QGroupBox*>(QStringLiteral("Main"))->setTitle(w.Word("Main"));
    m_changeSeven->setText(w.Word("ChangeTheTrumpSeven"));
    m_overtrump->setText(w.Word("InterruptTrumpRequired"));
    findChild<QGroupBox*>(QStringLiteral("YouWantToDial"))->setTitle(w.Word("YouWantToDial"));
    m_target501->setText(QStringLiteral("501 ") + w.Word("Points"));
    m_target1001->setText(QStringLiteral("1001 ") + w.Word("Points"));
    // Each download button reads as the Download word, a space and its library name.
    for (auto it = m_downloadButtons.cbegin(); it != m_downloadButtons.cend(); ++it)
        it.value()->setText(w.Word("Download") + u' ' + it.key());
    // The picture pages and the remaining pages have their own text methods, called last so that
    // every page is relabelled in one pass.
    m_onlineServer->applyTexts();
    applyPictureTexts();
    applyMoreTexts();
}

} // namespace varko
