#include "tform1.h"

#include "appcontext.h"
#include "clubfile.h"
#include "clubgame.h"
#include "dresswindow.h"
#include "fontsettings.h"
#include "gamecommands.h"
#include "gamecontroller.h"
#include "gifrecorder.h"
#include "languages.h"
#include "lansession.h"
#include "lanstart.h"
#include "menuicons.h"
#include "menuscreen.h"
#include "programcursors.h"
#include "resourcefolder.h"
#include "resourcelibrary.h"
#include "rounding.h"
#include "startupfiles.h"
#include "tablewidget.h"
#include "tfhistory.h"
#include "tformabout.h"
#include "tformadv.h"
#include "tformendgame.h"
#include "tformoptions.h"
#include "tformpassword.h"
#include "tformspeed.h"
#include "tformthank.h"
#include "tformtopten.h"
#include "tqelcardsbutton.h"
#include "version.h"
#include "welcomerules.h"
#include "wordmessagebox.h"

#include <QApplication>
#include <QCloseEvent>
#include <QContextMenuEvent>
#include <QCoreApplication>
#include <QDesktopServices>
#include <QDir>
#include <QGuiApplication>
#include <QLabel>
#include <QMenu>
#include <QMessageBox>
#include <QPainter>
#include <QPushButton>
#include <QScreen>
#include <QShowEvent>
#include <QTime>
#include <QTimer>
#include <QUrl>

namespace varko {

TForm1::TForm1(AppContext& context, QWidget* parent)
    : QWidget(parent), m_context(context),
      m_table(new TableWidget(context.options, context.pictures, this)),
      m_controller(new GameController(context, *m_table, this)), m_lan(new LanSession(this)),
      m_timer1(new QTimer(this)), m_newPlayer(new TQelCardsButton(this)),
      m_panel4(new TQelCardsButton(this)), m_exit(new TQelCardsButton(this)),
      m_options(new TQelCardsButton(this)), m_topTen(new TQelCardsButton(this)),
      m_history(new TQelCardsButton(this)), m_mode(new TQelCardsButton(this)),
      m_popup(new QMenu(this)),
      m_commands(new GameCommands(context, *m_controller, *m_table, this)),
      m_recorder(new GifRecorder(context, *m_table, *this, this)) {
    setObjectName(QStringLiteral("TForm1"));
    ReportDamagedLibraries(context, this);
    // Under every button of the menu.
    m_menu = new MenuScreen(context, this);
    m_menu->lower();
    connect(m_menu, &MenuScreen::iconClicked, this, &TForm1::openMenuIcon);
    setWindowTitle(context.words.Word("ProgramTitle"));
    setWindowIcon(QIcon(QStringLiteral(":/res/AppIcon")));
    setFocusPolicy(Qt::StrongFocus);
    context.pictures.setMissingLibraryHandler([this](const QString& library) {
        if (!TakeDamagedNotice(library))
            ShowMessage(this, QMessageBox::Warning, m_context.words,
                        m_context.words.Word("CantFind") + library);
    });

    for (int k = 1; k <= 5; ++k) {
        auto* button = new TQelCardsButton(this);
        button->setColorSB(TColorSB::DCards);
        button->setObjectName(QStringLiteral("Button%1").arg(k));
        button->setEnabled(false);
        connect(button, &QPushButton::clicked, this, [this, k] { StartProfileGame(k); });
        m_profileButtons.append(button);
    }
    m_panel4->setObjectName(QStringLiteral("Panel4"));
    m_panel4->setAttribute(Qt::WA_TransparentForMouseEvents);
    m_panel4->setFocusPolicy(Qt::NoFocus);
    m_newPlayer->setObjectName(QStringLiteral("Button6"));
    m_exit->setObjectName(QStringLiteral("Button11"));
    m_options->setObjectName(QStringLiteral("Button10"));
    m_topTen->setObjectName(QStringLiteral("Button9"));
    // The top ten is made of cycles of this many games.
    m_topTen->setToolTip(QString::number(kCycleLength));
    connect(m_topTen, &QPushButton::clicked, this, &TForm1::OpenTopTen);
    m_history->setObjectName(QStringLiteral("BHistory"));
    connect(m_history, &QPushButton::clicked, this, &TForm1::OpenHistory);
    m_mode->setObjectName(QStringLiteral("BMode"));
    connect(m_mode, &QPushButton::clicked, this, [this] {
        // The list shows the current cycle (1) or the whole career (2).
        m_context.options.playerListView = m_context.options.playerListView == 2 ? 1 : 2;
        FillProfileButtons();
    });
    connect(m_options, &QPushButton::clicked, this, &TForm1::OpenOptions);
    connect(m_newPlayer, &QPushButton::clicked, this, &TForm1::StartNewPlayerGame);
    connect(m_exit, &QPushButton::clicked, this, &QWidget::close);

    m_generalScore = m_popup->addAction(QString(), m_commands, &GameCommands::ShowGeneralCount);
    m_quit = m_popup->addAction(QString(), this, &TForm1::QuitClick);
    m_changeName = m_popup->addAction(QString(), m_commands, &GameCommands::ChangeName);
    m_speedAction = m_popup->addAction(QString(), this, [this] {
        playOpening();
        TFormSpeed speed(m_context.options.flightSpeed, m_context.words, m_context.pictures, this);
        DressWindow(m_context, speed, {QStringLiteral("Speed"), QStringLiteral("Speed")});
        speed.exec();
    });
    m_helpAction = m_popup->addAction(QString(), this, [this] { OpenHelp(); });
    m_aboutAction = m_popup->addAction(QString(), this, [this] {
        playOpening();
        TFormAbout window(m_context.words, m_context.pictures.Fonts(), m_context.programFolder,
                          this);
        DressWindow(m_context, window, {QStringLiteral("About"), QString()});
        window.exec();
    });
    // The radio and the chat are services of their own that this program cannot reach.
    m_radioAction = m_popup->addAction(QString(), this, [this] {
        playOpening();
        ShowMessage(this, QMessageBox::Information, m_context.words,
                    m_context.words.Word("Radio") + u' ' +
                        m_context.words.Word("IsTemporarilyUnavailable"));
    });
    m_chatAction = m_popup->addAction(QString(), this, [this] {
        playOpening();
        ShowMessage(this, QMessageBox::Information, m_context.words,
                    m_context.words.Word("ChatUnavailable"));
    });
    // The comment explains the table, the convention is the rules the game is played by.
    m_popup2 = new QMenu(this);
    m_comment = m_popup2->addAction(QString(), this, [this] { OpenHelp(QStringLiteral("table")); });
    m_convention =
        m_popup2->addAction(QString(), this, [this] { OpenHelp(QStringLiteral("rules")); });
    // The radio and the chat belong to the menu and the table: they wait for the intro to end.
    m_radioAction->setEnabled(false);
    m_chatAction->setEnabled(false);
    updateGameCommands();

    connect(m_table, &TableWidget::captionChanged, this, &QWidget::setWindowTitle);
    connect(m_table, &TableWidget::menuCommandsChanged, this, &TForm1::updateGameCommands);
    connect(m_table, &TableWidget::dealCounterHovered, m_commands, &GameCommands::dealCounterHover);
    connect(&m_controller->port(), &QtTablePort::recordingStarted, m_recorder,
            &GifRecorder::StartRecording);
    connect(&m_controller->port(), &QtTablePort::recordingFinished, m_recorder,
            &GifRecorder::FinishRecording);
    // Before the menu shows: the recording of a deal left unfinished is saved, and the menu's
    // background is loaded over the table's own.
    connect(m_controller, &GameController::leftTable, m_recorder, [this] {
        m_recorder->FinishRecording();
        m_recorder->RestoreTableAfterRecording();
    });
    connect(m_controller, &GameController::leftTable, this, &TForm1::showMenuScreen);
    connect(m_controller, &GameController::leftTable, this, &TForm1::showCycleEnd,
            Qt::QueuedConnection);
    connect(&m_table->chat(), &ChatLine::openCardsCodeTyped, this, [this] {
        m_context.options.openCards = !m_context.options.openCards;
        m_table->showHand(kSeatOpponent, m_table->shownHand(kSeatOpponent),
                          m_table->shownCount(kSeatOpponent));
    });
    connect(m_controller, &GameController::chatLine, this,
            [this](int colour, const QString& text) { m_table->chat().addLine(colour, text); });
    connect(m_controller, &GameController::peerInterrupted, this, [this](bool wasHost) {
        const WordTable& w = m_context.words;
        ShowMessage(this, QMessageBox::Critical, m_context.words,
                    w.Word(wasHost ? "Client" : "Server") + u' ' + w.Word("HasInterruptedGame") +
                        QStringLiteral("\n\r") + w.Word("PressOkForExit"));
    });

    applyWindowSize();
    ApplyCursors(*this, m_context.options.ownCursors);
    m_table->applyCursors();
    m_table->hide();
    setMenuControlsVisible(false);
    applyTexts();

    m_timer1->setInterval(20);
    connect(m_timer1, &QTimer::timeout, this, &TForm1::onTick);
    m_timer1->start();

    // The voice library lies with the program's own files, which may not be where its data is
    // kept.
    context.voices.setProgramFolder(ResourceFolder());
    m_timer2 = new QTimer(this);
    m_timer2->setInterval(1000);
    connect(m_timer2, &QTimer::timeout, this, [this] {
        if (m_screen == Screen::Menu)
            m_context.music.watchdog();
    });
    m_timer2->start();
    m_timerCal = new QTimer(this);
    m_timerCal->setObjectName(QStringLiteral("TimerCal"));
    m_timerCal->setInterval(10000);
    connect(m_timerCal, &QTimer::timeout, this, &TForm1::TimerCalTimer);
    m_timerCal->start();
}

void TForm1::StartMusic() {
    if (!m_context.music.PrepareMelody())
        ShowMessage(this, QMessageBox::Warning, m_context.words,
                    m_context.words.Word("CantCreateMusicFile"));
    m_context.music.PlayMelody(m_context.options.musicOn);
}

void TForm1::playOpening() {
    m_context.sounds.PlaySoundEffect("WOpenFo", false, m_context.options.soundOn);
}

TForm1::~TForm1() = default;

void TForm1::applyWindowSize() {
    const QRect screen = availableScreenArea();
    // A saved size too big for this screen (a smaller one, or scaled up) gives way to the largest
    // that fits, and that is the size in effect from now on.
    m_context.options.windowSize = FittingWindowSize(m_context.options.windowSize, roomForSizes());
    // The whole screen is what is left of it beside the frame, once the window has one.
    const QSize frame = frameGeometry().size() - size();
    const TableScale scale =
        TableScale::forWindowSize(m_context.options.windowSize, screen.size() - frame);
    setFixedSize(scale.table);
    // A new size is shown in the middle of the screen, as the program starts.
    move(WindowPlace(frameGeometry().size(), screen));
    m_table->setGeometry(rect());
    m_table->setScale(scale);
    layoutMenu();
    if (m_screen != Screen::Table)
        loadBackground(true);
    m_menu->setScale(scale);
    // The club list's face follows the window's size.
    if (m_screen == Screen::Menu)
        FillProfileButtons();
}

void TForm1::layoutMenu() {
    const TableScale& scale = m_table->layout().scale;
    const int h = scale.len(30);
    // Across by sx and down by sy; the profile list's rows follow each other at the row height.
    auto place = [&](QPushButton* b, int left, int top, int width) {
        b->setGeometry(Round(left * scale.sx), top, Round(width * scale.sx), h);
    };
    auto down = [&](int top) { return Round(top * scale.sy); };
    const int listTop = down(265);
    for (int k = 1; k <= 5; ++k)
        place(m_profileButtons[k - 1], 180, listTop + (k - 1) * h, 400);
    place(m_newPlayer, 280, listTop + 5 * h + scale.len(10), 200);
    place(m_exit, 330, down(465), 100);
    place(m_options, 620, down(225), 100);
    place(m_topTen, 40, down(225), 100);
    place(m_history, 40, down(255), 100);
    place(m_mode, 620, down(255), 100);
    place(m_panel4, 180, listTop - h - scale.len(10), 400);
    const QFont decor =
        ButtonFont(m_context.pictures.Fonts(), scale.s, scale.windowSize == kWindowSmall);
    for (QPushButton* b :
         {static_cast<QPushButton*>(m_newPlayer), m_exit, m_options, m_topTen, m_history, m_mode})
        b->setFont(decor);
    applyMenuDesign();
}

void TForm1::applyMenuDesign() {
    const bool picture = m_context.options.menuPictureDesign;
    for (QPushButton* b : m_profileButtons) {
        auto* button = static_cast<TQelCardsButton*>(b);
        button->setColorSB(picture ? TColorSB::DCards : TColorSB::DNavy);
        button->setTextColour(picture ? kPictureDesignText : QColor(0, 255, 255));
    }
    for (QPushButton* b :
         {static_cast<QPushButton*>(m_newPlayer), m_exit, m_options, m_topTen, m_history, m_mode}) {
        auto* button = static_cast<TQelCardsButton*>(b);
        button->setColorSB(picture ? TColorSB::DCards : TColorSB::DRed);
        button->setTextColour(picture ? kPictureDesignText : QColor(Qt::white));
    }
    m_panel4->setColorSB(picture ? TColorSB::DCards : TColorSB::DBlue);
    m_panel4->setTextColour(picture ? QColor(128, 50, 50) : QColor(Qt::white));
    m_panel4->setKLightSB(picture ? 50 : 0);
    for (auto* button : findChildren<TQelCardsButton*>()) {
        button->setColorMouse(Qt::yellow);
        button->setLightFont(true);
    }
}

void TForm1::loadBackground(bool forMenu) {
    Options& o = m_context.options;
    // The table's pictures come with its background; only a menu of another design needs its own.
    if (o.menuPictureDesign == o.pictureDesign)
        return;
    bool& design = forMenu ? o.menuPictureDesign : o.pictureDesign;
    PictureSettings settings{o.deckStyle, o.backStyle, o.backgroundPattern, o.backgroundColour,
                             design};
    m_context.pictures.LoadBackground(settings);
    o.backgroundPattern = settings.backgroundPattern;
    o.backgroundColour = settings.backgroundColour;
    design = settings.pictureDesign;
    if (forMenu)
        m_menu->update();
}

void TForm1::applyTexts() {
    const WordTable& w = m_context.words;
    updateCaption();
    m_newPlayer->setText(w.Word("NewPlayer"));
    m_exit->setText(w.Word("Exit"));
    m_options->setText(w.Word("Options"));
    m_topTen->setText(w.Word("TopTen"));
    m_history->setText(w.Word("History"));
    m_mode->setText(w.Word("Mode"));
    m_quit->setText(w.Word("ExitToMenu"));
    m_generalScore->setText(w.Word("GeneralScore"));
    m_changeName->setText(w.Word("ToChangeAName"));
    m_speedAction->setText(w.Word("Speed"));
    m_helpAction->setText(w.Word("Help"));
    m_aboutAction->setText(w.Word("About"));
    m_radioAction->setText(w.Word("Radio"));
    m_chatAction->setText(w.Word("Chat"));
    m_comment->setText(w.Word("Comment"));
    m_convention->setText(w.Word("Convention"));
    m_menu->refresh();
    if (m_screen == Screen::Menu)
        FillProfileButtons();
}

void TForm1::OpenHelp(const QString& section) {
    playOpening();
    QUrl page(HelpPageAddress(ResourceFolder()));
    if (!section.isEmpty())
        page.setFragment(section);
    QDesktopServices::openUrl(page);
}

void TForm1::openMenuIcon(MenuScreen::Icon icon) {
    playOpening();
    const QString helpFolder = ResourceFolder();
    switch (icon) {
    case MenuScreen::Icon::Home:
        QDesktopServices::openUrl(QUrl(HomePageAddress(helpFolder)));
        return;
    case MenuScreen::Icon::Games: {
        TFormAdv window(m_context.words, m_context.pictures.Fonts(), HomePageAddress(helpFolder),
                        this);
        DressWindow(m_context, window, {QStringLiteral("Adv"), QStringLiteral("Adv")});
        window.exec();
        return;
    }
    case MenuScreen::Icon::Support: {
        TFormThank window(m_context.words, m_context.pictures.Fonts(), this);
        DressWindow(m_context, window, {QStringLiteral("Thank"), QStringLiteral("Thank")});
        window.exec();
        return;
    }
    default:
        ShowMessage(this, QMessageBox::Information, m_context.words,
                    MenuIconMessage(icon, m_context.words));
    }
}

QRect TForm1::availableScreenArea() const {
    if (const QScreen* s = QWidget::screen() ? QWidget::screen() : QGuiApplication::primaryScreen())
        return s->availableGeometry();
    return QRect(0, 0, 1024, 768);
}

QSize TForm1::roomForSizes() const {
    const QSize screen = availableScreenArea().size();
    // Once the window has a frame, its real size takes the place of the title bar allowance.
    const QSize frame = frameGeometry().size() - size();
    if (frame.isEmpty())
        return screen;
    return screen - frame + QSize(0, kTitleBarAllowance);
}

void TForm1::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    // The frame is known only now; a window it pushes over the screen's edge is fitted again.
    if (!event->spontaneous() && !availableScreenArea().contains(frameGeometry()))
        applyWindowSize();
}

void TForm1::OpenOptions() {
    const QSize screen = roomForSizes();
    // Optional libraries lie with the program's own files, wherever its data is kept.
    TFormOptions options(m_context.options, m_context.words, m_context.pictures, screen,
                         ResourceFolder(), this);
    connect(&options, &TFormOptions::languageChanged, this, &TForm1::applyTexts);
    connect(&options, &TFormOptions::windowSizeChanged, this, [this] {
        applyWindowSize();
        update();
    });
    connect(&options, &TFormOptions::newButtonsChanged, this, [](bool on) {
        for (QWidget* widget : QApplication::allWidgets())
            if (auto* button = qobject_cast<TQelCardsButton*>(widget))
                button->setNata(on);
    });
    connect(&options, &TFormOptions::cursorsChanged, this, [this](bool own) {
        for (QWidget* window : QApplication::topLevelWidgets())
            ApplyCursors(*window, own);
        m_table->applyCursors();
    });
    connect(&options, &TFormOptions::animationsChanged, m_menu, &MenuScreen::refresh);
    connect(&options, &TFormOptions::musicChanged, this,
            [this](bool on) { m_context.music.PlayMelody(on); });
    connect(&options, &TFormOptions::networkPlayChanged, this, &TForm1::FillProfileButtons);
    connect(&options, &TFormOptions::speedRequested, this, [this, &options] {
        playOpening();
        TFormSpeed speed(m_context.options.flightSpeed, m_context.words, m_context.pictures,
                         &options);
        DressWindow(m_context, speed, {QStringLiteral("Speed"), QStringLiteral("Speed")});
        speed.exec();
    });
    connect(&options, &TFormOptions::picturesChanged, this, &TForm1::reloadPictures);
    connect(&options, &TFormOptions::fontsChanged, this, [this] {
        reloadPictures();
        FillProfileButtons();
    });
    connect(&options, &TFormOptions::soundRequested, this, [this](const QString& name) {
        m_context.sounds.PlaySoundEffect(name.toStdString(), false, m_context.options.soundOn);
    });
    WindowLook* look =
        DressWindow(m_context, options, {QStringLiteral("Opt"), QStringLiteral("Opt")});
    playOpening();
    connect(&options, &TFormOptions::languageChanged, look, [this, look] {
        look->setPictureSuffix(WindowPictureSuffix(m_context.options.languageIndex));
    });
    options.exec();
}

void TForm1::reloadPictures() {
    // The store takes its fonts from the settings; it corrects deck, back and background in the
    // settings when a library they need is missing.
    CopyFontSettings(m_context.options, m_context.pictures.Fonts());
    m_table->setScale(m_table->layout().scale);
    if (m_screen != Screen::Table)
        loadBackground(true);
    applyMenuDesign();
    m_menu->refresh();
    update();
}

void TForm1::OpenTopTen() {
    const bool lan = m_context.options.networkPlay;
    const auto club = ReadClubFile(m_controller->records().clubPath(lan));
    if (!club)
        return;
    playOpening();
    TFormTopTen window(*club, lan, m_context.words, m_context.pictures, this);
    window.setAnimated(m_context.options.gifAnimation);
    DressWindow(m_context, window, {QStringLiteral("TopTen"), QStringLiteral("WT")});
    window.exec();
}

void TForm1::OpenHistory() {
    playOpening();
    TFHistory window(QDir(m_context.programFolder).filePath(QStringLiteral("History")),
                     m_context.words, m_context.pictures, this);
    DressWindow(m_context, window, {QStringLiteral("History"), QStringLiteral("History")});
    window.exec();
}

void TForm1::showCycleEnd() {
    if (m_controller->records().takeWriteFailure())
        ShowMessage(this, QMessageBox::Critical, m_context.words,
                    m_context.words.Word("ErrorOfDiskWriting"));
    const auto game = m_controller->records().takeLastGame();
    if (!game)
        return;
    if (!game->cycleEnd) {
        // The result sounds once more as the player leaves the game, unless a cycle closed.
        if (!game->sound.empty())
            m_context.sounds.PlaySoundEffect(game->sound, false, m_context.options.soundOn);
        return;
    }
    m_context.sounds.PlaySoundEffect(TFormEndGame::SoundOf(game->place), false,
                                     m_context.options.soundOn);
    const auto title =
        m_context.session.LanGame ? TFormEndGame::Title::Bachelor : TFormEndGame::Title::Master;
    TFormEndGame window(game->place, game->newStoredScore, title, m_context.words,
                        m_context.pictures, this);
    window.setAnimated(m_context.options.gifAnimation);
    DressWindow(m_context, window, {QStringLiteral("EndG"), QStringLiteral("EndG")});
    window.exec();
}

void TForm1::FillProfileButtons() {
    // The profiles of the club of the current mode, as the club file holds them.
    const auto club = ReadClubFile(m_controller->records().clubPath(m_context.options.networkPlay));
    // The texts are laid out, and shortened, in the fixed face at height 11 whatever the window's
    // size; larger windows show them in the larger fixed-pitch face.
    const FontRoles& fonts = m_context.pictures.Fonts();
    const TableScale& scale = m_table->layout().scale;
    const QFont fixed = fonts.font(FontRole::Fixed, fonts.FontSize(11, FontRole::Fixed));
    const QFont face = PanelFont(fonts, scale.s, scale.windowSize == kWindowSmall);
    const QFontMetrics metrics(fixed);
    const auto width = [&metrics](const QString& text) { return metrics.horizontalAdvance(text); };
    const int mode = m_context.options.playerListView == 2 ? 2 : 1;
    const auto texts =
        club ? ProfileButtonTexts(*club, mode, width) : std::array<QString, kProfileSlots>{};
    for (int k = 1; k <= 5; ++k) {
        QPushButton* b = m_profileButtons[k - 1];
        b->setFont(face);
        b->setText(texts[std::size_t(k - 1)]);
        b->setEnabled(club && ParseProfileLine(ProfileLineAt(*club, k)).has_value());
    }
    m_menu->setNetworkClub(m_context.options.networkPlay);
    m_panel4->setFont(face);
    m_panel4->setText(m_context.words.Word(ProfileHeaderKey(mode)));
}

void TForm1::paintEvent(QPaintEvent*) {
    // The menu screen and the table paint themselves.
    if (m_screen != Screen::Intro)
        return;
    QPainter p(this);
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    const bool large = width() > 760;
    {
        if (m_introPicture.size() != size()) {
            const QImage intro(large ? QStringLiteral(":/res/IntroB")
                                     : QStringLiteral(":/res/Intro"));
            m_introPicture = intro.isNull() ? QImage()
                                            : intro.scaled(size(), Qt::IgnoreAspectRatio,
                                                           Qt::SmoothTransformation);
        }
        if (m_introPicture.isNull())
            p.fillRect(rect(), QColor(0, 90, 40));
        else
            p.drawImage(0, 0, m_introPicture);
        // A soft gleam passes over the picture every three seconds.
        const double phase = (m_introFrame % 150) / 150.0;
        const double x = -0.5 * width() + phase * 2.0 * width();
        QLinearGradient gleam(x, 0, x + width() * 0.25, height() * 0.25);
        gleam.setColorAt(0, QColor(255, 255, 255, 0));
        gleam.setColorAt(0.5, QColor(255, 245, 210, 46));
        gleam.setColorAt(1, QColor(255, 255, 255, 0));
        p.fillRect(rect(), gleam);
        p.setPen(QColor(255, 240, 200));
        QFont f(QStringLiteral("DejaVu Sans"));
        f.setPixelSize(m_table->layout().scale.len(14));
        p.setFont(f);
        p.drawText(rect().adjusted(0, 0, -m_table->layout().scale.len(12),
                                   -m_table->layout().scale.len(8)),
                   Qt::AlignRight | Qt::AlignBottom, QString::fromLatin1(kVersion));
    }
}

void TForm1::mousePressEvent(QMouseEvent* event) {
    if (m_screen == Screen::Intro)
        leaveIntro();
    QWidget::mousePressEvent(event);
}

void TForm1::keyPressEvent(QKeyEvent* event) {
    if (m_screen == Screen::Intro) {
        leaveIntro();
        return;
    }
    if (event->key() == Qt::Key_F10 && m_screen == Screen::Table && !m_context.session.LanGame &&
        !m_context.session.Tournament) {
        m_controller->toggleForecast();
        updateCaption();
        return;
    }
    QWidget::keyPressEvent(event);
}

void TForm1::updateCaption() {
    QString caption = m_context.words.Word("ProgramTitle");
    if (m_controller->forecast())
        caption += u' ' + m_context.words.Word("Forecast") + QStringLiteral("...");
    setWindowTitle(caption);
}

void TForm1::leaveIntro() {
    m_radioAction->setEnabled(true);
    m_chatAction->setEnabled(true);
    showMenuScreen();
}

void TForm1::showMenuScreen() {
    m_screen = Screen::Menu;
    m_table->HideTable();
    m_table->hide();
    loadBackground(true);
    updateGameCommands();
    FillProfileButtons();
    setMenuControlsVisible(true);
    setWindowTitle(m_context.words.Word("ProgramTitle"));
    m_context.music.PlayMelody(m_context.options.musicOn);
    update();
}

void TForm1::setMenuControlsVisible(bool visible) {
    m_menu->setVisible(visible);
    for (QPushButton* b : m_profileButtons)
        b->setVisible(visible);
    for (QWidget* w : std::initializer_list<QWidget*>{m_panel4, m_newPlayer, m_exit, m_options,
                                                      m_topTen, m_history, m_mode})
        w->setVisible(visible);
}

void TForm1::showTableScreen() {
    m_screen = Screen::Table;
    loadBackground(false);
    m_context.music.PlayMelody(false);
    setMenuControlsVisible(false);
    m_table->show();
    m_table->raise();
    updateGameCommands();
}

void TForm1::updateGameCommands() {
    const bool table = m_screen == Screen::Table;
    const MenuCommands allowed = m_table->menuCommands();
    m_quit->setEnabled(table && allowed.exitToMenu);
    m_generalScore->setEnabled(table && m_commands->generalCountAvailable());
    m_changeName->setEnabled(table && m_commands->changeNameAvailable());
}

void TForm1::StartNewPlayerGame() {
    const bool network = m_context.options.networkPlay;
    const QString offered = DefaultNewPlayerName(
        QString::fromStdString(m_context.session.TableActive ? m_context.session.Name[2] : ""),
        m_context.options.lastTypedName, network, m_context.words.Word("MrX"));
    playOpening();
    TFormPassword welcome(m_context.words, offered, network, this);
    if (network) {
        welcome.setRemembered(m_context.options.serverAddress, m_context.options.serverPort);
        welcome.connectToPeer = [this, &welcome](const TFormPassword::Result& entry) {
            return ConnectForNetworkPlay(&welcome, m_context, *m_lan, entry);
        };
    }
    DressWindow(m_context, welcome, {QStringLiteral("Pw"), QStringLiteral("Pass")});
    if (runWelcome(welcome) != QDialog::Accepted)
        return;
    const TFormPassword::Result entry = welcome.result();
    m_controller->records().setIdentity(NewPlayerIdentity(entry.name, entry.password));
    showTableScreen();
    if (network)
        m_controller->StartLanGame(*m_lan, entry.name);
    else
        m_controller->StartNewPlayerGame(entry.name);
}

void TForm1::StartProfileGame(int slot) {
    const auto club = ReadClubFile(m_controller->records().clubPath(m_context.options.networkPlay));
    if (!club || !ParseProfileLine(ProfileLineAt(*club, slot)))
        return;
    // In network play the club is the network club, and its members play network games.
    const bool network = m_context.options.networkPlay;
    playOpening();
    TFormPassword welcome(m_context.words, QString(), network, this);
    welcome.setKnownProfile(ProfileLineAt(*club, slot));
    if (network) {
        welcome.setRemembered(m_context.options.serverAddress, m_context.options.serverPort);
        welcome.connectToPeer = [this, &welcome](const TFormPassword::Result& entry) {
            return ConnectForNetworkPlay(&welcome, m_context, *m_lan, entry);
        };
    }
    DressWindow(m_context, welcome, {QStringLiteral("Pw"), QStringLiteral("Pass")});
    if (runWelcome(welcome) != QDialog::Accepted || !welcome.knownIdentity())
        return;
    m_controller->records().setIdentity(*welcome.knownIdentity());
    showTableScreen();
    const QString name = welcome.knownIdentity()->name.trimmed();
    if (network)
        m_controller->StartLanGame(*m_lan, name, profileSlot(slot));
    else
        m_controller->StartProfileGame(slot, name);
}

int TForm1::runWelcome(TFormPassword& welcome) {
    // The name and the address are remembered as they are typed, whether a game follows or not.
    connect(&welcome, &TFormPassword::nameTyped, this,
            [this](const QString& name) { m_context.options.lastTypedName = name; });
    const int result = welcome.exec();
    if (m_context.options.networkPlay) {
        m_context.options.serverAddress = welcome.rememberedAddress();
        m_context.options.serverPort = welcome.rememberedPort();
    }
    return result;
}

bool TForm1::ask(const QString& title, const QString& question) {
    if (confirm)
        return confirm(question);
    return AskYesNo(this, m_context.words, title, question);
}

void TForm1::QuitClick() {
    if (m_screen != Screen::Table)
        return;
    const QString question = m_context.words.Word("YouWantToLeaveInTheMainMenu") +
                             QStringLiteral("\n\r") + m_context.words.Word("AllDatasWillBeLost");
    playOpening();
    if (!ask(m_context.words.Word("ExitToMenu"), question))
        return;
    m_controller->quitToMenu();
}

void TForm1::closeEvent(QCloseEvent* event) {
    if (m_screen == Screen::Table && m_context.session.TableActive) {
        const QString question = m_context.words.Word("YouWantToLeaveFromGame") + u' ' +
                                 m_context.words.Word("AllDatasWillBeLost");
        playOpening();
        if (!ask(m_context.words.Word("Exit"), question)) {
            event->ignore();
            return;
        }
    }
    if (m_screen == Screen::Table && m_context.session.TableActive)
        m_controller->quitToMenu();
    m_recorder->FinishRecording();
    m_timer1->stop();
    m_timer2->stop();
    m_timerCal->stop();
    m_context.music.close();
    event->accept();
}

void TForm1::contextMenuEvent(QContextMenuEvent* event) {
    updateGameCommands();
    // The deal counter has a menu of its own about the game being played.
    if (m_screen == Screen::Table && m_table->layout().dealCounter.contains(event->pos())) {
        m_comment->setEnabled(!m_context.session.LanGame);
        m_convention->setEnabled(m_context.session.TableActive);
        m_popup2->popup(event->globalPos());
        return;
    }
    m_popup->popup(event->globalPos());
}

void TForm1::TimerCalTimer() {
    if (m_screen == Screen::Menu)
        m_menu->calendarTick();
    // The news and chat checks attach here: they run on this timer whatever the screen.
}

void TForm1::onTick() {
    if (m_screen == Screen::Intro) {
        ++m_introFrame;
        update();
        return;
    }
    if (m_screen == Screen::Table)
        m_controller->tick();
    else
        m_menu->tick();
}

} // namespace varko
