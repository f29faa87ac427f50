/*
 * Drives a ChatLine placed on a plain widget with the layout of window size 1. An empty Return
 * sends nothing; typed text stops at kMaxLength and goes out through the send button, which clears
 * the edit. The digits 60394 typed on the focused send button emit openCardsCodeTyped, unless
 * focus leaves midway, and addLine puts a line into the message box.
 */
#include "cardpicturestore.h"
#include "chatline.h"
#include "tablelayout.h"
#include "tqelcardsbutton.h"

#include <QApplication>
#include <QFocusEvent>
#include <QLineEdit>
#include <QTest>
#include <QWidget>

#include <gtest/gtest.h>

using namespace varko;

TEST(ChatLine, SendsNonEmptyLinesAndTogglesOpenCardsOnTheCode) {
    QWidget table;
    CardPictureStore pictures;
    ChatLine chat(&table, pictures);
    chat.place(ComputeTableLayout(TableScale::forWindowSize(1),
                                  CardCell::of(TableScale::forWindowSize(1), true)));
    QStringList sent;
    int toggles = 0;
    QObject::connect(&chat, &ChatLine::lineSent, [&](const QString& line) { sent << line; });
    QObject::connect(&chat, &ChatLine::openCardsCodeTyped, [&] { ++toggles; });
    table.show();
    chat.show(true);

    QTest::keyClick(chat.edit(), Qt::Key_Return);
    EXPECT_TRUE(sent.isEmpty()) << "an empty line sends nothing";
    QTest::keyClicks(chat.edit(), QStringLiteral("hello there, partner"));
    // Twenty characters were typed, but the edit holds only kMaxLength of them; the sent line
    // below shows that this is 15.
    EXPECT_EQ(chat.edit()->text().size(), ChatLine::kMaxLength);
    QTest::mouseClick(chat.sendButton(), Qt::LeftButton);
    EXPECT_EQ(sent, QStringList{QStringLiteral("hello there, pa")});
    EXPECT_TRUE(chat.edit()->text().isEmpty());

    chat.sendButton()->setFocus();
    QTest::keyClicks(chat.sendButton(), QStringLiteral("60394"));
    EXPECT_EQ(toggles, 1);
    // Typing resumes after this check, so a count of still 1 at the end shows that the prefix 6039
    // did not survive the focus loss.
    QTest::keyClicks(chat.sendButton(), QStringLiteral("6039"));
    QFocusEvent leave(QEvent::FocusOut); // leaving the button forgets what was typed on it
    QApplication::sendEvent(chat.sendButton(), &leave);
    QTest::keyClicks(chat.sendButton(), QStringLiteral("4"));
    EXPECT_EQ(toggles, 1);

    chat.addLine(1, QStringLiteral("hi"));
    EXPECT_EQ(chat.box().lines().count(), 1);
    // The box's rectangle is still in place after the edit was cleared and a line was added.
    EXPECT_FALSE(chat.box().rect().isEmpty()) << "a cleared box keeps its place";
    EXPECT_EQ(chat.box().lines().lines()[0].text, QStringLiteral("hi"));
}
