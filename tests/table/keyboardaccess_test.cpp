// Mnemonics and default buttons that the window dress gives every window.

#include "keyboardaccess.h"

#include <QCheckBox>
#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>

#include <gtest/gtest.h>

namespace varko {
namespace {

TEST(Mnemonics, TheFirstLetterNotYetTakenWithoutRegardToCase) {
    const struct {
        const char* caption;
        const char* taken;
        const char* shown;
        const char* takenAfter;
    } cases[] = {
        {"Ok", "", "&Ok", "o"},
        {"Options", "o", "O&ptions", "op"},
        {"Cancel", "C", "C&ancel", "ca"}, // taken letters compare without case
        {"Save && quit", "", "&Save && quit", "s"},
        {"E&xit", "", "E&xit", "x"},        // a mnemonic of its own stays and is counted
        {"Ok", "ok", "&Ok", "ok"},          // every letter taken: the first is shared
        {"1 player", "", "&1 player", "1"}, // digits are keys too
        {"Выход", "", "&Выход", "в"},
        {"開始", "", "開始", ""}, // no key types an ideograph
        {"", "", "", ""},
    };
    for (const auto& c : cases) {
        QSet<QChar> taken;
        for (QChar letter : QString::fromUtf8(c.taken))
            taken.insert(letter.toCaseFolded());
        EXPECT_EQ(WithMnemonic(QString::fromUtf8(c.caption), taken).toStdString(), c.shown)
            << c.caption;
        QSet<QChar> expected;
        for (QChar letter : QString::fromUtf8(c.takenAfter))
            expected.insert(letter);
        EXPECT_EQ(taken, expected) << c.caption;
    }
}

TEST(Mnemonics, EachPageOfATabbedWindowHasItsOwnLettersBesideTheWindowsButtons) {
    QDialog window;
    auto* tabs = new QTabWidget(&window);
    auto* save = new QPushButton(QStringLiteral("Save"), &window);
    auto* first = new QWidget;
    auto* second = new QWidget;
    auto* sound = new QCheckBox(QStringLiteral("Sound"), first);
    auto* music = new QCheckBox(QStringLiteral("Music"), first);
    auto* speed = new QCheckBox(QStringLiteral("Speed"), second);
    auto* name = new QLabel(QStringLiteral("Name"), second);
    name->setBuddy(new QLineEdit(second));
    auto* plain = new QLabel(QStringLiteral("Note"), second); // no buddy: nothing to go to
    tabs->addTab(first, QStringLiteral("General"));
    tabs->addTab(second, QStringLiteral("Game"));

    AddMnemonics(window);
    EXPECT_EQ(save->text(), QStringLiteral("&Save"));
    EXPECT_EQ(tabs->tabText(0), QStringLiteral("&General"));
    EXPECT_EQ(tabs->tabText(1), QStringLiteral("G&ame"));
    EXPECT_EQ(sound->text(), QStringLiteral("S&ound"));
    EXPECT_EQ(music->text(), QStringLiteral("&Music"));
    // The second page shows apart from the first, so it may use the letters the first took.
    EXPECT_EQ(speed->text(), QStringLiteral("S&peed"));
    EXPECT_EQ(name->text(), QStringLiteral("&Name"));
    EXPECT_EQ(plain->text(), QStringLiteral("Note"));

    // A second dressing changes nothing.
    AddMnemonics(window);
    EXPECT_EQ(sound->text(), QStringLiteral("S&ound"));
}

TEST(DefaultButton, AWindowsOwnElseItsOkElseItsFirstButton) {
    const struct {
        const char* name;
        std::vector<const char*> buttons; // "*" before a name: already the default
        const char* chosen;
    } cases[] = {
        {"own", {"Yes", "*No"}, "No"},
        {"ok", {"Help", "Ok"}, "Ok"},
        {"first", {"Help", "Close"}, "Help"},
        {"none", {}, nullptr},
    };
    for (const auto& c : cases) {
        QDialog window;
        for (const char* b : c.buttons) {
            const bool isDefault = b[0] == '*';
            auto* button = new QPushButton(QString::fromLatin1(b + (isDefault ? 1 : 0)), &window);
            button->setObjectName(button->text());
            button->setDefault(isDefault);
        }
        EXPECT_EQ(EnsureDefaultButton(window), c.chosen != nullptr) << c.name;
        QStringList defaults;
        for (QPushButton* b : window.findChildren<QPushButton*>())
            if (b->isDefault())
                defaults << b->objectName();
        EXPECT_EQ(defaults, c.chosen ? QStringList{QString::fromLatin1(c.chosen)} : QStringList())
            << c.name;
    }
}

} // namespace
} // namespace varko
