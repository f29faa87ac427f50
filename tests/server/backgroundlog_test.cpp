// Log lines written by a thread of their own: in order, never holding up the request that logs,
// bounded when the sink stalls, and all out when the log ends.

#include "backgroundlog.h"

#include <QLoggingCategory>

#include <atomic>
#include <future>

#include <gtest/gtest.h>

namespace varko {
namespace {

Q_LOGGING_CATEGORY(lcTest, "varko.test", QtInfoMsg)

// A sink that holds the writer until opened, as a full pipe or a stalled disk would.
struct GatedSink {
    std::promise<void> open;
    std::shared_future<void> opened = open.get_future().share();
    std::atomic<bool> entered{false};
    QByteArray written;

    BackgroundLog::Sink sink() {
        return [this](const QByteArray& lines) {
            entered = true;
            opened.wait();
            written += lines;
        };
    }
};

TEST(BackgroundLog, LinesGoOutInOrderWhileTheSinkStalls) {
    GatedSink gated;
    {
        BackgroundLog log(gated.sink());
        qCInfo(lcTest) << "first";
        while (!gated.entered)
            std::this_thread::yield();
        // The writer is stuck in the sink; logging goes on regardless.
        for (int i = 0; i < 1000; ++i)
            qCInfo(lcTest).noquote() << "line" << i;
        gated.open.set_value();
    } // ends the log: everything is written first
    const QList<QByteArray> lines = gated.written.split('\n');
    ASSERT_EQ(lines.size(), 1002); // and the empty piece after the last break
    EXPECT_EQ(lines[0], "varko.test: first");
    EXPECT_EQ(lines[1], "varko.test: line 0");
    EXPECT_EQ(lines[1000], "varko.test: line 999");
}

TEST(BackgroundLog, ASinkThatFallsBehindLosesLinesNotMemoryAndSaysSo) {
    GatedSink gated;
    {
        BackgroundLog log(gated.sink(), 200);
        log.append("first");
        while (!gated.entered)
            std::this_thread::yield();
        for (int i = 0; i < 100; ++i)
            log.append("0123456789"); // 11 bytes with the break: 18 fit, the rest are dropped
        gated.open.set_value();
        log.flush();
        EXPECT_TRUE(gated.written.startsWith("first\n0123456789\n"));
        EXPECT_EQ(gated.written.count("0123456789"), 18);
        log.append("after");
    }
    EXPECT_TRUE(gated.written.contains("82 log lines dropped")) << gated.written.constData();
    EXPECT_TRUE(gated.written.endsWith("after\n"));
}

} // namespace
} // namespace varko
