/*
 * Opens the program's secondary windows from the main window and the menu screen. Most of them are
 * modal dialogs built on the stack, dressed by DressWindow, announced by the "WOpenFo" sound, and
 * run with exec(). Online windows need setOnline first: without an OnlineSession they return, or
 * the menu shows its fallback message. Several of them save the options afterwards through the
 * callback given there. An application-wide event filter turns F1 in any window owned by the main
 * window into help for that window. The help and news windows are non-modal, kept between calls,
 * and deleted on close; one library download at a time runs in the background under a busy cursor.
 */
#include "windowopener.h"

#include "accessibletexts.h"
#include "advbanners.h"
#include "appcontext.h"
#include "chatnewschecks.h"
#include "clubfile.h"
#include "clubrecords.h"
#include "dresswindow.h"
#include "helpsections.h"
#include "helpwindow.h"
#include "keyboardaccess.h"
#include "languages.h"
#include "librarydownload.h"
#include "menuicons.h"
#include "onlineserverfield.h"
#include "onlinesession.h"
#include "programcursors.h"
#include "ratedgames.h"
#include "resourcefolder.h"
#include "tfacc1.h"
#include "tfhistory.h"
#include "tformabout.h"
#include "tformadv.h"
#include "tformchat.h"
#include "tformendgame.h"
#include "tformoptions.h"
#include "tformradio.h"
#include "tformserverread.h"
#include "tformserverwrite.h"
#include "tformspeed.h"
#include "tformstats.h"
#include "tformthank.h"
#include "tformtopten.h"
#include "tfstat.h"
#include "tqelcardsbutton.h"
#include "wordmessagebox.h"

#include <QApplication>
#include <QDesktopServices>
#include <QDir>
#include <QFileDialog>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QTextBrowser>
#include <QUrl>

namespace varko {

// openBrowser defaults to the system browser and returns whether it opened; callers fall back to
// their own windows when it fails. The download object is a child of this one.
WindowOpener::WindowOpener(AppContext& context, ClubRecords& records, QWidget& window)
    : QObject(&window), openBrowser([](const QUrl& url) { return QDesktopServices::openUrl(url); }),
      m_context(context), m_records(records), m_window(window),
      m_download(new LibraryDownload(this)) {
    connect(m_download, &LibraryDownload::finished, this, &WindowOpener::downloadFinished);
    // An application filter sees the events of every object, including windows opened later.
    qApp->installEventFilter(this);
}

bool WindowOpener::eventFilter(QObject* watched, QEvent* event) {
    // Only an F1 key press on a widget is handled; everything else passes on untouched.
    if (event->type() != QEvent::KeyPress || static_cast<QKeyEvent*>(event)->key() != Qt::Key_F1 ||
        !watched->isWidgetType())
        return false;
    // The main window handles its own F1; the help window has nothing to show of itself.
    QWidget* window = static_cast<QWidget*>(watched)->window();
    if (window == &m_window || qobject_cast<HelpWindow*>(window))
        return false;
    // Only windows of this program's main window: a test may run two programs at once.
    QWidget* owner = window;
    // Each step moves to the top-level window of the parent widget. Reaching the main window means
    // the window is owned by it; a window without a parent ends the walk with null.
    while (owner && owner != &m_window)
        owner = owner->parentWidget() ? owner->parentWidget()->window() : nullptr;
    if (!owner)
        return false;
    // A window's help-section property overrides the section looked up from its class name.
    const QVariant named = window->property(kHelpSectionProperty);
    OpenHelp(named.isValid()
                 ? named.toString()
                 : HelpSectionOf(QString::fromLatin1(window->metaObject()->className())),
             window);
    // Returning true consumes F1, so the window does not also receive it.
    return true;
}

// The busy cursor set in OpenDownload is otherwise restored only by downloadFinished, so a
// download still running at destruction restores it here.
WindowOpener::~WindowOpener() {
    if (m_download->running())
        QGuiApplication::restoreOverrideCursor();
}

void WindowOpener::setOnline(OnlineSession& online, std::function<void()> saveOptions) {
    m_online = &online;
    m_saveOptions = std::move(saveOptions);
}

void WindowOpener::playOpening() {
    m_context.sounds.PlaySoundEffect("WOpenFo", false, m_context.options.soundOn);
}

namespace {

// F1 that reaches a window (from any of its controls, which leave the key alone) asks for help.
class HelpKey : public QObject {
  public:
    // The filter is a child of the window, so it is removed with it, and it is installed on the
    // window alone, not on its controls.
    HelpKey(QWidget& window, std::function<void()> help)
        : QObject(&window), m_help(std::move(help)) {
        window.installEventFilter(this);
    }
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::KeyPress &&
            static_cast<QKeyEvent*>(event)->key() == Qt::Key_F1) {
            m_help();
            return true;
        }
        // Other events go to the default filter, which does not stop them.
        return QObject::eventFilter(watched, event);
    }

  private:
    std::function<void()> m_help;
};

} // namespace

void WindowOpener::helpOnF1(QWidget& window, const QString& section) {
    // The HelpKey is not kept: the window owns it.
    new HelpKey(window, [this, section] { OpenHelp(section); });
}

// The options dialog lives on the stack during exec, so every connection made to it ends when it
// closes.
void WindowOpener::OpenOptions(QSize room) {
    // Optional libraries lie with the program's own files, wherever its data is kept.
    TFormOptions options(m_context.options, m_context.words, m_context.pictures, room,
                         ResourceFolder(), &m_window);
    helpOnF1(options, QStringLiteral("options"));
    connect(&options, &TFormOptions::languageChanged, this, &WindowOpener::languageChanged);
    connect(&options, &TFormOptions::windowSizeChanged, this, &WindowOpener::windowSizeChanged);
    // The new-buttons switch is applied to every TQelCardsButton that exists in the whole
    // application at that moment.
    connect(&options, &TFormOptions::newButtonsChanged, this, [](bool on) {
        for (QWidget* widget : QApplication::allWidgets())
            if (auto* button = qobject_cast<TQelCardsButton*>(widget))
                button->setNata(on);
    });
    connect(&options, &TFormOptions::cursorsChanged, this, &WindowOpener::cursorsChanged);
    connect(&options, &TFormOptions::animationsChanged, this, &WindowOpener::animationsChanged);
    connect(&options, &TFormOptions::musicChanged, this,
            [this](bool on) { m_context.music.PlayMelody(on); });
    connect(&options, &TFormOptions::networkPlayChanged, this, &WindowOpener::networkPlayChanged);
    // Both signals re-check the radio against the current list-source option.
    const auto checkRadio = [this] {
        m_context.radio.CheckRadio(m_context.options.radioListFromDisk);
    };
    connect(&options, &TFormOptions::librariesChecked, this, checkRadio);
    connect(&options, &TFormOptions::radioListSourceChanged, this, checkRadio);
    // The speed window opens over the options dialog, which stays valid because exec blocks until
    // it closes.
    connect(&options, &TFormOptions::speedRequested, this,
            [this, &options] { OpenSpeed(&options); });
    connect(&options, &TFormOptions::picturesChanged, this, &WindowOpener::picturesChanged);
    connect(&options, &TFormOptions::fontsChanged, this, &WindowOpener::fontsChanged);
    connect(&options, &TFormOptions::soundRequested, this, [this](const QString& name) {
        m_context.sounds.PlaySoundEffect(name.toStdString(), false, m_context.options.soundOn);
    });
    options.keepOpponentIn(m_context.programFolder);
    // The server address field is filled and wired only when an online session has been set.
    if (m_online) {
        OnlineServerField* server = options.onlineServer();
        server->setAddress(m_online->directoryAddress().toString());
        // The field itself is passed as the context of the test, and the answer goes back through
        // the callback.
        server->setTester(
            [this, server](const QString& address, std::function<void(bool)> answered) {
                m_online->testDirectory(QUrl(address), server, std::move(answered));
            });
        connect(server, &OnlineServerField::addressChanged, this,
                [this](const QString& address) { m_online->setDirectoryAddress(QUrl(address)); });
    }
    // The look is kept so that its picture suffix follows a language change while the dialog is
    // open.
    WindowLook* look =
        DressWindow(m_context, options, {QStringLiteral("Opt"), QStringLiteral("Opt")});
    playOpening();
    connect(&options, &TFormOptions::languageChanged, look, [this, look] {
        look->setPictureSuffix(WindowPictureSuffix(m_context.options.languageIndex));
    });
    options.exec();
}

// Passing a window opens this over it; otherwise it opens over the main window.
void WindowOpener::OpenSpeed(QWidget* over) {
    playOpening();
    TFormSpeed speed(m_context.options.flightSpeed, m_context.words, m_context.pictures,
                     over ? over : &m_window);
    DressWindow(m_context, speed, {QStringLiteral("Speed"), QStringLiteral("Speed")});
    speed.exec();
}

void WindowOpener::OpenAbout() {
    playOpening();
    TFormAbout window(m_context.words, m_context.pictures.Fonts(), m_context.programFolder,
                      &m_window);
    DressWindow(m_context, window, {QStringLiteral("About"), QString()});
    window.exec();
}

void WindowOpener::OpenRadio() {
    playOpening();
    Radio& radio = m_context.radio;
    // When the radio is unavailable, a message is shown instead of the window.
    if (!radio.RadioAvailable()) {
        ShowMessage(&m_window, QMessageBox::Information, m_context.words,
                    Radio::UnavailableMessage(m_context.words));
        return;
    }
    TFormRadio window(radio, m_context.words, m_context.pictures.Fonts(), &m_window);
    helpOnF1(window, QStringLiteral("radio"));
    DressWindow(m_context, window,
                {QStringLiteral("Radio"), QString(), m_context.words.Word("Radio")});
    window.exec();
}

// Toggling plays no sound; the opening sound comes only with the unavailable message.
void WindowOpener::ToggleRadio() {
    if (m_context.radio.RadioAvailable()) {
        m_context.radio.ToggleRadio();
        return;
    }
    playOpening();
    ShowMessage(&m_window, QMessageBox::Information, m_context.words,
                Radio::UnavailableMessage(m_context.words));
}

void WindowOpener::OpenTopTen() {
    // The LAN option chooses the LAN club file and table 7, otherwise 6; OpenWorldTopTen labels
    // its local tables with the same numbers.
    const bool lan = m_context.options.networkPlay;
    // With the window pictures the world tables show the club's own table among them.
    if (m_online && m_context.graphics.available())
        return OpenWorldTopTen(lan ? 7 : 6);
    const auto club = ReadClubFile(m_records.clubPath(lan));
    // An unreadable club file opens nothing and plays no sound.
    if (!club)
        return;
    playOpening();
    TFormTopTen window(*club, lan, m_context.words, m_context.pictures, &m_window);
    window.setAnimated(m_context.options.gifAnimation);
    DressWindow(m_context, window, {QStringLiteral("TopTen"), QStringLiteral("WT")});
    window.exec();
}

void WindowOpener::OpenHistory() {
    playOpening();
    TFHistory window(QDir(m_context.programFolder).filePath(QStringLiteral("History")),
                     m_context.words, m_context.pictures, &m_window);
    DressWindow(m_context, window, {QStringLiteral("History"), QStringLiteral("History")});
    // Player statistics open over the history window, which lives on until exec returns.
    connect(&window, &TFHistory::statisticsRequested, this,
            [this, &window](const QString& player) { OpenPlayerStatistics(player, &window); });
    window.exec();
}

void WindowOpener::OpenPlayerStatistics(const QString& player, QWidget* over) {
    playOpening();
    TFormStats window(m_context.programFolder, player, m_context.words, m_context.pictures,
                      over ? over : &m_window);
    DressWindow(m_context, window, {QStringLiteral("Stats"), QString()});
    window.exec();
}

void WindowOpener::ShowCycleEnd() {
    if (m_records.takeWriteFailure())
        ShowMessage(&m_window, QMessageBox::Critical, m_context.words,
                    m_context.words.Word("ErrorOfDiskWriting"));
    // A completed local cycle is offered to the world table once its own window has closed.
    const qint64 offered = std::exchange(m_offeredScore, -1);
    // The write error is shown first, then the club's cycle end, then the world-table offer.
    const auto game = m_records.takeLastGame();
    if (game)
        ShowClubCycleEnd(*game);
    if (offered >= 0)
        OpenSendWindow(offered);
}

void WindowOpener::ShowClubCycleEnd(const GameBookkeeping& game) {
    // Without a completed cycle there is no window, only the game's result sound if it has one.
    if (!game.cycleEnd) {
        // The result sounds once more as the player leaves the game, unless a cycle closed.
        if (!game.sound.empty())
            m_context.sounds.PlaySoundEffect(game.sound, false, m_context.options.soundOn);
        return;
    }
    m_context.sounds.PlaySoundEffect(TFormEndGame::SoundOf(game.place), false,
                                     m_context.options.soundOn);
    // A LAN game gets the Bachelor title, and any other game gets Master.
    const auto title =
        m_context.session.LanGame ? TFormEndGame::Title::Bachelor : TFormEndGame::Title::Master;
    TFormEndGame window(game.place, game.newStoredScore, title, m_context.words, m_context.pictures,
                        &m_window);
    window.setAnimated(m_context.options.gifAnimation);
    DressWindow(m_context, window, {QStringLiteral("EndG"), QStringLiteral("EndG")});
    window.exec();
}

void WindowOpener::ShowAccountCycleEnd(int place, qint64 score, qint64 bonus) {
    m_context.sounds.PlaySoundEffect(TFormEndGame::SoundOf(place), false,
                                     m_context.options.soundOn);
    // The score is narrowed to int for the window, and the bonus is shown on top of it.
    TFormEndGame window(place, int(score), TFormEndGame::Title::VicePresident, m_context.words,
                        m_context.pictures, &m_window);
    window.showBonus(bonus);
    window.setAnimated(m_context.options.gifAnimation);
    DressWindow(m_context, window, {QStringLiteral("EndG"), QStringLiteral("EndG")});
    window.exec();
}

void WindowOpener::OfferToWorldTable(qint64 score) {
    // The score is only stored here; ShowCycleEnd opens the send window.
    m_offeredScore = score;
}

void WindowOpener::OpenSendWindow(qint64 score) {
    if (!m_online)
        return;
    playOpening();
    TFormServerWrite window(*m_online, m_context.options, m_context.words, m_context.pictures,
                            score, &m_window);
    DressWindow(m_context, window, {QStringLiteral("ServerW"), QStringLiteral("WT")});
    window.exec();
    if (m_saveOptions)
        m_saveOptions(); // the passport may have changed
}

void WindowOpener::OpenWorldTopTen(int table) {
    if (!m_online)
        return;
    playOpening();
    // Table 0 means the table last viewed, passed through WorldTopTenTable. The paused check
    // applies only here; explicit table numbers skip it.
    if (table == 0) {
        if (m_online->endpoints().worldTablesPaused) {
            ShowMessage(&m_window, QMessageBox::Information, m_context.words,
                        m_context.words.Word("WorldTopTenTournamentUnavailable"));
            return;
        }
        table = WorldTopTenTable(m_lastWorldTable);
    }
    TFormServerRead window(*m_online, m_context.options, m_context.words, m_context.pictures, table,
                           !m_context.graphics.available(), &m_window);
    // Both club files are read, and a missing file gives that local table no rows.
    for (const bool lan : {false, true}) {
        QList<LocalTopRow> rows;
        if (const auto club = ReadClubFile(m_records.clubPath(lan)))
            for (const TopTenEntry& entry : TopTen(*club))
                rows.append({entry.name, entry.total});
        window.setLocalTable(lan ? 7 : 6, rows);
    }
    DressWindow(m_context, window, {QStringLiteral("TopTen"), QStringLiteral("WT")});
    window.exec();
    // The table viewed last is remembered for the next call with table 0.
    m_lastWorldTable = window.table();
    if (m_saveOptions)
        m_saveOptions();
}

void WindowOpener::OpenChat() {
    // m_chatOpen blocks a second chat while exec's event loop still runs the first.
    if (!m_online || !m_chatNews || m_chatOpen)
        return;
    playOpening();
    if (!m_chatNews->openChat()) {
        ShowMessage(&m_window, QMessageBox::Information, m_context.words,
                    m_context.words.Word("ChatUnavailable"));
        return;
    }
    m_chatOpen = true;
    TFormChat window(*m_online, *m_chatNews, m_context.options, m_context.words, m_context.pictures,
                     &m_window);
    DressWindow(m_context, window, {QStringLiteral("Chat"), QStringLiteral("Chat")});
    window.exec();
    // The flag is cleared before chatClosed is told, so the chat can open again.
    m_chatOpen = false;
    m_chatNews->chatClosed();
    if (m_saveOptions)
        m_saveOptions();
}

void WindowOpener::setChatNews(ChatNewsChecks& chatNews) {
    m_chatNews = &chatNews;
    // Pages go to the system browser first, and to the program's own news window only when that
    // fails.
    chatNews.setBrowser([this](const QUrl& page) {
        if (!openBrowser(page))
            showNewsWindow(page);
    });
}

void WindowOpener::showNewsWindow(const QUrl& page) {
    // One news window is created on first use and reused while it exists; it deletes itself on
    // close.
    if (!m_news) {
        m_news = new HelpWindow(m_context.words, QUrl(), &m_window);
        m_news->setObjectName(QStringLiteral("NewsWindow"));
        m_news->setWindowTitle(m_context.words.Word("QelNewsHint"));
        m_news->setAttribute(Qt::WA_DeleteOnClose);
        ApplyCursors(*m_news, m_context.options.ownCursors);
    }
    // The old page is cleared, so it does not show while the new one loads.
    m_news->browser()->setPlainText(QString());
    m_news->show();
    m_news->raise();
    m_news->activateWindow();
    // Without an online session the window stays empty.
    if (!m_online)
        return;
    // The page is the club's own web page: shown as the page it is, without what it would
    // load from elsewhere.
    m_online->calls().fetchDocument(page, m_news, [this](const std::optional<QByteArray>& text) {
        // The window may have closed before the answer arrived.
        if (!m_news)
            return;
        if (text)
            m_news->browser()->setHtml(QString::fromUtf8(*text));
        else
            m_news->browser()->setPlainText(m_context.words.Word("NoConnect"));
    });
}

void WindowOpener::OpenNews() {
    if (m_chatNews)
        m_chatNews->openNews();
}

void WindowOpener::OpenHelp(const QString& section, QWidget* over) {
    playOpening();
    // A non-empty section becomes the URL fragment; for example, "options" adds "#options".
    QUrl page(HelpPageAddress(ResourceFolder(), m_context.options.languageIndex));
    if (!section.isEmpty())
        page.setFragment(section);
    // A window of the program's own that belongs elsewhere would be out of reach behind the
    // window asking now.
    QWidget* owner = over ? over : &m_window;
    // A help window owned by a different window is closed, so that a new one is built under the
    // window asking now.
    if (m_help && m_help->parentWidget() != owner) {
        m_help->close();
        m_help = nullptr;
    }
    // The system browser is tried only when no help window is open; an open help window is reused
    // instead.
    if (!m_help && openBrowser(page))
        return;
    // The help stays open beside the game, as a browser would; asked for from a window that
    // holds the program until it closes, it belongs to that window, or it could not be used.
    if (!m_help) {
        m_help = new HelpWindow(m_context.words, page, owner);
        m_help->setAttribute(Qt::WA_DeleteOnClose);
        ApplyCursors(*m_help, m_context.options.ownCursors);
        AddMnemonics(*m_help);
        DescribeControls(*m_help, m_context.words);
    } else {
        // A kept help window just switches to the new page.
        m_help->showPage(page);
    }
    m_help->show();
    m_help->raise();
    m_help->activateWindow();
}

void WindowOpener::OpenMenuIcon(MenuScreen::Icon icon) {
    // These sound as they open, or say why they cannot.
    if (m_online && icon == MenuScreen::Icon::WorldTop)
        return OpenWorldTopTen();
    if (m_chatNews && icon == MenuScreen::Icon::News)
        return OpenNews();
    if (m_chatNews && icon == MenuScreen::Icon::Chat)
        return OpenChat();
    playOpening();
    const QString helpFolder = ResourceFolder();
    switch (icon) {
    case MenuScreen::Icon::Home:
        QDesktopServices::openUrl(QUrl(HomePageAddress(helpFolder)));
        return;
    case MenuScreen::Icon::Games: {
        // Banners are built only with an online session and are then given to the window.
        AdvBanners* banners = nullptr;
        if (m_online)
            banners = new AdvBanners(m_online->calls(), m_online->endpoints().gamesList,
                                     m_context.words, m_context.pictures.Decorations());
        TFormAdv window(m_context.words, m_context.pictures.Fonts(), HomePageAddress(helpFolder),
                        &m_window, banners);
        DressWindow(m_context, window, {QStringLiteral("Adv"), QStringLiteral("Adv")});
        window.exec();
        return;
    }
    case MenuScreen::Icon::Radio:
        OpenRadio();
        return;
    case MenuScreen::Icon::Account:
        if (m_online)
            return OpenAccount();
        break;

    case MenuScreen::Icon::Statistics:
        if (m_online)
            return OpenStatistics();
        break;
    case MenuScreen::Icon::Tournament:
        // The tournament is offered only to an account that is not signed out; otherwise the menu
        // message is shown.
        if (m_online && m_online->account().state != AccountState::SignedOut) {
            emit tournamentWanted();
            return;
        }
        break;
    case MenuScreen::Icon::Download:
        // Download needs an online session with a non-empty link.
        if (m_online && !m_online->downloadLink().isEmpty())
            return OpenDownload();
        break;
    case MenuScreen::Icon::Support: {
        QList<TFormThank::Detail> details;
        if (m_online)
            for (const SupportDetail& d : m_online->supportDetails())
                details.append({d.caption, d.value});
        TFormThank window(m_context.words, m_context.pictures.Fonts(), &m_window, details);
        DressWindow(m_context, window, {QStringLiteral("Thank"), QStringLiteral("Thank")});
        window.exec();
        return;
    }
    default:
        break;
    }
    // Any icon not handled above, or whose requirement failed, gets its explanatory message.
    ShowMessage(&m_window, QMessageBox::Information, m_context.words,
                MenuIconMessage(icon, m_context.words));
}

void WindowOpener::OpenAccount(bool forRatedGame) {
    // Account changes are locked while a table is active or a rated game is in progress; m_rated
    // may be null, which counts as no rated game.
    const bool locked = m_context.session.TableActive || (m_rated && m_rated->inProgress());
    TFAcc1 window(*m_online, m_context.words, m_context.pictures, forRatedGame, locked, &m_window);
    DressWindow(m_context, window, {QStringLiteral("Acc1"), QStringLiteral("Acc")});
    window.exec();
}

void WindowOpener::OpenStatistics() {
    TFStat window(*m_online, m_context.options, m_saveOptions, m_context.words,
                  m_context.pictures.Fonts(), &m_window);
    DressWindow(m_context, window, {QStringLiteral("Stat"), QStringLiteral("Stat")});
    window.exec();
}

void WindowOpener::OpenDownload() {
    // Only one download runs at a time; another request is ignored until it finishes.
    if (m_download->running())
        return; // the file asked for is still on its way
    const QUrl url(m_online->downloadLink());
    // A link without a file name is saved as "download" by default.
    const QString name = url.fileName().isEmpty() ? QStringLiteral("download") : url.fileName();
    const QString target = QFileDialog::getSaveFileName(
        &m_window, m_context.words.Word("Download"), QDir(m_context.programFolder).filePath(name));
    // A cancelled save dialog starts nothing.
    if (target.isEmpty())
        return;
    // The target is kept so that the finishing message can name it.
    m_downloadTarget = target;
    // The window stays in use while the file comes; the cursor says that something runs.
    QGuiApplication::setOverrideCursor(Qt::BusyCursor);
    m_download->start(url, target, name);
}

void WindowOpener::downloadFinished(bool ok) {
    // This matches the override cursor set when the download started.
    QGuiApplication::restoreOverrideCursor();
    m_context.sounds.PlaySoundEffect(ok ? "WToMenK" : "WWrongs", false, m_context.options.soundOn);
    const QString where = QStringLiteral("\n") + QDir::toNativeSeparators(m_downloadTarget);
    // A success names the saved file; a failure to write names the target; any other failure
    // reports only that the download failed.
    if (ok)
        ShowMessage(&m_window, QMessageBox::Information, m_context.words,
                    m_context.words.Word("DownloadSaved") + where);
    else if (m_download->targetFailed())
        ShowMessage(&m_window, QMessageBox::Warning, m_context.words,
                    m_context.words.Word("DownloadNotSaved") + where);
    else
        ShowMessage(&m_window, QMessageBox::Warning, m_context.words,
                    m_context.words.Word("DownloadFailed"));
}

} // namespace varko
