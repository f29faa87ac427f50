// The pages of the options window for fonts, saved games, libraries and designs.

#include "tformoptions.h"

#include "tqelcardsbutton.h"

#include "fontfacelist.h"
#include "libraryfiles.h"
#include "optionsrules.h"
#include "resourcelibrary.h"
#include "wordmessagebox.h"
#include "wordtable.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFontDatabase>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QVBoxLayout>

namespace varko {

namespace {
// The auxiliary window designs in the order of their list; the last one is the purple design.
constexpr int kWindowDesignOfRow[] = {2, 1, 3};
} // namespace

// Builds the fonts page: one list row per font role, with a face list, a percent spin box and a
// reset button. Choosing a row loads that role into the controls through syncFontRole. Editing a
// control writes into m_options for the current row and signals fontsChanged.
QWidget* TFormOptions::fontsPage() {
    auto* page = new QWidget;
    m_fontRoles = new QListWidget(page);
    // The rows are created without text; applyMoreTexts names them.
    for (int i = 0; i < int(m_options.fonts.size()); ++i)
        new QListWidgetItem(m_fontRoles);
    m_fontFaces = new FontFaceList(page);
    m_fontFaces->setFamilies(QFontDatabase::families());
    m_fontScale = new QSpinBox(page);
    // The same 50..150 range the options reader accepts for a percent.
    m_fontScale->setRange(50, 150);
    m_fontDefault = new TQelCardsButton(page);
    m_fontWarning = new QLabel(page);
    m_fontWarning->setWordWrap(true);
    m_fontWarning->setStyleSheet(QStringLiteral("color: red;"));

    connect(m_fontRoles, &QListWidget::currentRowChanged, this, [this] { syncFontRole(); });
    connect(m_fontFaces, &FontFaceList::familyChosen, this, [this](const QString& face) {
        const int role = m_fontRoles->currentRow();
        // m_syncing is true while syncFontRole fills the controls, so those programmatic changes
        // are not written back as user edits; an empty face is ignored.
        if (m_syncing || role < 0 || face.isEmpty())
            return;
        m_options.fonts[std::size_t(role)].face = face;
        applyFonts();
    });
    connect(m_fontScale, &QSpinBox::valueChanged, this, [this](int percent) {
        const int role = m_fontRoles->currentRow();
        if (m_syncing || role < 0)
            return;
        m_options.fonts[std::size_t(role)].percent = percent;
        applyFonts();
    });
    connect(m_fontDefault, &QPushButton::clicked, this, [this] {
        // Resets all four roles at once, then reloads the current row's controls from the
        // defaults.
        m_options.fonts = Options{}.fonts;
        syncFontRole();
        applyFonts();
    });
    // Done after the connections, so the change from no row to row 0 runs syncFontRole and fills
    // the controls.
    m_fontRoles->setCurrentRow(0);

    auto* scaleLabel = new QLabel(page);
    scaleLabel->setObjectName(QStringLiteral("ScaleLabel"));
    scaleLabel->setBuddy(m_fontScale);
    auto* scale = new QHBoxLayout;
    scale->addWidget(scaleLabel);
    scale->addWidget(m_fontScale);
    scale->addStretch();
    scale->addWidget(m_fontDefault);
    auto* grid = new QGridLayout(page);
    grid->addWidget(m_fontRoles, 0, 0);
    grid->addWidget(m_fontFaces, 0, 1, 2, 1);
    grid->addWidget(m_fontWarning, 1, 0);
    grid->addLayout(scale, 2, 0, 1, 2);
    grid->setColumnStretch(1, 1);
    return page;
}

void TFormOptions::syncFontRole() {
    const int role = m_fontRoles->currentRow();
    if (role < 0)
        return;
    const FontRoleSetting& setting = m_options.fonts[std::size_t(role)];
    m_syncing = true;
    // A stored face that is not installed is still shown, so that the list says what is set.
    QListWidgetItem* face = m_fontFaces->itemOf(setting.face, true);
    m_fontFaces->setCurrentItem(face);
    m_fontFaces->scrollToItem(face);
    m_fontScale->setValue(setting.percent);
    m_syncing = false;
}

void TFormOptions::applyFonts() {
    emit fontsChanged();
}

QWidget* TFormOptions::saveGamesPage() {
    auto* page = new QWidget;
    m_saveGifs = new QCheckBox(page);
    // syncGifControls blocks the check box's signals, so setting it there does not call this
    // handler again.
    connect(m_saveGifs, &QCheckBox::toggled, this, [this](bool on) {
        m_options.saveGifs = on;
        syncGifControls();
    });
    m_gifArea = new QComboBox(page);
    // The item data holds the stored gifArea value, so the handler saves 1 or 2 rather than the
    // row.
    m_gifArea->addItem(QString(), 1);
    m_gifArea->addItem(QString(), 2);
    connect(m_gifArea, &QComboBox::currentIndexChanged, this,
            [this](int row) { m_options.gifArea = m_gifArea->itemData(row).toInt(); });
    m_gifDelay = new QSpinBox(page);
    m_gifDelay->setRange(10, 5000);
    m_gifDelay->setSingleStep(10);
    connect(m_gifDelay, &QSpinBox::valueChanged, this,
            [this](int delay) { m_options.gifDelay = delay; });

    auto* form = new QFormLayout(page);
    form->setObjectName(QStringLiteral("SaveGamesForm"));
    form->addRow(m_saveGifs);
    form->addRow(m_gifArea);
    form->addRow(QStringLiteral(" "), m_gifDelay);
    return page;
}

// The blockers keep the controls' handlers from writing back into m_options while the controls are
// set from it.
void TFormOptions::syncGifControls() {
    const QSignalBlocker blockSave(m_saveGifs);
    const QSignalBlocker blockArea(m_gifArea);
    const QSignalBlocker blockDelay(m_gifDelay);
    m_saveGifs->setChecked(m_options.saveGifs);
    // GifSavingAvailable decides from the window size alone whether the check box is enabled;
    // GifDetailsAvailable then decides for the area and delay controls.
    m_saveGifs->setEnabled(GifSavingAvailable(m_options.windowSize));
    // Any value other than 2 selects the first row.
    m_gifArea->setCurrentIndex(m_options.gifArea == 2 ? 1 : 0);
    m_gifDelay->setValue(m_options.gifDelay);
    const bool details = GifDetailsAvailable(m_options.windowSize, m_options.saveGifs);
    m_gifArea->setEnabled(details);
    m_gifDelay->setEnabled(details);
}

QWidget* TFormOptions::dllPage() {
    auto* page = new QWidget;
    auto* buttons = new QGridLayout;
    const QStringList libraries = OptionalLibraries();
    for (int i = 0; i < libraries.size(); ++i)
        buttons->addWidget(downloadButton(libraries[i], page), i / 2, i % 2);

    auto* radio = new QGroupBox(page);
    radio->setObjectName(QStringLiteral("RadioList"));
    auto* sources = new QHBoxLayout(radio);
    m_radioServer = new QRadioButton(radio);
    m_radioDisk = new QRadioButton(radio);
    sources->addWidget(m_radioServer);
    sources->addWidget(m_radioDisk);
    (m_options.radioListFromDisk ? m_radioDisk : m_radioServer)->setChecked(true);
    // Only the disk button is connected; the two buttons are exclusive in their group, so choosing
    // either one toggles this button.
    connect(m_radioDisk, &QRadioButton::toggled, this, [this](bool fromDisk) {
        m_options.radioListFromDisk = fromDisk;
        emit radioListSourceChanged();
    });

    auto* layout = new QVBoxLayout(page);
    layout->addLayout(buttons);
    layout->addWidget(radio);
    layout->addStretch();
    return page;
}

// Builds the designs page, with one handler shared by all three design lists. A choice that needs
// the window graphics library, when it will not load, is undone and reported.
QWidget* TFormOptions::designPage() {
    auto* page = new QWidget;
    m_menuDesign = new QComboBox(page);
    m_tableDesign = new QComboBox(page);
    m_windowDesign = new QComboBox(page);
    for (QComboBox* box : {m_menuDesign, m_tableDesign})
        box->addItems({QString(), QString()});
    // Rows 0 to 2 are the grey designs in kWindowDesignOfRow order, and row 3 is purple.
    m_windowDesign->addItems({QString(), QString(), QString(), QString()});
    auto choose = [this] {
        if (m_syncing)
            return;
        m_options.menuPictureDesign = m_menuDesign->currentIndex() == 1;
        m_options.pictureDesign = m_tableDesign->currentIndex() == 1;
        const int row = m_windowDesign->currentIndex();
        // Choosing purple leaves windowDesign at its previous grey value, which is used again if
        // purple is later left.
        m_options.purpleWindows = row == 3;
        if (row >= 0 && row < 3)
            m_options.windowDesign = kWindowDesignOfRow[row];
        // On a failed load, ResetDesigns changes m_options, and the message is shown only when
        // TakeDamagedNotice returns false.
        if (DesignsNeedGraphicsLibrary(m_options) && !graphicsLibraryLoads()) {
            ResetDesigns(m_options);
            if (!TakeDamagedNotice(kWindowGraphicsLibrary))
                showMessage(m_words.Word("CantFind") + kWindowGraphicsLibrary);
        }
        // Sets the lists back from m_options, so a choice undone above also disappears from the
        // lists.
        syncDesigns();
        syncPictureChoices();
        emit picturesChanged();
    };
    for (QComboBox* box : {m_menuDesign, m_tableDesign, m_windowDesign})
        connect(box, &QComboBox::currentIndexChanged, this, choose);

    auto* salute = new QGroupBox(page);
    salute->setObjectName(QStringLiteral("Salute"));
    auto* switches = new QVBoxLayout(salute);
    m_saluteButtons = new QCheckBox(salute);
    m_saluteCards = new QCheckBox(salute);
    switches->addWidget(m_saluteButtons);
    switches->addWidget(m_saluteCards);
    connect(m_saluteButtons, &QCheckBox::toggled, this,
            [this](bool on) { m_options.saluteButtons = on; });
    connect(m_saluteCards, &QCheckBox::toggled, this,
            [this](bool on) { m_options.saluteCards = on; });

    auto* form = new QFormLayout(page);
    form->setObjectName(QStringLiteral("DesignForm"));
    form->addRow(QStringLiteral(" "), m_menuDesign);
    form->addRow(QStringLiteral(" "), m_tableDesign);
    form->addRow(QStringLiteral(" "), m_windowDesign);
    form->addRow(salute);
    return page;
}

void TFormOptions::syncDesigns() {
    // The previous value is restored rather than cleared, so a call made while another sync is
    // running leaves that sync's guard in place; meanwhile choose returns early on each change
    // this makes.
    const bool wasSyncing = m_syncing;
    m_syncing = true;
    m_menuDesign->setCurrentIndex(m_options.menuPictureDesign ? 1 : 0);
    m_tableDesign->setCurrentIndex(m_options.pictureDesign ? 1 : 0);
    int row = 0;
    for (int i = 0; i < 3; ++i)
        if (kWindowDesignOfRow[i] == m_options.windowDesign)
            row = i;
    // A windowDesign that is not in kWindowDesignOfRow falls back to row 0, and purple overrides
    // either.
    m_windowDesign->setCurrentIndex(m_options.purpleWindows ? 3 : row);
    // The salute handlers have no m_syncing check, so they run here and store the same values
    // back.
    m_saluteButtons->setChecked(m_options.saluteButtons);
    m_saluteCards->setChecked(m_options.saluteCards);
    m_syncing = wasSyncing;
}

void TFormOptions::applyMoreTexts() {
    const WordTable& w = m_words;
    // The third and fourth roles share one word and are numbered: row 2 gets " 1" and row 3 gets "
    // 2".
    const char* const roles[] = {"LargeFont", "SmallFont", "SpecialFont", "SpecialFont"};
    for (int i = 0; i < m_fontRoles->count(); ++i)
        m_fontRoles->item(i)->setText(w.Word(roles[i]) +
                                      (i >= 2 ? QStringLiteral(" %1").arg(i - 1) : QString()));
    m_fontDefault->setText(w.Word("Default"));
    m_fontWarning->setText(DisplayedLines(w.Word("FontsWarning")));
    // Found through the object name given in fontsPage, since the label is not kept in a member.
    findChild<QLabel*>(QStringLiteral("ScaleLabel"))->setText(w.Word("ScalePercent"));

    m_saveGifs->setText(w.Word("SaveGamesAsGifs"));
    m_gifArea->setItemText(0, w.Word("SaveMainWindowOnly"));
    m_gifArea->setItemText(1, w.Word("SaveScreenContents"));
    // The delay's row was added with a placeholder label of " ", which is replaced here.
    if (auto* form = findChild<QFormLayout*>(QStringLiteral("SaveGamesForm")))
        if (auto* label = qobject_cast<QLabel*>(form->labelForField(m_gifDelay)))
            label->setText(w.Word("DelayBetweenFrames"));

    findChild<QGroupBox*>(QStringLiteral("RadioList"))->setTitle(w.Word("ReadingRadioStations"));
    m_radioServer->setText(w.Word("FromTheServer"));
    m_radioDisk->setText(w.Word("FromDisk"));

    for (QComboBox* box : {m_menuDesign, m_tableDesign}) {
        box->setItemText(0, w.Word("Customizable"));
        box->setItemText(1, w.Word("Purple"));
    }
    m_windowDesign->setItemText(0, w.Word("GrayAristocratic"));
    m_windowDesign->setItemText(1, w.Word("GrayConcise"));
    m_windowDesign->setItemText(2, w.Word("GrayWithRedRibbons"));
    m_windowDesign->setItemText(3, w.Word("Purple"));
    if (auto* form = findChild<QFormLayout*>(QStringLiteral("DesignForm"))) {
        const std::pair<QComboBox*, const char*> labels[] = {
            {m_menuDesign, "MainMenuDesign"},
            {m_tableDesign, "GameTableDesign"},
            {m_windowDesign, "AuxiliaryWindowDesign"}};
        for (const auto& [box, key] : labels)
            if (auto* label = qobject_cast<QLabel*>(form->labelForField(box)))
                label->setText(w.Word(key));
    }
    findChild<QGroupBox*>(QStringLiteral("Salute"))->setTitle(w.Word("Salute"));
    m_saluteButtons->setText(w.Word("Buttons"));
    m_saluteCards->setText(w.Word("Cards"));
}

} // namespace varko
