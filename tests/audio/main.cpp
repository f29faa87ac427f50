// Test runner for the sound layer with no sound server: every sound must stay silent without
// failing or hanging, and waited sounds still pace by their length.

#include <QApplication>
#include <QTemporaryDir>

#include <gtest/gtest.h>

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    qputenv("QT_MEDIA_BACKEND", "gstreamer");
    // A server address that cannot exist: the system offers no audio output.
    QTemporaryDir nowhere;
    qputenv("PULSE_SERVER", (QStringLiteral("unix:") + nowhere.path() + "/none").toUtf8());
    qputenv("XDG_RUNTIME_DIR", nowhere.path().toUtf8());
    QApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
