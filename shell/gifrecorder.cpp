/*
 * Records the table as an animated GIF in three stages. While a recording runs, the timer's
 * samples go into a GameRecording. FinishRecording ends it and takes a last frame. writeRecording
 * moves the frames to the single worker thread, which encodes them and writes them to a file name
 * reserved in advance. The worker's result is queued back to this object's thread: written() frees
 * the name, takes the plate down once no write is pending, and warns on failure. StartRecording
 * first finishes any recording still running, and the destructor writes what is left and waits.
 */
#include "gifrecorder.h"

#include "appcontext.h"
#include "rounding.h"
#include "savefile.h"
#include "wordmessagebox.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QPainter>
#include <QPixmap>
#include <QScreen>
#include <QTimer>
#include <QWidget>

namespace varko {

GifRecorder::GifRecorder(AppContext& context, QWidget& table, QWidget& window, QObject* parent)
    : QObject(parent), m_context(context), m_table(table), m_window(window),
      m_timerGif(new QTimer(this)), m_plate(new QLabel(&window)) {
    m_timerGif->setObjectName(QStringLiteral("TimerGIF"));
    m_timerGif->setInterval(kIntervalMs);
    connect(m_timerGif, &QTimer::timeout, this, &GifRecorder::CaptureFrame);
    m_plate->setObjectName(QStringLiteral("GifPlate"));
    // The plate only shows progress; clicks pass through it to the window underneath.
    m_plate->setAttribute(Qt::WA_TransparentForMouseEvents);
    m_plate->hide();
    m_writer.setMaxThreadCount(1);
}

GifRecorder::~GifRecorder() {
    // The window's widgets may be gone already: what was recorded is saved without a last look.
    writeRecording();
    // Blocks until the worker is done, then delivers its queued reports so written() runs while
    // this object still exists.
    waitForFiles();
}

void GifRecorder::StartRecording() {
    // A deal that starts while another is still recorded gets a file of its own rather than
    // sharing frames.
    FinishRecording();
    // Lets the next RestoreTableAfterRecording act, once.
    m_recordingCloth = true;
    m_recording.start(m_context.options.gifDelay);
    m_timerGif->start();
    // The first frame is taken now rather than after the first 100 ms tick.
    CaptureFrame();
}

void GifRecorder::CaptureFrame() {
    if (!m_recording.running())
        return;
    // A full recording takes no more pictures; the timer has nothing left to do.
    if (m_recording.frameCount() >= GameRecording::kMaxFrames) {
        m_timerGif->stop();
        return;
    }
    m_recording.CaptureFrame(grab());
}

QImage GifRecorder::grab() const {
    if (grabber)
        return grabber();
    // Area 2 is the window's frame on the screen; any other value grabs only the table widget.
    if (m_context.options.gifArea == 2) {
        // Whatever the screen shows inside the window's frame, title bar included. Changes
        // waiting for their paint are painted first, or the screen would show them a sample late.
        m_window.repaint();
        const QRect frame = m_window.frameGeometry();
        // grabWindow with window id 0 captures the whole screen, so the frame's screen coordinates
        // cut out the window; without a screen the frame is a null image.
        if (QScreen* screen = m_window.screen())
            return screen->grabWindow(0, frame.x(), frame.y(), frame.width(), frame.height())
                .toImage();
        return {};
    }
    return m_table.grab().toImage();
}

QString GifRecorder::folder() const {
    return QDir(m_context.programFolder).filePath(QStringLiteral("GIFGame"));
}

// The same `now` is used for every try, so only the number varies: when number 1 exists on disk or
// is still reserved by a pending write, number 2 is tried, and so on. written() frees the name
// again.
QString GifRecorder::reserveFileName() {
    const QDir dir(folder());
    const QDateTime now = QDateTime::currentDateTime();
    for (int number = 1;; ++number) {
        const QString path = dir.filePath(RecordingFileName(now, number));
        if (!m_reserved.contains(path) && !QFileInfo::exists(path)) {
            m_reserved.insert(path);
            return path;
        }
    }
}

void GifRecorder::FinishRecording() {
    if (!m_recording.running())
        return;
    CaptureFrame();
    writeRecording();
}

void GifRecorder::writeRecording() {
    if (!m_recording.running())
        return;
    // No samples after the end; a running timer would call CaptureFrame against a recording that
    // has stopped.
    m_timerGif->stop();
    const QSize screen = m_recording.screen();
    std::vector<GifFrame> frames = m_recording.finish();
    // With no frames there is no plate, no reservation and no file.
    if (frames.empty())
        return;
    showPlate();
    QDir().mkpath(folder());
    const QString path = reserveFileName();
    // The frames are moved into the job, so the worker owns them. An empty encoding counts as a
    // failure just like a failed write, and the result is queued back to this object's thread.
    m_writer.start([this, path, screen, frames = std::move(frames)] {
        const QByteArray bytes = EncodeGifAnimation(screen, frames);
        const bool ok = !bytes.isEmpty() && ReplaceFileContents(path, bytes);
        QMetaObject::invokeMethod(
            this, [this, path, ok] { written(path, ok); }, Qt::QueuedConnection);
    });
}

void GifRecorder::written(const QString& path, bool ok) {
    m_reserved.remove(path);
    // With several writes pending, the plate stays up until the last one reports.
    if (m_reserved.isEmpty()) {
        m_plate->hide();
        m_window.update();
        emit plateShown(false);
    }
    if (!ok)
        ShowMessage(&m_window, QMessageBox::Warning, m_context.words,
                    m_context.words.Word("CantSaveGif") + QDir::toNativeSeparators(path));
    emit fileWritten(path, ok);
}

void GifRecorder::waitForFiles() {
    m_writer.waitForDone();
    // The workers' reports are queued to this thread; take them now.
    QCoreApplication::sendPostedEvents(this);
}

void GifRecorder::showPlate() {
    CardPictureStore& pictures = m_context.pictures;
    const QString text = m_context.words.Word("CreatingAGif");
    const QFont font =
        pictures.Fonts().font(FontRole::Decor, pictures.FontSize(20, FontRole::Serif));
    // The plate grows for the languages whose words do not fit its usual width.
    const int width = std::max(175, QFontMetrics(font).horizontalAdvance(text) + 16);
    const int height = 40;
    const QPoint at(Round(m_window.width() / 2.0 - width / 2.0),
                    Round(m_window.height() / 2.0 - 20));
    const QSize size(width, height);
    QImage plate = pictures.BackgroundPiece(QRect(at, size));
    // When the background piece does not match the plate's size, a plain plate in the main
    // window's colour, at the device's pixel ratio, is used instead.
    if (plate.deviceIndependentSize() != QSizeF(size)) {
        plate = QImage(pictures.deviceSize(size), QImage::Format_ARGB32_Premultiplied);
        plate.setDevicePixelRatio(pictures.devicePixelRatio());
        plate.fill(pictures.MainWindowColour());
    }
    QPainter p(&plate);
    p.drawImage(0, 0, pictures.Decorations().scaled(QStringLiteral("AdvBar3"), size));
    p.setFont(font);
    p.setPen(Qt::red);
    p.setBrush(Qt::NoBrush);
    p.drawText(QRect(0, 10, width, height - 10), Qt::AlignHCenter | Qt::AlignTop, text);
    p.end();
    m_plate->setPixmap(QPixmap::fromImage(plate));
    m_plate->setGeometry(QRect(at, size));
    m_plate->raise();
    m_plate->show();
    emit plateShown(true);
}

void GifRecorder::RestoreTableAfterRecording() {
    if (!m_recordingCloth)
        return;
    m_recordingCloth = false;
    const Options& o = m_context.options;
    Installed found;
    // The table's own design from the options, marked as not for the menu. found() then lets
    // OptionsInForce write its pattern, colour and picture design back.
    found.background = {
        false,
        {o.deckStyle, o.backStyle, o.backgroundPattern, o.backgroundColour, o.pictureDesign}};
    m_context.pictures.LoadBackground(found.background->shown);
    m_context.optionsOwner.found(found);
    m_window.update();
}

} // namespace varko
