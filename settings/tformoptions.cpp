#include "tformoptions.h"

#include "wordtable.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QVBoxLayout>

namespace varko {

namespace {
// Native names of the languages, in the order of the language index.
const char* const kLanguageNames[kLanguageCount] = {"English", "Русский", "Deutsche", "Français",
                                                    "Español", "中文",    "Italiano", "Čeština",
                                                    "日本",    "한국인"};
const char* const kWindowSizeKeys[] = {
    "", "SmallWindow", "FullScreen", "AverageWindow1", "AverageWindow2", "LargeWindow"};
} // namespace

int& TFormOptions::rememberedPage() {
    static int page = 0;
    return page;
}

std::vector<int> TFormOptions::OfferedWindowSizes(QSize screen) {
    std::vector<int> sizes{1, 2};
    if (screen.width() >= 990 && screen.height() >= 670)
        sizes.push_back(3);
    if (screen.width() >= 1290 && screen.height() >= 870)
        sizes.push_back(4);
    if (screen.width() >= 1520 && screen.height() >= 1020)
        sizes.push_back(5);
    return sizes;
}

TFormOptions::TFormOptions(Options& options, WordTable& words, QSize screen, QWidget* parent)
    : QDialog(parent), m_options(options), m_words(words), m_screen(screen),
      m_pages(new QTabWidget(this)) {
    setObjectName(QStringLiteral("TFormOptions"));
    m_pages->addTab(generalPage(), QString());
    m_pages->addTab(gamePage(), QString());
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok, this);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_pages);
    layout->addWidget(buttons);
    setMinimumSize(500, 400);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    m_pages->setCurrentIndex(qBound(0, rememberedPage(), m_pages->count() - 1));
    connect(m_pages, &QTabWidget::currentChanged, this, [](int page) { rememberedPage() = page; });
    applyTexts();
}

QWidget* TFormOptions::generalPage() {
    auto* page = new QWidget;
    m_languages = new QListWidget(page);
    for (int i = 0; i < kLanguageCount; ++i) {
        auto* item = new QListWidgetItem(QString::fromUtf8(kLanguageNames[i]), m_languages);
        static const char* const codes[kLanguageCount] = {"Eng", "Rus", "Deu", "Fra", "Spa",
                                                          "Chi", "Ita", "Cze", "Jap", "Kor"};
        item->setIcon(QIcon(QStringLiteral(":/res/FlagO") + QLatin1String(codes[i])));
    }
    m_languages->setCurrentRow(m_options.languageIndex < kLanguageCount ? m_options.languageIndex
                                                                        : 0);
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
    m_windowSizes->setCurrentIndex(qMax(0, m_windowSizes->findData(m_options.windowSize)));
    connect(m_windowSizes, &QComboBox::currentIndexChanged, this, [this](int index) {
        m_options.windowSize = m_windowSizes->itemData(index).toInt();
        // Only the smallest window is recorded as GIF pictures.
        if (m_options.windowSize != 1)
            m_options.saveGifs = false;
        emit windowSizeChanged();
    });

    m_multiplayer = new QCheckBox(page);
    m_multiplayer->setChecked(m_options.networkPlay);
    connect(m_multiplayer, &QCheckBox::toggled, this, [this](bool on) {
        m_options.networkPlay = on;
        emit networkPlayChanged();
    });

    auto* multimedia = new QGroupBox(page);
    multimedia->setObjectName(QStringLiteral("Multimedia"));
    auto* media = new QVBoxLayout(multimedia);
    auto addSwitch = [&](QCheckBox*& box, bool& setting) {
        box = new QCheckBox(multimedia);
        box->setChecked(setting);
        media->addWidget(box);
        connect(box, &QCheckBox::toggled, this, [&setting](bool on) { setting = on; });
    };
    addSwitch(m_sound, m_options.soundOn);
    addSwitch(m_music, m_options.musicOn);
    addSwitch(m_gif, m_options.gifAnimation);
    addSwitch(m_fly, m_options.flyCards);
    addSwitch(m_cursor, m_options.ownCursors);
    addSwitch(m_newButtons, m_options.newButtons);
    connect(m_music, &QCheckBox::toggled, this, &TFormOptions::musicChanged);

    m_speed = new QComboBox(page);
    for (int speed = 1; speed <= 6; ++speed)
        m_speed->addItem(QString::number(speed), speed);
    m_speed->setCurrentIndex(qBound(1, m_options.flightSpeed, 6) - 1);
    connect(m_speed, &QComboBox::currentIndexChanged, this,
            [this](int index) { m_options.flightSpeed = index + 1; });

    auto* form = new QFormLayout(page);
    form->addRow(m_languages);
    form->addRow(QStringLiteral(" "), m_windowSizes);
    form->addRow(m_multiplayer);
    form->addRow(multimedia);
    form->addRow(QStringLiteral(" "), m_speed);
    return page;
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
    connect(m_target1001, &QRadioButton::toggled, this,
            [this](bool on) { m_options.targetPoints = on ? 1001 : 501; });

    auto* layout = new QVBoxLayout(page);
    layout->addWidget(main);
    layout->addWidget(target);
    layout->addStretch();
    return page;
}

void TFormOptions::applyTexts() {
    const WordTable& w = m_words;
    setWindowTitle(w.Word("Options"));
    m_pages->setTabText(0, w.Word("General"));
    m_pages->setTabText(1, w.Word("Game"));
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
    if (auto* form = findChild<QFormLayout*>()) {
        if (auto* label = qobject_cast<QLabel*>(form->labelForField(m_speed)))
            label->setText(w.Word("Speed"));
        if (auto* label = qobject_cast<QLabel*>(form->labelForField(m_windowSizes)))
            label->setText(w.Word("Mode"));
    }
    findChild<QGroupBox*>(QStringLiteral("Main"))->setTitle(w.Word("Main"));
    m_changeSeven->setText(w.Word("ChangeTheTrumpSeven"));
    m_overtrump->setText(w.Word("InterruptTrumpRequired"));
    findChild<QGroupBox*>(QStringLiteral("YouWantToDial"))->setTitle(w.Word("YouWantToDial"));
    m_target501->setText(QStringLiteral("501 ") + w.Word("Points"));
    m_target1001->setText(QStringLiteral("1001 ") + w.Word("Points"));
}

} // namespace varko
