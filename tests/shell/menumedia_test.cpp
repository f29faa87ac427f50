// The radio set and the music player's buttons on the real main window: the set's state
// picture, what its clicks do, the radio that played at exit starting after the intro, and the
// music buttons shown only for a playlist the player is offered with.

#include "appcontext.h"
#include "musicbuttons.h"
#include "radioicon.h"
#include "tform1.h"
#include "tformradio.h"

#include <QAction>
#include <QApplication>
#include <QContextMenuEvent>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QMenu>
#include <QMessageBox>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <functional>

using namespace varko;

namespace {

constexpr int kLargeWindow = 4; // table scale 1.6 and more

class MenuMedia : public ::testing::Test {
  protected:
    // The radio's library and station list in the program's folder, when it is to be usable.
    void open(bool radioInstalled, bool radioOn = false) {
        if (radioInstalled) {
            ASSERT_TRUE(QFile::copy(QStringLiteral(VARKO_RADIO_LIBRARY),
                                    QDir(folder.path()).filePath(kRadioLibrary)));
            QFile list(QDir(folder.path()).filePath(kRadioListFile));
            ASSERT_TRUE(list.open(QIODevice::WriteOnly));
            list.write("USA#USABBBB#Bravo#USA#http://127.0.0.1:1/b#RRADIO_LOGO_B\r\n");
        }
        context.programFolder = folder.path();
        context.words = WordTable::builtIn();
        context.options.windowSize = kLargeWindow;
        context.options.musicOn = true;
        context.radio.setProgramFolder(folder.path());
        context.radio.CheckRadio(true);
        ASSERT_EQ(context.radio.RadioAvailable(), radioInstalled);
        if (radioOn)
            context.radio.ToggleRadio();
        window = std::make_unique<TForm1>(context);
        window->show();
        QTest::mouseClick(window.get(), Qt::LeftButton); // leaves the intro
        ASSERT_EQ(window->screen(), TForm1::Screen::Menu);
        icon = window->findChild<RadioIcon*>();
        ASSERT_NE(icon, nullptr);
    }

    // What a click shows: the class of the modal window (and a message's text), closed at once.
    QString clickShows(Qt::MouseButton button) {
        return clickShows([this, button] { QTest::mouseClick(icon, button); });
    }
    QString clickShows(const std::function<void()>& click) {
        QString shown;
        QTimer closer;
        closer.setInterval(5);
        QObject::connect(&closer, &QTimer::timeout, [&] {
            QWidget* modal = QApplication::activeModalWidget();
            if (!modal)
                return;
            shown = QString::fromLatin1(modal->metaObject()->className());
            if (auto* box = qobject_cast<QMessageBox*>(modal))
                shown += u':' + box->text();
            qobject_cast<QDialog*>(modal)->done(QDialog::Rejected);
        });
        closer.start();
        click();
        return shown;
    }

    QTemporaryDir folder;
    AppContext context;
    std::unique_ptr<TForm1> window;
    RadioIcon* icon = nullptr;
};

} // namespace

TEST_F(MenuMedia, TheRadioSetShowsItsStateAndItsClicksSwitchOrOpen) {
    open(false);
    EXPECT_TRUE(icon->isVisible());
    EXPECT_EQ(icon->statePictureName(), QStringLiteral("GRadioB"));
    const QString missing = QStringLiteral("QMessageBox:Can`t find QelRadio.rad + QelRadio02.dll");
    EXPECT_EQ(clickShows(Qt::LeftButton), missing);
    EXPECT_EQ(clickShows(Qt::RightButton), missing);
    EXPECT_FALSE(context.radio.on());

    // Installed later: the check redraws the set as switched off.
    ASSERT_TRUE(QFile::copy(QStringLiteral(VARKO_RADIO_LIBRARY),
                            QDir(folder.path()).filePath(kRadioLibrary)));
    QFile list(QDir(folder.path()).filePath(kRadioListFile));
    ASSERT_TRUE(list.open(QIODevice::WriteOnly));
    list.write("USA#USABBBB#Bravo#USA#http://127.0.0.1:1/b#RRADIO_LOGO_B\r\n");
    list.close();
    context.radio.CheckRadio(true);
    EXPECT_EQ(icon->statePictureName(), QStringLiteral("GRadioR"));

    const struct {
        Qt::MouseButton button;
        const char* shows;
        bool on;
        const char* picture;
    } clicks[] = {
        {Qt::LeftButton, "", true, "GRadioG"},
        {Qt::RightButton, "varko::TFormRadio", true, "GRadioG"},
        {Qt::LeftButton, "", false, "GRadioR"},
    };
    for (const auto& c : clicks) {
        EXPECT_EQ(clickShows(c.button), QString::fromLatin1(c.shows));
        EXPECT_EQ(context.radio.on(), c.on);
        EXPECT_EQ(icon->statePictureName(), QString::fromLatin1(c.picture));
    }
    // The popup's "Radio" opens the same window.
    QAction* popupRadio = nullptr;
    for (QAction* a : window->findChildren<QAction*>())
        if (a->text() == context.words.Word("Radio"))
            popupRadio = a;
    ASSERT_NE(popupRadio, nullptr);
    EXPECT_EQ(clickShows([popupRadio] { popupRadio->trigger(); }),
              QStringLiteral("varko::TFormRadio"));
}

TEST_F(MenuMedia, ARightClickOpensTheRadioWindowAloneAndItsSwitchShowsOnTheSet) {
    open(true);
    QString switched;
    EXPECT_EQ(clickShows([&] { QTest::mouseClick(icon, Qt::RightButton); }),
              QStringLiteral("varko::TFormRadio"));
    // The right click's context-menu event, as the window system sends it after the press.
    const QPoint at = icon->rect().center();
    QContextMenuEvent menuEvent(QContextMenuEvent::Mouse, at, icon->mapToGlobal(at));
    QApplication::sendEvent(icon, &menuEvent);
    QApplication::processEvents();
    for (QMenu* menu : window->findChildren<QMenu*>())
        EXPECT_FALSE(menu->isVisible()) << "the main popup menu followed the radio window";
    EXPECT_EQ(QApplication::activePopupWidget(), nullptr);

    // The window's switch puts its own picture on the menu's set, until the set is drawn anew.
    QTimer switcher;
    switcher.setInterval(5);
    QObject::connect(&switcher, &QTimer::timeout, [&] {
        auto* radio = qobject_cast<TFormRadio*>(QApplication::activeModalWidget());
        if (!radio)
            return;
        switcher.stop();
        QTest::mouseClick(radio->switchPicture(), Qt::LeftButton);
        switched = icon->statePictureName();
        radio->reject();
    });
    switcher.start();
    QTest::mouseClick(icon, Qt::RightButton);
    EXPECT_TRUE(context.radio.on());
    EXPECT_EQ(switched, QStringLiteral("RRADIO_MAING"));
    icon->refresh();
    EXPECT_EQ(icon->statePictureName(), QStringLiteral("GRadioG"));
}

TEST_F(MenuMedia, TheRadioOnAtExitPlaysAgainInsteadOfTheMelody) {
    open(true, true);
    EXPECT_EQ(icon->statePictureName(), QStringLiteral("GRadioG"));
    EXPECT_FALSE(context.options.musicOn);
    EXPECT_FALSE(context.music.wanted());
}

TEST_F(MenuMedia, TheMusicButtonsShowForMoreThanFourTracks) {
    open(false);
    auto* buttons = window->findChild<MusicButtons*>();
    ASSERT_NE(buttons, nullptr);
    const QByteArray four = "A~one.mp3\nB~two.mp3\nC~three.mp3\nD~four.mp3\n";
    context.musicPlayer.takePlaylist(four, QStringLiteral("http://127.0.0.1:1/music/"));
    EXPECT_FALSE(buttons->isVisible());
    context.musicPlayer.takePlaylist(four + "E_e~five_x.mp3\n",
                                     QStringLiteral("http://127.0.0.1:1/music/"));
    ASSERT_TRUE(buttons->isVisible());
    EXPECT_EQ(buttons->geometry().topLeft(), QPoint(10, window->height() - 70));

    // Play shows the pause picture; the volume button's halves step by five.
    EXPECT_EQ(buttons->pictureName(MusicButtons::Play), QStringLiteral("MP_Play"));
    QTest::mouseClick(buttons, Qt::LeftButton, {},
                      MusicButtons::buttonRect(MusicButtons::Play).center());
    EXPECT_TRUE(context.musicPlayer.playing());
    EXPECT_EQ(buttons->pictureName(MusicButtons::Play), QStringLiteral("MP_Pause"));
    const QRect volume = MusicButtons::buttonRect(MusicButtons::Volume);
    QTest::mouseClick(buttons, Qt::LeftButton, {}, volume.topLeft() + QPoint(50, 30));
    EXPECT_EQ(context.musicPlayer.volume(), 55);
    QTest::mouseClick(buttons, Qt::LeftButton, {}, volume.topLeft() + QPoint(10, 30));
    QTest::mouseClick(buttons, Qt::LeftButton, {}, volume.topLeft() + QPoint(10, 30));
    EXPECT_EQ(context.musicPlayer.volume(), 45);
    // Next plays at once, also from a pause.
    QTest::mouseClick(buttons, Qt::LeftButton, {},
                      MusicButtons::buttonRect(MusicButtons::Play).center());
    ASSERT_FALSE(context.musicPlayer.playing());
    QTest::mouseClick(buttons, Qt::LeftButton, {},
                      MusicButtons::buttonRect(MusicButtons::Next).center());
    EXPECT_TRUE(context.musicPlayer.playing());
}
