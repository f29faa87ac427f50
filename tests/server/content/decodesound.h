#pragma once
// Plays a source through Qt Multimedia's decoder, as the game's radio and music player would.

#include <QAudioDecoder>
#include <QEventLoop>
#include <QTimer>

namespace varko::testing {

struct DecodedSound {
    qint64 durationUs = 0;
    int sampleRate = 0;
    bool finished = false; // the source came to its end
    QAudioDecoder::Error error = QAudioDecoder::NoError;
    QString errorText;
};

// Decodes until the source ends or fails, enoughUs of sound came out, or 20 s passed.
inline DecodedSound DecodeSound(QAudioDecoder& decoder, qint64 enoughUs) {
    DecodedSound sound;
    QEventLoop loop;
    QObject::connect(&decoder, &QAudioDecoder::bufferReady, &loop, [&] {
        const QAudioBuffer buffer = decoder.read();
        sound.durationUs += buffer.duration();
        sound.sampleRate = buffer.format().sampleRate();
        if (sound.durationUs >= enoughUs)
            loop.quit();
    });
    QObject::connect(&decoder, &QAudioDecoder::finished, &loop, [&] {
        sound.finished = true;
        loop.quit();
    });
    QObject::connect(&decoder, qOverload<QAudioDecoder::Error>(&QAudioDecoder::error), &loop,
                     &QEventLoop::quit);
    QTimer::singleShot(20'000, &loop, &QEventLoop::quit);
    decoder.start();
    loop.exec();
    decoder.stop();
    sound.error = decoder.error();
    sound.errorText = decoder.errorString();
    return sound;
}

} // namespace varko::testing
