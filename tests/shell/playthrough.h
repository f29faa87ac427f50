#pragma once
// Plays the running game of a main window to its end as a person would: clicks the table's
// buttons, lets the scripted player choose the user's cards and the computer move on the tick.

#include "gamecontroller.h"
#include "scripteddriver.h"
#include "tablewidget.h"
#include "tform1.h"
#include "tformpassword.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <functional>

namespace varko::test {

// Starts a new player's game from the menu screen: "New Player", the name "Tester", Ok.
inline void StartNewPlayerGame(TForm1& window) {
    QTimer::singleShot(0, [] {
        auto* welcome = qobject_cast<TFormPassword*>(QApplication::activeModalWidget());
        ASSERT_NE(welcome, nullptr);
        welcome->nameField()->setText(QStringLiteral("Tester"));
        QTest::mouseClick(welcome->okButton(), Qt::LeftButton);
    });
    QTest::mouseClick(window.newPlayerButton(), Qt::LeftButton);
}

// leaveFinished: how the player leaves the finished game (by default the table's own button).
inline void PlayToTheMenu(TForm1& window, const GameSession& s,
                          const std::function<void()>& leaveFinished = {}) {
    QPushButton* first = window.table().button(TableButton::First);
    QPushButton* second = window.table().button(TableButton::Second);
    ScriptedDriver user(window.controller().engine(), 5);
    user.seat1Player = [&] { window.controller().tick(); };
    QElapsedTimer clock;
    clock.start();
    while (window.screen() == TForm1::Screen::Table && clock.elapsed() < 30000) {
        if (window.controller().queue().busy()) {
            QApplication::processEvents(QEventLoop::AllEvents, 5);
            continue;
        }
        if (s.GameFinished && second->isEnabled()) {
            if (leaveFinished)
                leaveFinished();
            else
                QTest::mouseClick(second, Qt::LeftButton);
            continue;
        }
        if (s.DealStarted == 1 || s.Turn == TurnState::TrickComplete ||
            s.Turn == TurnState::DealOver || s.Turn == TurnState::GameOver) {
            QTest::mouseClick(first, Qt::LeftButton);
            continue;
        }
        user.step();
    }
}

} // namespace varko::test
