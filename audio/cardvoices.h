#pragma once
// Spoken card names from the optional voice library: the card's picture name, "Voice" and the
// language code ("Ch10VoiceDeu"). Played from memory without waiting; a new name cuts off the
// one before. Silent when the library is missing.

#include "card.h"

#include <QByteArray>
#include <QString>

#include <memory>
#include <optional>

class QAudioSink;
class QBuffer;

namespace varko {

inline const QString kVoiceLibrary = QStringLiteral("QelCVoice3.dll");

class CardVoices {
  public:
    explicit CardVoices(QString programFolder = {});
    ~CardVoices();
    CardVoices(const CardVoices&) = delete;
    CardVoices& operator=(const CardVoices&) = delete;

    void setProgramFolder(const QString& folder) { m_folder = folder; }

    // The voice resource of a card; empty for a code that names no card.
    static QString voiceName(CardCode card, int languageIndex);

    // False, silently, when the library cannot be opened or has no voice for the card.
    bool SpeakCard(CardCode card, int languageIndex);
    bool speaking() const;

  private:
    bool audible();

    QString m_folder;
    std::optional<bool> m_audible;
    QByteArray m_samples;
    std::unique_ptr<QBuffer> m_buffer;
    std::unique_ptr<QAudioSink> m_sink;
};

} // namespace varko
