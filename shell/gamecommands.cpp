/*
 * Carries out the main window's commands about the running game: the general count window, a
 * balloon over the table's deal counter, and renaming the player through the Welcome window. The
 * two commands that need a game check their availability first, which requires an active table,
 * the table shown and the command offered by the table's menu. A rename is handed to the game
 * controller, which applies it later on its queue. Its nameChanged signal comes back queued and
 * becomes a message box, or a call of onMessage when that is set. The balloon is made on the first
 * hover and reused after that.
 */
#include "gamecommands.h"

#include "accessibletexts.h"
#include "appcontext.h"
#include "balloonhint.h"
#include "dresswindow.h"
#include "gamecontroller.h"
#include "keyboardaccess.h"
#include "sessioncount.h"
#include "tformcount.h"
#include "tablewidget.h"
#include "tformpassword.h"
#include "welcomerules.h"
#include "wordmessagebox.h"

namespace varko {

namespace {

// The count code gets account state 2 while the online account is logged in, and 1 otherwise.
int accountStateOf(const AppContext& context) {
    return context.engineSettings.onlineAccountLoggedIn ? 2 : 1;
}

} // namespace

// The object's QObject parent is the window, so the window deletes it; the stored references must
// outlive it.
GameCommands::GameCommands(AppContext& context, GameController& controller, TableWidget& table,
                           QWidget* window)
    : QObject(window), m_context(context), m_controller(controller), m_table(table),
      m_window(window) {
    // Shown once the game's queue has applied the change, outside of it.
    connect(&controller, &GameController::nameChanged, this, &GameCommands::nameChanged,
            Qt::QueuedConnection);
}

bool GameCommands::generalCountAvailable() const {
    return m_context.session.TableActive && m_table.isVisible() &&
           m_table.menuCommands().generalScore;
}

// LAN and tournament games are refused here, as the controller's changePlayerName also ignores
// them.
bool GameCommands::changeNameAvailable() const {
    const GameSession& s = m_context.session;
    return s.TableActive && m_table.isVisible() && m_table.menuCommands().changeName &&
           !s.LanGame && !s.Tournament;
}

void GameCommands::ShowGeneralCount() {
    if (!generalCountAvailable())
        return;
    const GameSession& s = m_context.session;
    const int state = accountStateOf(m_context);
    const TCount count = GeneralCountOf(s, m_controller.records().startRatingMicro(), state);
    m_context.sounds.PlaySoundEffect("WOpenFo", false, m_context.options.soundOn);
    CountWindowSetup setup;
    setup.playerName = QString::fromStdString(s.Name[kSeatUser]);
    setup.game = CountGameOf(s, state);
    setup.accountState = state;
    setup.look = WindowLookOf(m_context.options);
    // exec blocks until the window closes, and the window lives on the stack, so it is gone when
    // this returns.
    TFormCount window(count, setup, m_context.words, m_context.pictures, m_context.graphics,
                      m_window);
    EnsureDefaultButton(window);
    AddMnemonics(window);
    DescribeControls(window, m_context.words);
    window.exec();
}

void GameCommands::dealCounterHover(bool inside) {
    if (inside)
        ShowGameCounterBalloon();
    else if (m_balloon)
        m_balloon->hide();
}

void GameCommands::ShowGameCounterBalloon() {
    const GameSession& s = m_context.session;
    // A LAN guest still waiting for its first deal gets no balloon.
    if (!s.TableActive || (s.LanGame && s.ClientAwaitingFirstDeal))
        return;
    // No online account keeps a cycle of its own yet: its game number within it is 0.
    const QString text = GameCounterBalloonText(
        m_context.words, CountGameOf(s, accountStateOf(m_context)), s.Kon, 0);
    // The balloon is parented to the window, which deletes it; later hovers only move it and
    // refill its text.
    if (!m_balloon) {
        m_balloon = new BalloonHint(BalloonFont(m_context.pictures.Fonts()), m_window);
    }
    // The tip sits 10 pixels right of the counter's top-left corner, mapped from table to screen
    // coordinates. A counter at (200, 30) puts the tip at table point (210, 30).
    const QPoint tip = m_table.mapToGlobal(m_table.layout().dealCounter.topLeft() + QPoint(10, 0));
    m_balloon->showAt(tip, m_context.words.Word("CurrentGame"), text);
}

void GameCommands::ChangeName() {
    if (!changeNameAvailable())
        return;
    const QString offered =
        DefaultNewPlayerName(QString::fromStdString(m_context.session.Name[kSeatUser]),
                             m_context.options.lastTypedName, false, m_context.words.Word("MrX"));
    m_context.sounds.PlaySoundEffect("WOpenFo", false, m_context.options.soundOn);
    TFormPassword welcome(m_context.words, offered, false, m_window);
    DressWindow(m_context, welcome, {QStringLiteral("Pw"), QStringLiteral("Pass")});
    // Each typed name is kept in the options, even when the window is then cancelled.
    connect(&welcome, &TFormPassword::nameTyped, this,
            [this](const QString& name) { m_context.options.lastTypedName = name; });
    if (welcome.exec() != QDialog::Accepted)
        return;
    const TFormPassword::Result entry = welcome.result();
    // The change is only queued here; its outcome arrives later through nameChanged.
    m_controller.changePlayerName(entry.name, entry.password);
}

void GameCommands::nameChanged(bool changed, const QString& name) {
    if (!changed) {
        // The records' write failure is taken before the disk-writing error is shown.
        m_controller.records().takeWriteFailure();
        message(true, m_context.words.Word("ErrorOfDiskWriting"));
        return;
    }
    message(false, m_context.words.Word("YourNameChanged") + name);
}

void GameCommands::message(bool error, const QString& text) {
    // With onMessage set, no box opens; the error flag only chooses the box's icon.
    if (onMessage) {
        onMessage(DisplayedLines(text));
        return;
    }
    ShowMessage(m_window, error ? QMessageBox::Critical : QMessageBox::Information, m_context.words,
                text);
}

} // namespace varko
