// Sounds. The back end reads the file when the sound is made and keeps it, under the sound's address, until
// the sound goes; playing sends one command and waits for nothing.
#include "graphics/sound.h"

#include "internal/protocol/graphics_commands.h"

Sound::Sound(const std::string& name) : filename(name) {
    backend::createSound(this, filename);
}

Sound::~Sound() {
    backend::deleteSound(this);
}

void Sound::play() {
    backend::playSound(this);
}

std::string Sound::getFilename() const {
    return filename;
}
