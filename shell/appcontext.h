#pragma once
// The records that live for the whole run, created by main() and handed to the windows.

#include "audiostream.h"
#include "cardpicturestore.h"
#include "cardvoices.h"
#include "engine.h"
#include "gamesession.h"
#include "music.h"
#include "musicplayer.h"
#include "options.h"
#include "optionsowner.h"
#include "radio.h"
#include "soundeffects.h"
#include "windowgraphics.h"
#include "wordtable.h"

#include <QString>

namespace varko {

struct AppContext {
    QString programFolder;
    Options options;
    // Corrects the options where the installation cannot show them.
    OptionsOwner optionsOwner{options};
    WordTable words;
    GameSession session;
    EngineSettings engineSettings;
    SoundEffects sounds;
    CardVoices voices;
    Music music;
    AudioStreams streams;
    // The two users of the streams; the program's folder is set once it is known.
    Radio radio{streams, QString()};
    MusicPlayer musicPlayer{streams};
    CardPictureStore pictures;
    WindowGraphics graphics;
};

} // namespace varko
