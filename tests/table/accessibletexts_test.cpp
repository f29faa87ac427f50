// Where a control's name comes from when it has no caption, and that names and descriptions
// follow the language.

#include "accessibletexts.h"
#include "wordtable.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QSpinBox>
#include <QTabWidget>
#include <QVBoxLayout>
#include <gtest/gtest.h>

namespace varko {
namespace {

// Builds a window of controls whose accessible names come from different places: a check box's own
// caption without its mnemonic ampersand, a label's buddy, an enclosing group box, a tab page's
// title, or table words given through NameControl. DescribeControls then fills names and
// descriptions for the whole window, and the checks run once in English and again after the word
// table and the label switch to German.
TEST(AccessibleTexts, NamesComeFromCaptionsLabelsGroupsPagesOrWordsOfTheirOwn) {
    WordTable words = WordTable::builtIn();
    QWidget window;
    auto* layout = new QVBoxLayout(&window);
    auto* caption = new QCheckBox(QStringLiteral("&Sound"), &window);
    auto* label = new QLabel(QStringLiteral("Your &name:"), &window);
    auto* edit = new QLineEdit(&window);
    label->setBuddy(edit);
    auto* group = new QGroupBox(QStringLiteral("Background"), &window);
    auto* grouped = new QListWidget(group);
    auto* tabs = new QTabWidget(&window);
    auto* page = new QWidget;
    auto* paged = new QSpinBox(page);
    tabs->addTab(page, QStringLiteral("Fonts"));
    auto* own = new QListWidget(&window);
    // Only a name key is given here, so the description still comes from DescribeControls, as the
    // English rows show.
    NameControl(*own, words, "History");
    // Drawn by itself and not taking the keyboard, but named for what it tells.
    auto* drawn = new QWidget(&window);
    // The second key gives a description of its own, which the German checks below read back for a
    // widget that is left out of the layout.
    NameControl(*drawn, words, "AccCardTable", "AccCardTableInfo");
    for (QWidget* w : std::initializer_list<QWidget*>{caption, label, edit, group, tabs, own})
        layout->addWidget(w);

    // Runs only after every control is named and placed, so that groups, tab pages and buddies are
    // already in place when names are worked out.
    DescribeControls(window, words);
    const struct {
        QWidget* control;
        const char* name;
        const char* description;
    } english[] = {
        {caption, "Sound", "Space switches it on or off."},
        {edit, "Your name:", "Type the text here."},
        {grouped, "Background", "Choose with the arrow keys."},
        {paged, "Fonts", "Choose with the arrow keys."},
        {own, "History", "Choose with the arrow keys."},
    };
    for (const auto& c : english) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(AccessibleName(*c.control).toStdString(), c.name);
        EXPECT_EQ(AccessibleDescription(*c.control).toStdString(), c.description);
    }
    // A label only lends its text to its buddy, so it gets no entry of its own.
    EXPECT_FALSE(IsControl(window, *label));
    EXPECT_FALSE(IsControl(window, *tabs)) << "its tab bar is the control";

    // Another language: the words of the table change, a label's name follows its label.
    words.SetLanguage(int(Language::German));
    // The label text changes and DescribeControls runs again, so the edit's name is worked out
    // again rather than kept from the first pass.
    label->setText(QStringLiteral("Ihr &Name:"));
    DescribeControls(window, words);
    EXPECT_EQ(AccessibleName(*edit).toStdString(), "Ihr Name:");
    EXPECT_EQ(AccessibleDescription(*edit), words.Word("AccType"));
    EXPECT_EQ(AccessibleName(*own), words.Word("History"));
    EXPECT_EQ(AccessibleName(*drawn), words.Word("AccCardTable"));
    EXPECT_EQ(AccessibleDescription(*drawn), words.Word("AccCardTableInfo"));
    // Without this check, a German word equal to the English one would let the German expectations
    // pass with nothing translated.
    EXPECT_NE(words.Word("AccType"), words.word("AccType", Language::English));
}

} // namespace
} // namespace varko
