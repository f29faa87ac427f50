// The pages of the options window that choose pictures: the deck, the backs and the table's
// background.

#include "tformoptions.h"

#include "cardpicturestore.h"
#include "libraryfiles.h"
#include "optionsrules.h"
#include "picturenames.h"
#include "pictureops.h"
#include "resourcelibrary.h"
#include "wordtable.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QListWidget>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include <map>
#include <memory>
#include <vector>

namespace varko {

namespace {

// Deck styles 0..47 in the order of the list.
const char* const kDeckKeys[kMaxDeckStyle + 1] = {"DeckClassical1",
                                                  "DeckMedieval1",
                                                  "DeckModern",
                                                  "DeckAncientEgypt",
                                                  "DeckBaronesse",
                                                  "DeckCeltic",
                                                  "DeckCorona",
                                                  "DeckCrown",
                                                  "DeckEnglishPattern",
                                                  "DeckFrankfurt",
                                                  "DeckHistoricalCostumes",
                                                  "DeckNativeAmericans",
                                                  "DeckOldGardenRoses",
                                                  "DeckParrots",
                                                  "DeckRoyal",
                                                  "DeckShakespeare",
                                                  "DeckBigBen",
                                                  "DeckFourReigns",
                                                  "DeckLargePrintLondon",
                                                  "DeckClassical2",
                                                  "DeckHearts",
                                                  "DeckSeasons",
                                                  "DeckRhineStyle",
                                                  "DeckMedieval2",
                                                  "DeckDoods",
                                                  "DeckPlayboy",
                                                  "DeckEpic",
                                                  "DeckUssr",
                                                  "DeckPlastic",
                                                  "DeckSkatGerman",
                                                  "DeckSkatTournament",
                                                  "DeckSkatFrench",
                                                  "DeckWhitePalekh",
                                                  "DeckDiana",
                                                  "DeckPrincely",
                                                  "DeckForSolitaires",
                                                  "DeckSatin",
                                                  "DeckSlavic",
                                                  "DeckMaya",
                                                  "DeckBast",
                                                  "DeckFrench",
                                                  "DeckSpanish1",
                                                  "DeckSpanish2",
                                                  "DeckSpanish3",
                                                  "DeckSpanish4",
                                                  "DeckChinese",
                                                  "DeckItalian",
                                                  "DeckCzech"};
// Back style 0 is the program's own set of backs.
const char* const kBackKeys[kMaxBackStyle + 1] = {
    "ProgramTitle", "DeckClassical1", "DeckClassical2", "Carpet",      "BackCross",
    "BackChess",    "BackDiamond",    "BackKnightly",   "BackAnimals", "BackFlowers",
    "BackPlaces",   "BackOther",      "BackRussian"};
// Patterns 1..10 and colours 0..6.
const char* const kPatternKeys[] = {"Sun",  "Felt",   "Gradient", "Cloth", "Carpet",
                                    "Tree", "Casino", "Pattern",  "Silk",  "Ornament"};
// The list row counts in backgroundPage come from the lengths of kPatternKeys and kColourKeys,
// while syncPictureChoices clamps with the literal bounds 10 and 6, so these arrays and those
// bounds must change together; applyPictureTexts indexes both arrays by row.
const char* const kColourKeys[] = {"Green",     "Red",      "Orang", "Yellow",
                                   "LightBlue", "DarkBlue", "Violet"};

// Cards of the picture store side by side, each as large as the strip allows.
class CardStrip : public QWidget {
  public:
    // Keeps only a reference to the picture store, so the store must outlive the strip; the
    // moved-in codes fix the number and order of the cards drawn, and the minimum height of 80
    // keeps the preview visible in a tight layout.
    CardStrip(const CardPictureStore& pictures, std::vector<CardCode> codes, QWidget* parent)
        : QWidget(parent), m_pictures(pictures), m_codes(std::move(codes)) {
        setMinimumHeight(80);
    }

  protected:
    // Lays the cards out in n equal slots with 4-pixel gaps and fits each picture into its slot
    // without distortion, centred both ways. Pictures are read from the store at every paint, so
    // calling update() after the store reloads is enough to show new cards.
    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        p.setRenderHint(QPainter::SmoothPixmapTransform);
        const int n = int(m_codes.size());
        constexpr int gap = 4;
        // Example: a strip 300 wide with four cards gives slots (300 - 12) / 4 = 72 wide, so card
        // i starts at i * 76 plus its centring offset.
        const QSize slot((width() - gap * (n - 1)) / n, height());
        for (int i = 0; i < n; ++i) {
            const QImage& card = m_pictures.CellPicture(m_codes[std::size_t(i)]);
            // A card the store has no picture for leaves its slot empty; the other cards keep
            // their places because x depends only on i.
            if (card.isNull())
                continue;
            // KeepAspectRatio gives the largest size inside the slot: a 71x96 card in a 72x80 slot
            // becomes about 59x80, and the next line centres it by (72 - 59) / 2.
            const QSize size = card.size().scaled(slot, Qt::KeepAspectRatio);
            const int x = i * (slot.width() + gap) + (slot.width() - size.width()) / 2;
            p.drawImage(QRect(QPoint(x, (height() - size.height()) / 2), size), card);
        }
    }

  private:
    const CardPictureStore& m_pictures;
    std::vector<CardCode> m_codes;
};

// Creates count items with no text; row i stands for style i (or pattern i + 1), and
// applyPictureTexts and loadPictureIcons fill the items in later by that same index.
QListWidget* namedList(int count, QWidget* parent) {
    auto* list = new QListWidget(parent);
    for (int i = 0; i < count; ++i)
        new QListWidgetItem(list);
    return list;
}

} // namespace

// Builds the deck page: the style list on the left, and on the right a four-card preview above one
// download button per card library. Each row change is checked, stored in m_options and announced,
// and then the controls are synced back.
QWidget* TFormOptions::cardsPage() {
    auto* page = new QWidget;
    m_decks = namedList(kMaxDeckStyle + 1, page);
    connect(m_decks, &QListWidget::currentRowChanged, this, [this](int style) {
        // m_syncing is set while syncPictureChoices moves rows itself, so those programmatic
        // changes are not taken as user choices; a row of -1 means no current item.
        if (m_syncing || style < 0)
            return;
        // A deck whose library is not installed is refused with a message from libraryAvailable
        // and replaced by style 0, and syncPictureChoices then moves the row to match; a style
        // with an empty library name counts as available.
        m_options.deckStyle = libraryAvailable(DeckCodesOf(style).library) ? style : 0;
        emit picturesChanged();
        // Runs after the signal so the rows and previews show m_options as the listeners left it.
        syncPictureChoices();
    });
    m_cardPreview = new CardStrip(
        m_pictures,
        {CardCode(cp1251::kKing, cp1251::kHearts), CardCode(cp1251::kQueen, cp1251::kDiamonds),
         CardCode(cp1251::kJack, cp1251::kClubs), CardCode(cp1251::kAce, cp1251::kSpades)},
        page);
    auto* right = new QVBoxLayout;
    right->addWidget(m_cardPreview, 1);
    // downloadButton registers each button under its library name, so refreshDownloads can disable
    // it once that library is installed.
    for (const QString& library : {kCardLibraryA, kCardLibraryB, kCardLibraryC})
        right->addWidget(downloadButton(library, page));
    auto* layout = new QHBoxLayout(page);
    layout->addWidget(m_decks, 1);
    layout->addLayout(right, 1);
    return page;
}

// Builds the back page: the back-style list, a one-back preview and the group of back-change
// modes, whose enabled and checked state syncBackChange keeps consistent with the chosen style.
QWidget* TFormOptions::decksPage() {
    auto* page = new QWidget;
    m_backs = namedList(kMaxBackStyle + 1, page);
    connect(m_backs, &QListWidget::currentRowChanged, this, [this](int style) {
        if (m_syncing || style < 0)
            return;
        // Style 0 needs no library; every other back style needs kDeckLibraryB, and without it the
        // choice falls back to 0.
        m_options.backStyle = style == 0 || libraryAvailable(kDeckLibraryB) ? style : 0;
        // The mode is normalised for the new style before the signal goes out: choosing a style in
        // 8..11 forces random mode, and leaving one turns random back into weekday.
        m_options.backChange = BackChangeFor(m_options.backStyle, m_options.backChange).mode;
        emit picturesChanged();
        syncPictureChoices();
    });
    m_backPreview = new CardStrip(m_pictures, {kBackCode}, page);

    auto* modification = new QGroupBox(page);
    // The object name is how applyPictureTexts finds this group to set its title.
    modification->setObjectName(QStringLiteral("Modification"));
    auto* modes = new QVBoxLayout(modification);
    m_changeDecks = new QRadioButton(modification);
    m_alwaysOne = new QRadioButton(modification);
    m_randomBacks = new QRadioButton(modification);
    // Each radio button is paired with the mode it stores; the buttons share one parent group box,
    // so Qt keeps them mutually exclusive.
    const std::pair<QRadioButton*, int> choices[] = {{m_changeDecks, kBackChangeWeekday},
                                                     {m_alwaysOne, kBackChangeAlwaysOne},
                                                     {m_randomBacks, kBackChangeRandom}};
    for (const auto& [button, mode] : choices) {
        modes->addWidget(button);
        connect(button, &QRadioButton::toggled, this, [this, mode](bool on) {
            // Only the button being switched on writes, so the toggled(false) of the one switched
            // off cannot overwrite the mode; setChecked calls made during syncing are ignored
            // through m_syncing.
            if (on && !m_syncing)
                m_options.backChange = mode;
        });
    }

    auto* right = new QVBoxLayout;
    right->addWidget(m_backPreview, 1);
    right->addWidget(modification);
    auto* layout = new QHBoxLayout(page);
    layout->addWidget(m_backs, 1);
    layout->addLayout(right, 1);
    return page;
}

// Builds the background page: a pattern list and a colour list side by side in a titled group,
// with the download button for the backgrounds library below it.
QWidget* TFormOptions::backgroundPage() {
    auto* page = new QWidget;
    auto* group = new QGroupBox(page);
    group->setObjectName(QStringLiteral("Background"));
    m_patterns = namedList(int(std::size(kPatternKeys)), group);
    m_colours = namedList(int(std::size(kColourKeys)), group);
    // One handler serves both lists, because the library and the stored values depend on the
    // pattern and the colour together.
    auto choose = [this] {
        if (m_syncing)
            return;
        // Row r is pattern r + 1; with no current row (-1) the pattern becomes 0, and a missing
        // colour row is clamped to 0.
        const int pattern = m_patterns->currentRow() + 1;
        const int colour = qMax(0, m_colours->currentRow());
        // The library also depends on the window size, so the same pattern and colour may be
        // available in one size and not in another.
        const QString library =
            BackgroundSourceOf(pattern, colour, m_options.windowSize, false).library;
        const bool available = libraryAvailable(library);
        // A missing library resets both values to pattern 2 and colour 0, which syncPictureChoices
        // then shows as the second pattern row and the first colour row.
        m_options.backgroundPattern = available ? pattern : 2;
        m_options.backgroundColour = available ? colour : 0;
        emit picturesChanged();
        syncPictureChoices();
    };
    connect(m_patterns, &QListWidget::currentRowChanged, this, choose);
    connect(m_colours, &QListWidget::currentRowChanged, this, choose);
    auto* lists = new QHBoxLayout(group);
    lists->addWidget(m_patterns);
    lists->addWidget(m_colours);

    auto* layout = new QVBoxLayout(page);
    layout->addWidget(group, 1);
    layout->addWidget(downloadButton(kBackgroundsLibrary, page), 0, Qt::AlignLeft);
    return page;
}

// Copies m_options into the four picture lists and the back-change buttons with m_syncing set, so
// the row-change handlers ignore these moves, and then repaints both previews. Out-of-range stored
// values are clamped for display only and are not written back; the background lists are disabled
// when BackgroundChoosable is false.
void TFormOptions::syncPictureChoices() {
    m_syncing = true;
    m_decks->setCurrentRow(qBound(0, m_options.deckStyle, kMaxDeckStyle));
    m_backs->setCurrentRow(qBound(0, m_options.backStyle, kMaxBackStyle));
    // Patterns are stored from 1: a stored 0 shows row 0 (pattern 1), and a stored 12 shows row 9.
    m_patterns->setCurrentRow(qBound(1, m_options.backgroundPattern, 10) - 1);
    m_colours->setCurrentRow(qBound(0, m_options.backgroundColour, 6));
    const bool background = BackgroundChoosable(m_options);
    m_patterns->setEnabled(background);
    m_colours->setEnabled(background);
    syncBackChange();
    m_syncing = false;
    m_cardPreview->update();
    m_backPreview->update();
}

// Normalises m_options.backChange for the current back style, enables only the modes BackChangeFor
// allows and checks the button of the resulting mode, the weekday button for any mode but random
// or always-one. It saves and restores m_syncing, so it works inside syncPictureChoices and on its
// own without the toggled handlers writing into m_options.
void TFormOptions::syncBackChange() {
    const BackChangeChoices choices = BackChangeFor(m_options.backStyle, m_options.backChange);
    m_options.backChange = choices.mode;
    const bool wasSyncing = m_syncing;
    m_syncing = true;
    m_changeDecks->setEnabled(choices.weekday);
    m_alwaysOne->setEnabled(choices.alwaysOne);
    m_randomBacks->setEnabled(choices.random);
    (choices.mode == kBackChangeRandom      ? m_randomBacks
     : choices.mode == kBackChangeAlwaysOne ? m_alwaysOne
                                            : m_changeDecks)
        ->setChecked(true);
    m_syncing = wasSyncing;
}

void TFormOptions::loadPictureIcons() {
    // Small pictures of the decks and backs whose libraries are installed; each library is
    // opened once for all of its styles.
    const QSize iconSize(18, 24);
    m_decks->setIconSize(iconSize);
    m_backs->setIconSize(iconSize);
    // Libraries opened so far, by name, including failed opens stored as null, so each library is
    // opened or tried only once; all of them are released when this method returns.
    std::map<QString, std::unique_ptr<ResourceLibrary>> opened;
    // An empty name means the program's own pictures: no library, and not missing. Otherwise
    // missing reports that OpenLibrary gave nothing, and the caller then leaves that style without
    // an icon.
    auto library = [&](const QString& name, bool& missing) -> const ResourceLibrary* {
        missing = false;
        if (name.isEmpty())
            return nullptr;
        auto it = opened.find(name);
        if (it == opened.end())
            it = opened.emplace(name, OpenLibrary(name, m_programFolder)).first;
        missing = it->second == nullptr;
        return it->second.get();
    };
    // A picture that failed to load gives an empty icon rather than an icon built from a null
    // pixmap.
    auto icon = [&](const QImage& picture) {
        return picture.isNull() ? QIcon()
                                : QIcon(QPixmap::fromImage(picture.scaled(
                                      iconSize, Qt::KeepAspectRatio, Qt::SmoothTransformation)));
    };
    // The ace of hearts stands for each deck in the list.
    const CardCode ace(cp1251::kAce, cp1251::kHearts);
    for (int style = 0; style <= kMaxDeckStyle; ++style) {
        const DeckCodes codes = DeckCodesOf(style);
        bool missing = false;
        const ResourceLibrary* source = library(codes.library, missing);
        if (missing)
            continue;
        QImage face = LoadResourcePng(FaceName(ace, codes, CardSizeMode::Small), source);
        // Library faces are stored with one area inverted; the loader turns it back.
        if (source && !face.isNull())
            InvertEllipse(face, LibraryFaceEllipse(CardSizeMode::Small, WideFacesOf(style)));
        // A face that fails to load still sets an empty icon, replacing any icon the item had
        // before.
        m_decks->item(style)->setIcon(icon(face));
    }
    for (int style = 0; style <= kMaxBackStyle; ++style) {
        const BackSource source = BackSourceOf(style, CardSizeMode::Small, true);
        bool missing = false;
        const ResourceLibrary* from = library(source.library, missing);
        if (!missing)
            m_backs->item(style)->setIcon(icon(LoadResourcePng(BackName(1, source, false), from)));
    }
}

// Sets the item texts in the current language by row index; each key array has exactly as many
// entries as its list has rows, because the lists were sized from kMaxDeckStyle, kMaxBackStyle and
// the arrays themselves.
void TFormOptions::applyPictureTexts() {
    const WordTable& w = m_words;
    for (int i = 0; i < m_decks->count(); ++i)
        m_decks->item(i)->setText(w.Word(kDeckKeys[i]));
    for (int i = 0; i < m_backs->count(); ++i)
        m_backs->item(i)->setText(w.Word(kBackKeys[i]));
    for (int i = 0; i < m_patterns->count(); ++i)
        m_patterns->item(i)->setText(w.Word(kPatternKeys[i]));
    for (int i = 0; i < m_colours->count(); ++i)
        m_colours->item(i)->setText(w.Word(kColourKeys[i]));
    // findChild relies on the object names set in decksPage and backgroundPage, so the pages must
    // be built before any texts are applied.
    findChild<QGroupBox*>(QStringLiteral("Modification"))->setTitle(w.Word("Modification"));
    m_changeDecks->setText(w.Word("ToChangeDecks"));
    m_alwaysOne->setText(w.Word("AlwaysOne"));
    m_randomBacks->setText(w.Word("Random"));
    findChild<QGroupBox*>(QStringLiteral("Background"))->setTitle(w.Word("Background"));
}

} // namespace varko
