// Test runner for the online windows: a widget application on the offscreen platform.

#include "serverkit.h"

#include <QApplication>

#include <gtest/gtest.h>

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    const int result = RUN_ALL_TESTS();
    varko::test::StopPrivatePostgres();
    return result;
}
