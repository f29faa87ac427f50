/*
 * Runs all tests inside a Qt core application, then stops the private Postgres server before
 * returning their result.
 */
#include "serverkit.h"

#include <QCoreApplication>

#include <gtest/gtest.h>

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    const int result = RUN_ALL_TESTS();
    varko::test::StopPrivatePostgres();
    return result;
}
