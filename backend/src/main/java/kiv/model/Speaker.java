package kiv.model;

/**
 * A view that plays the program's sounds itself, as the web page does, instead of this machine's audio: it is
 * given the sound's file, as the program named it, each time the program plays it.
 */
public interface Speaker {
    void play(String id, byte[] file);
}
