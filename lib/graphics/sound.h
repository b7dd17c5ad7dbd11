#ifndef KIV_GRAPHICS_SOUND_H
#define KIV_GRAPHICS_SOUND_H

#include <string>

/// \file
/// Sound, a sound from a file that a program plays.
/// \addtogroup graphics
/// @{

/// A sound from a WAV file (or an AIFF or AU one): play() starts it, and the program goes on while it plays.
///
/// \exampledraws{Sound}
///
/// The sound plays where the program is shown: through this machine's speakers beside a Swing window, or in
/// the web page when the program is shown there (once a person has clicked in the page, as browsers ask).
/// A machine with no audio device plays nothing; the back end says so once, in one line on its standard
/// error, and the program goes on as if the sound had played. Sounds are not copyable: each is one sound
/// the back end keeps.
class Sound {
public:
    /// The sound in the file, read at once, so that a file that cannot be played is an error here, whose
    /// message says why, and not when it is played. The file name may not hold a double quote, a
    /// backslash or a newline.
    explicit Sound(const std::string& filename);
    /// Lets the back end forget the sound; one still playing stops.
    virtual ~Sound();

    /// Not copyable: each sound is one the back end keeps.
    Sound(const Sound&) = delete;
    /// Not assignable, for the same reason.
    Sound& operator=(const Sound&) = delete;

    /// Plays the sound from its start and returns at once; playing it again while it plays starts it over.
    ///
    ///     Sound boing("boing.wav");
    ///     boing.play();
    void play();

    /// The name of the file the sound came from.
    std::string getFilename() const;

private:
    std::string filename;
};

/// @}

#endif
