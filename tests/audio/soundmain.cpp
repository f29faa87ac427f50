// Runner for the tests that listen to the program: a private sound server comes up before the
// application object, and goes when the tests are done. Exit code 77 (skipped) without it.

#include "pulsesink.h"

#include <QApplication>

#include <gtest/gtest.h>

#include <cstdio>

PulseSink* g_sink = nullptr;

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    qputenv("QT_MEDIA_BACKEND", "gstreamer");
    PulseSink sink;
    QString why;
    if (!sink.start(&why)) {
        std::printf("skipped: %s\n", qPrintable(why));
        return 77;
    }
    g_sink = &sink;
    int result = 0;
    {
        QApplication app(argc, argv);
        ::testing::InitGoogleTest(&argc, argv);
        result = RUN_ALL_TESTS();
    }
    sink.stop();
    return result;
}
