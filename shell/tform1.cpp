#include "tform1.h"

#include "helpsections.h"

#include "accessibletexts.h"
#include "appcontext.h"
#include "chatline.h"
#include "chatnewswiring.h"
#include "clubfile.h"
#include "fontsettings.h"
#include "gamecommands.h"
#include "gamecontroller.h"
#include "gamestarter.h"
#include "gifrecorder.h"
#include "introscreen.h"
#include "lansession.h"
#include "menubuttons.h"
#include "menucalendar.h"
#include "menuscreen.h"
#include "onlinesession.h"
#include "onlinewiring.h"
#include "optionsrules.h"
#include "pacing.h"
#include "programcursors.h"
#include "radio.h"
#include "radioicon.h"
#include "ratedgames.h"
#include "ratedwiring.h"
#include "resourcefolder.h"
#include "resourcelibrary.h"
#include "startupfiles.h"
#include "tablewidget.h"
#include "tourplay.h"
#include "windowopener.h"
#include "wordmessagebox.h"

#include <QApplication>
#include <QCloseEvent>
#include <QContextMenuEvent>
#include <QGuiApplication>
#include <QMenu>
#include <QPixmap>
#include <QScreen>
#include <QShowEvent>
#include <QTimer>

namespace varko {

TForm1::TForm1(AppContext& context, QWidget* parent)
    : QWidget(parent), m_context(context),
      m_table(new TableWidget(context.options, context.words, context.pictures, this)),
      m_controller(new GameController(context, *m_table, this)), m_lan(new LanSession(this)),
      m_intro(new IntroScreen(this)),
      // Under the table, which shows over it during a game.
      m_menu(new MenuScreen(context.options, context.words, context.pictures, this)),
      m_starter(new GameStarter(context, *m_controller, *m_lan, *this)),
      m_opener(new WindowOpener(context, m_controller->records(), *this)),
      m_online(new OnlineWiring(context, *m_menu, *this)), m_timer1(new QTimer(this)),
      m_timer2(new QTimer(this)), m_timerCal(new QTimer(this)), m_popup(new QMenu(this)),
      m_popup2(new QMenu(this)),
      m_commands(new GameCommands(context, *m_controller, *m_table, this)),
      m_recorder(new GifRecorder(context, *m_table, *this, this)) {
    setObjectName(QStringLiteral("TForm1"));
    ReportDamagedLibraries(context, this);
    m_menu->lower();
    setWindowTitle(context.words.Word("ProgramTitle"));
    // Made from the picture: an icon made from a file name first looks the file's type up in the
    // MIME database, which took longer than reading the picture.
    setWindowIcon(QIcon(QPixmap(QStringLiteral(":/res/AppIcon"))));
    // The window takes the keys while nothing on it can (the intro), but is no Tab stop: it would
    // be one that shows no focus.
    setFocusPolicy(Qt::ClickFocus);
    context.pictures.setMissingLibraryHandler([this](const QString& library) {
        if (!TakeDamagedNotice(library))
            ShowMessage(this, QMessageBox::Warning, m_context.words,
                        m_context.words.Word("CantFind") + library);
    });
    buildPopupMenus();
    connectWindows();

    applyWindowSize();
    ApplyCursors(*this, m_context.options.ownCursors);
    m_table->applyCursors();
    m_table->hide();
    m_menu->hide();
    applyTexts();

    m_timer1->setInterval(pacing::kMainTickMs);
    connect(m_timer1, &QTimer::timeout, this, &TForm1::onTick);
    m_timer1->start();
    // The voice library lies with the program's own files, which may not be where its data is
    // kept.
    context.voices.setProgramFolder(ResourceFolder());
    m_timer2->setInterval(1000);
    connect(m_timer2, &QTimer::timeout, this, [this] {
        if (m_screen == Screen::Menu)
            m_context.music.watchdog();
    });
    m_timer2->start();
    m_timerCal->setObjectName(QStringLiteral("TimerCal"));
    m_timerCal->setInterval(10000);
    connect(m_timerCal, &QTimer::timeout, this, &TForm1::TimerCalTimer);
    m_timerCal->start();
    // Only the intro is on the first frame: the menu's and the table's pictures (most of the
    // start-up's time) wait until it is on the screen.
    connect(
        m_intro, &IntroScreen::shown, this,
        [this] {
            emit introShown();
            loadPictures();
        },
        Qt::QueuedConnection);
}

TForm1::~TForm1() = default;

QPushButton* TForm1::newPlayerButton() const {
    return m_menu->buttons().newPlayerButton();
}
QPushButton* TForm1::optionsButton() const {
    return m_menu->buttons().optionsButton();
}
QPushButton* TForm1::modeButton() const {
    return m_menu->buttons().modeButton();
}
QPushButton* TForm1::historyButton() const {
    return m_menu->buttons().historyButton();
}

void TForm1::buildPopupMenus() {
    m_newGame = m_popup->addAction(QString(), this, &TForm1::NewGameClick);
    // Shown beside the entry; the key itself is taken in keyPressEvent, wherever the focus is.
    m_newGame->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_N));
    m_newGame->setShortcutContext(Qt::WidgetShortcut);
    m_generalScore = m_popup->addAction(QString(), m_commands, &GameCommands::ShowGeneralCount);
    m_quit = m_popup->addAction(QString(), this, &TForm1::QuitClick);
    m_changeName = m_popup->addAction(QString(), m_commands, &GameCommands::ChangeName);
    m_hint = m_popup->addAction(QString(), m_controller, &GameController::requestHint);
    m_speedAction = m_popup->addAction(QString(), m_opener, [this] { m_opener->OpenSpeed(); });
    m_helpAction = m_popup->addAction(QString(), m_opener, [this] { m_opener->OpenHelp(); });
    // At the table, the statistics of the player sitting there.
    m_statsAction = m_popup->addAction(QString(), m_opener, [this] {
        m_opener->OpenPlayerStatistics(
            m_screen == Screen::Table ? QString::fromStdString(m_context.session.Name[kSeatUser])
                                      : QString());
    });
    m_aboutAction = m_popup->addAction(QString(), m_opener, &WindowOpener::OpenAbout);
    m_radioAction = m_popup->addAction(QString(), m_opener, &WindowOpener::OpenRadio);
    m_chatAction = m_popup->addAction(QString(), m_opener, &WindowOpener::OpenChat);
    // The comment explains the table, the convention is the rules the game is played by.
    m_comment = m_popup2->addAction(QString(), m_opener,
                                    [this] { m_opener->OpenHelp(QStringLiteral("table")); });
    m_convention = m_popup2->addAction(QString(), m_opener,
                                       [this] { m_opener->OpenHelp(QStringLiteral("rules")); });
    // The radio and the chat belong to the menu and the table: they wait for the intro to end.
    m_radioAction->setEnabled(false);
    m_chatAction->setEnabled(false);
    updateGameCommands();
}

void TForm1::connectWindows() {
    MenuButtons& buttons = m_menu->buttons();
    connect(&buttons, &MenuButtons::profileClicked, m_starter, &GameStarter::StartProfileGame);
    connect(&buttons, &MenuButtons::newPlayerClicked, m_starter, &GameStarter::StartNewPlayerGame);
    connect(&buttons, &MenuButtons::exitClicked, this, &QWidget::close);
    connect(&buttons, &MenuButtons::optionsClicked, this,
            [this] { m_opener->OpenOptions(roomForSizes()); });
    connect(&buttons, &MenuButtons::topTenClicked, m_opener, &WindowOpener::OpenTopTen);
    connect(&buttons, &MenuButtons::historyClicked, m_opener, &WindowOpener::OpenHistory);
    connect(&buttons, &MenuButtons::modeClicked, this, [this] {
        // The list shows the current cycle (1) or the whole career (2).
        m_context.options.playerListView = m_context.options.playerListView == 2 ? 1 : 2;
        FillProfileButtons();
    });
    connect(m_menu, &MenuScreen::iconClicked, m_opener, &WindowOpener::OpenMenuIcon);
    m_menu->attachMedia(m_context.radio, m_context.musicPlayer);
    connect(m_menu->radioIcon(), &RadioIcon::toggleRequested, m_opener, &WindowOpener::ToggleRadio);
    connect(m_menu->radioIcon(), &RadioIcon::openRequested, m_opener, &WindowOpener::OpenRadio);
    // A station list that arrives after the intro starts the radio then, instead of the melody.
    connect(&m_context.radio, &Radio::resumed, this, [this] {
        m_context.options.musicOn = false;
        m_context.music.PlayMelody(false);
    });
    connect(m_starter, &GameStarter::gameStarting, this, &TForm1::showTableScreen);

    // Each language's script leads the list of faces the fonts are drawn with.
    connect(m_opener, &WindowOpener::languageChanged, this, [this] {
        reloadPictures();
        applyTexts();
    });
    connect(m_opener, &WindowOpener::windowSizeChanged, this, [this] {
        applyWindowSize();
        update();
    });
    connect(m_opener, &WindowOpener::cursorsChanged, this, [this](bool own) {
        for (QWidget* window : QApplication::topLevelWidgets())
            ApplyCursors(*window, own);
        m_table->applyCursors();
    });
    connect(m_opener, &WindowOpener::animationsChanged, m_menu, &MenuScreen::refresh);
    connect(m_opener, &WindowOpener::networkPlayChanged, this, &TForm1::FillProfileButtons);
    connect(m_opener, &WindowOpener::picturesChanged, this, &TForm1::reloadPictures);
    connect(m_opener, &WindowOpener::fontsChanged, this, [this] {
        reloadPictures();
        FillProfileButtons();
    });

    // A menu design its background could not show gives way on the buttons too.
    connect(&m_context.optionsOwner, &OptionsOwner::changed, this, [this](const Options& before) {
        if (before.menuPictureDesign != m_context.options.menuPictureDesign)
            m_menu->buttons().applyDesign();
    });
    connect(m_table, &TableWidget::picturesShown, this, [this](const PictureSettings& shown) {
        Installed found;
        found.tablePictures = shown;
        m_context.optionsOwner.found(found);
    });
    connect(m_table, &TableWidget::captionChanged, this, &QWidget::setWindowTitle);
    connect(m_table, &TableWidget::menuCommandsChanged, this, &TForm1::updateGameCommands);
    connect(m_table, &TableWidget::dealCounterHovered, m_commands, &GameCommands::dealCounterHover);
    connect(&m_controller->port(), &QtTablePort::recordingStarted, m_recorder,
            &GifRecorder::StartRecording);
    connect(&m_controller->port(), &QtTablePort::recordingFinished, m_recorder,
            &GifRecorder::FinishRecording);
    // Before the menu shows: the recording of a deal left unfinished is saved, and the menu's
    // background is loaded over the table's own.
    connect(m_recorder, &GifRecorder::plateShown, m_menu, &MenuScreen::setLeftAnimationHidden);
    connect(m_controller, &GameController::leftTable, m_recorder, [this] {
        m_recorder->FinishRecording();
        m_recorder->RestoreTableAfterRecording();
    });
    m_opener->setOnline(m_online->session(), [this] {
        if (saveOptions)
            saveOptions();
    });
    m_rated = new RatedWiring(
        m_context, *m_online, *m_opener,
        [this](const QString& title, const QString& question) { return ask(title, question); },
        *this);
    m_starter->setRatedGames(*m_rated);
    m_starter->serviceBase = [this] { return m_online->session().directoryAddress(); };
    m_opener->setRatedGames(m_rated->rated());
    const auto refreshAccount = [this] {
        if (m_screen == Screen::Menu)
            FillProfileButtons();
    };
    connect(&m_online->session(), &OnlineSession::accountStateChanged, this, refreshAccount);
    connect(m_rated, &RatedWiring::accountMayHaveChanged, this, refreshAccount);
    m_chatNews = new ChatNewsWiring(m_context, m_online->session(), *m_menu, *m_opener, this);
    connect(m_controller, &GameController::finishedGameLeft, m_rated, &RatedWiring::gameLeft);
    connect(m_controller, &GameController::leftTable, m_rated, [this] {
        if (!m_context.session.GameFinished)
            m_rated->gameAbandoned();
    });
    m_tour =
        new TourPlay(m_context, *m_controller, *m_starter, m_online->session(), *m_table, *this);
    m_tour->openWorldTopTen = [this](int table) { m_opener->OpenWorldTopTen(table); };
    connect(m_opener, &WindowOpener::tournamentWanted, m_tour, &TourPlay::OpenTournament);
    connect(m_controller, &GameController::leftTable, this, &TForm1::showMenuScreen);
    connect(m_controller, &GameController::leftTable, m_opener, &WindowOpener::ShowCycleEnd,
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
        // The help's network play section tells what a game left early means.
        ShowMessage(this, QMessageBox::Critical, m_context.words,
                    w.Word(wasHost ? "Client" : "Server") + u' ' + w.Word("HasInterruptedGame") +
                        QStringLiteral("\n\r") + w.Word("PressOkForExit"),
                    QStringLiteral("network"));
    });
}

void TForm1::StartMusic() {
    if (!m_context.music.PrepareMelody())
        ShowMessage(this, QMessageBox::Warning, m_context.words,
                    m_context.words.Word("CantCreateMusicFile"));
    m_context.music.PlayMelody(m_context.options.musicOn);
}

void TForm1::applyWindowSize() {
    const QRect screen = availableScreenArea();
    Installed room;
    room.room = roomForSizes();
    m_context.optionsOwner.found(room);
    const bool fullScreen = m_context.options.windowSize == kWindowFullScreen;
    if (m_screen == Screen::Table) {
        // Deals are recorded only at the size the recording cloth is drawn for: a recording
        // ends before the table leaves it, and the next deal records once it is back.
        const Options& o = m_context.options;
        m_context.engineSettings.saveGifs = o.saveGifs && GifSavingAvailable(o.windowSize);
        if (!m_context.engineSettings.saveGifs && m_recorder->recording()) {
            m_recorder->FinishRecording();
            m_recorder->RestoreTableAfterRecording();
        }
    }
    TableScale scale;
    if (fullScreen) {
        // The whole screen the window is on, without a frame or a title bar, panels included.
        const QScreen* on =
            QWidget::screen() ? QWidget::screen() : QGuiApplication::primaryScreen();
        scale = TableScale::forWindowSize(kWindowFullScreen,
                                          on ? on->geometry().size() : screen.size());
        setFixedSize(scale.table);
        setWindowState(windowState() | Qt::WindowFullScreen);
    } else {
        setWindowState(windowState() & ~Qt::WindowFullScreen);
        // The frame is known once the window has been shown with one.
        const QSize frame = frameGeometry().size() - size();
        scale = TableScale::forWindowSize(m_context.options.windowSize, screen.size() - frame);
        setFixedSize(scale.table);
        // A new size is shown in the middle of the screen, as the program starts.
        move(WindowPlace(frameGeometry().size(), screen));
    }
    m_table->setGeometry(rect());
    m_scale = scale;
    m_intro->setScale(scale);
    if (m_picturesLoaded)
        applyScale();
}

void TForm1::applyScale() {
    m_table->setScale(m_scale);
    if (m_screen != Screen::Table)
        loadBackground(true);
    m_menu->setScale(m_scale);
    // The club list's face follows the window's size.
    if (m_screen == Screen::Menu)
        FillProfileButtons();
}

void TForm1::loadPictures() {
    if (m_picturesLoaded)
        return;
    m_picturesLoaded = true;
    applyScale();
    // The calendar's pictures follow the scale.
    m_menu->refresh();
}

void TForm1::loadBackground(bool forMenu) {
    const Options& o = m_context.options;
    // The table's pictures come with its background; only a menu of another design needs its own.
    if (o.menuPictureDesign == o.pictureDesign)
        return;
    Installed found;
    found.background = {forMenu,
                        {o.deckStyle, o.backStyle, o.backgroundPattern, o.backgroundColour,
                         forMenu ? o.menuPictureDesign : o.pictureDesign}};
    m_context.pictures.LoadBackground(found.background->shown);
    m_context.optionsOwner.found(found);
    if (forMenu)
        m_menu->update();
}

void TForm1::applyTexts() {
    const WordTable& w = m_context.words;
    updateCaption();
    m_menu->buttons().applyTexts();
    m_quit->setText(w.Word("ExitToMenu"));
    m_newGame->setText(w.Word("NewGame"));
    m_generalScore->setText(w.Word("GeneralScore"));
    m_changeName->setText(w.Word("ToChangeAName"));
    m_hint->setText(w.Word("Hint"));
    m_speedAction->setText(w.Word("Speed"));
    m_helpAction->setText(w.Word("Help"));
    m_statsAction->setText(w.Word("StatisticsMenu"));
    m_aboutAction->setText(w.Word("About"));
    m_radioAction->setText(w.Word("Radio"));
    m_chatAction->setText(w.Word("Chat"));
    m_comment->setText(w.Word("Comment"));
    m_convention->setText(w.Word("Convention"));
    if (m_picturesLoaded)
        m_menu->refresh();
    if (m_screen == Screen::Menu)
        FillProfileButtons();
    DescribeControls(*this, w);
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

void TForm1::reloadPictures() {
    // The store takes its fonts from the settings; deck, back and background fall back when a
    // library they need is missing. Laying the places out again draws them with both (the
    // menu's buttons take their fonts as they are placed).
    CopyFontSettings(m_context.options, m_context.pictures.Fonts());
    m_picturesLoaded = true;
    applyScale();
    m_menu->buttons().applyDesign();
    m_menu->refresh();
    update();
}

void TForm1::FillProfileButtons() {
    const bool network = m_context.options.networkPlay;
    m_menu->buttons().setAccountLines(m_rated && m_rated->offered() ? m_rated->accountLines()
                                                                    : std::array<QByteArray, 2>{});
    m_menu->buttons().showProfiles(ReadClubFile(m_controller->records().clubPath(network)),
                                   m_context.options.playerListView == 2 ? 2 : 1);
    m_menu->setNetworkClub(network);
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
    const int key = event->key();
    const bool shift = event->modifiers() & Qt::ShiftModifier;
    if (key == Qt::Key_Escape || key == Qt::Key_Menu || (key == Qt::Key_F10 && shift)) {
        // Shown from the keyboard, the menu opens over the middle of the window.
        showPopup(rect().center());
        return;
    }
    if (key == Qt::Key_N && (event->modifiers() & ~Qt::KeypadModifier) == Qt::ControlModifier) {
        NewGameClick();
        return;
    }
    if (key == Qt::Key_F11 && !(event->modifiers() & ~Qt::KeypadModifier)) {
        toggleFullScreen();
        return;
    }
    if (key == Qt::Key_F1) {
        m_opener->OpenHelp(HelpSectionOf(QStringLiteral("TForm1"), m_screen == Screen::Table));
        return;
    }
    if (key == Qt::Key_F10 && m_screen == Screen::Table && !m_context.session.LanGame &&
        !m_context.session.Tournament) {
        m_controller->toggleForecast();
        updateCaption();
        return;
    }
    QWidget::keyPressEvent(event);
}

void TForm1::toggleFullScreen() {
    Options& o = m_context.options;
    if (o.windowSize == kWindowFullScreen) {
        // Back to the size the window had, or to the largest that fits when it started full.
        o.windowSize =
            m_windowedSize != 0 ? m_windowedSize : FittingWindowSize(kWindowLarge, roomForSizes());
    } else {
        m_windowedSize = o.windowSize;
        o.windowSize = kWindowFullScreen;
    }
    applyWindowSize();
    update();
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
    // The radio that played when the program closed plays again, instead of the melody.
    if (m_context.radio.resume())
        m_context.options.musicOn = false;
    showMenuScreen();
}

void TForm1::showMenuScreen() {
    loadPictures();
    m_screen = Screen::Menu;
    m_intro->hide();
    m_table->HideTable();
    m_table->hide();
    loadBackground(true);
    updateGameCommands();
    FillProfileButtons();
    m_menu->show();
    m_menu->buttons().focusFirst();
    m_chatNews->menuShown();
    setWindowTitle(m_context.words.Word("ProgramTitle"));
    m_context.music.PlayMelody(m_context.options.musicOn);
    update();
}

void TForm1::showTableScreen() {
    loadPictures();
    m_screen = Screen::Table;
    loadBackground(false);
    m_context.music.PlayMelody(false);
    m_menu->hide();
    m_table->show();
    m_table->raise();
    m_table->setFocus();
    updateGameCommands();
}

void TForm1::updateGameCommands() {
    const bool table = m_screen == Screen::Table;
    const MenuCommands allowed = m_table->menuCommands();
    m_quit->setEnabled(table && allowed.exitToMenu);
    m_newGame->setEnabled(table && m_starter->nextGameAvailable());
    m_generalScore->setEnabled(table && m_commands->generalCountAvailable());
    m_changeName->setEnabled(table && m_commands->changeNameAvailable());
    m_hint->setEnabled(table && m_controller->hintAvailable());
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
    m_opener->playOpening();
    if (!ask(m_context.words.Word("ExitToMenu"), question))
        return;
    m_controller->quitToMenu();
}

void TForm1::NewGameClick() {
    if (m_screen != Screen::Table || !m_starter->nextGameAvailable())
        return;
    const QString consequence = m_starter->nextGameConsequence();
    if (!consequence.isEmpty()) {
        m_opener->playOpening();
        if (!ask(m_context.words.Word("NewGame"),
                 m_context.words.Word("StartANewGame") + QStringLiteral("\n\r") + consequence))
            return;
    }
    m_starter->StartNextGame();
}

void TForm1::closeEvent(QCloseEvent* event) {
    if (m_screen == Screen::Table && m_context.session.TableActive) {
        const QString question = m_context.words.Word("YouWantToLeaveFromGame") + u' ' +
                                 m_context.words.Word("AllDatasWillBeLost");
        m_opener->playOpening();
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
    showPopup(event->pos());
}

void TForm1::showPopup(const QPoint& pos) {
    loadPictures();
    updateGameCommands();
    // The deal counter has a menu of its own about the game being played.
    if (m_screen == Screen::Table && m_table->layout().dealCounter.contains(pos)) {
        m_comment->setEnabled(!m_context.session.LanGame);
        m_convention->setEnabled(m_context.session.TableActive);
        m_popup2->popup(mapToGlobal(pos));
        return;
    }
    m_popup->popup(mapToGlobal(pos));
}

void TForm1::TimerCalTimer() {
    if (m_screen == Screen::Menu)
        m_menu->calendarTick();
    // The news and chat checks share this timer while the calendar has a picture to show,
    // whatever the screen; without one they run only when the menu is shown anew.
    if (m_chatNews && m_menu->calendar().shown())
        m_chatNews->tick();
}

void TForm1::onTick() {
    if (m_screen == Screen::Intro) {
        m_intro->tick();
        return;
    }
    if (m_screen == Screen::Table)
        m_controller->tick();
    else
        m_menu->tick();
}

} // namespace varko
