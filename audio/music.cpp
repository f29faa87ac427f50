/*
 * Plays the program's built-in tune as a looped background melody. PrepareMelody reads the
 * resource, and the first PlayMelody(true) renders it to WAV on a low-priority worker thread.
 * rendered then runs back on the object's thread and hands the image to a QMediaPlayer, which
 * reads it through a QBuffer. m_wanted holds the latest request, so a render that finishes late
 * starts the melody only if it is still wanted.
 */
#include "music.h"

#include "audiologging.h"
#include "midirender.h"

#include <QAudioDevice>
#include <QAudioOutput>
#include <QBuffer>
#include <QFile>
#include <QMediaDevices>
#include <QMediaPlayer>
#include <QThread>
#include <QUrl>

namespace varko {

namespace {

const QString kMelodyResource = QStringLiteral(":/snd/MidiSong");
// Half the CD rate: the tune is a few instruments, and it renders and loads twice as fast.
constexpr int kRenderRate = 22050;

} // namespace

Music::Music(QObject* parent) : QObject(parent) {}

// The worker writes into m_pending, so it has to finish before the object goes away.
Music::~Music() {
    if (m_renderer) {
        m_renderer->wait();
        delete m_renderer;
    }
    close();
}

bool Music::PrepareMelody() {
    QFile resource(kMelodyResource);
    m_tune = resource.open(QIODevice::ReadOnly) ? resource.readAll() : QByteArray();
    if (m_tune.isEmpty())
        qCWarning(lcAudio) << "the program has no tune";
    return !m_tune.isEmpty();
}

// Asks for the output devices only once; the answer is cached for the rest of the run.
bool Music::audible() {
    if (!m_audible) {
        m_audible = !QMediaDevices::audioOutputs().isEmpty();
        if (!*m_audible)
            qCInfo(lcAudio) << "no audio output: the melody is silent";
    }
    return *m_audible;
}

bool Music::playing() const {
    return m_player && m_player->playbackState() == QMediaPlayer::PlayingState;
}

void Music::PlayMelody(bool on) {
    // Recorded before the early returns, so rendered() acts on the latest request.
    m_wanted = on;
    if (!on) {
        if (m_player)
            m_player->pause();
        return;
    }
    if (m_tune.isEmpty() || !audible())
        return;
    // A player that failed once stays silent rather than trying again.
    if (m_player && m_player->error() != QMediaPlayer::NoError)
        return;
    if (m_sound.isEmpty())
        render();
    else
        start();
}

void Music::render() {
    if (m_renderer)
        return;
    // The lambda takes its own copy of the tune. The result reaches this object's thread through
    // m_pending, which rendered() takes over after finished.
    m_renderer = QThread::create([this, tune = m_tune] {
        m_pending = RenderMidiToWav(tune, DefaultSoundFont(), kRenderRate);
    });
    connect(m_renderer, &QThread::finished, this, &Music::rendered);
    m_renderer->start(QThread::LowPriority);
}

void Music::rendered() {
    m_renderer->deleteLater();
    m_renderer = nullptr;
    m_sound = std::move(m_pending);
    m_pending.clear();
    if (m_sound.isEmpty()) {
        qCWarning(lcAudio) << "the tune could not be rendered";
        return;
    }
    if (m_wanted)
        start();
}

void Music::start() {
    if (!m_player) {
        m_buffer = new QBuffer(&m_sound, this);
        m_buffer->open(QIODevice::ReadOnly);
        m_output = new QAudioOutput(this);
        m_player = new QMediaPlayer(this);
        m_player->setAudioOutput(m_output);
        m_player->setLoops(QMediaPlayer::Infinite);
        m_player->setSourceDevice(m_buffer, QUrl(QStringLiteral("melody.wav")));
    }
    m_player->play();
    emit started();
}

void Music::watchdog() {
    if (m_wanted && m_player && m_player->error() == QMediaPlayer::NoError &&
        m_player->playbackState() == QMediaPlayer::StoppedState) {
        qCDebug(lcAudio) << "the melody stopped by itself: starting it again";
        start();
    }
}

// The player is stopped and deleted before the output and the buffer it reads from.
void Music::close() {
    m_wanted = false;
    if (m_player) {
        m_player->stop();
        delete m_player;
        m_player = nullptr;
    }
    delete m_output;
    m_output = nullptr;
    delete m_buffer;
    m_buffer = nullptr;
}

} // namespace varko
