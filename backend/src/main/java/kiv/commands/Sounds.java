package kiv.commands;

import java.io.ByteArrayOutputStream;
import java.io.File;
import java.io.IOException;
import java.nio.file.Files;
import java.util.HashMap;
import java.util.Map;
import javax.sound.sampled.AudioFormat;
import javax.sound.sampled.AudioInputStream;
import javax.sound.sampled.AudioSystem;
import javax.sound.sampled.Clip;
import javax.sound.sampled.LineUnavailableException;
import javax.sound.sampled.UnsupportedAudioFileException;
import kiv.model.Speaker;
import kiv.protocol.Complaints;

/**
 * Sounds loaded from WAV (and AIFF, AU) files, regular files only. Loading reads the whole file into memory, so
 * that a missing or unreadable file is reported when the sound is made, not when it is played. Playing is
 * asynchronous: on this machine's audio device, or in a view that plays sounds itself (the web page), which
 * is given the file. A machine without an audio device plays nothing and says so once on standard error.
 */
final class Sounds {
    private static final class Sound {
        final AudioFormat format;
        final byte[] frames;
        /** The file as it was read, for a view that plays it itself. */
        final byte[] file;
        Clip clip;

        Sound(AudioFormat format, byte[] frames, byte[] file) {
            this.format = format;
            this.frames = frames;
            this.file = file;
        }
    }

    private final Map<String, Sound> sounds = new HashMap<>();
    private final File directory;
    private final Complaints complaints;
    private final Speaker speaker;
    private boolean warnedNoDevice;

    /** The sounds play on this machine's audio, or in the speaker's view when one is given. */
    Sounds(File directory, Complaints complaints, Speaker speaker) {
        this.directory = directory;
        this.complaints = complaints;
        this.speaker = speaker;
    }

    /**
     * Loads a sound from the file of that name; returns "ok" or the error text the program raises, which names
     * the file by the bytes the program sent.
     */
    synchronized String create(String id, String name, String nameBytes) {
        File f = new File(name);
        if (!f.isAbsolute()) {
            f = new File(directory, name);
        }
        // A pipe would keep this thread waiting for a writer, a device such as /dev/zero would be read for ever.
        if (!f.isFile()) {
            return "createSound: Cannot open sound file " + nameBytes;
        }
        try (AudioInputStream in = AudioSystem.getAudioInputStream(f)) {
            ByteArrayOutputStream bytes = new ByteArrayOutputStream();
            in.transferTo(bytes);
            byte[] file = speaker == null ? null : Files.readAllBytes(f.toPath());
            delete(id);
            sounds.put(id, new Sound(in.getFormat(), bytes.toByteArray(), file));
            return "ok";
        } catch (UnsupportedAudioFileException e) {
            return "createSound: Unsupported sound file format " + nameBytes;
        } catch (IOException e) {
            return "createSound: Cannot open sound file " + nameBytes;
        }
    }

    synchronized boolean exists(String id) {
        return sounds.containsKey(id);
    }

    synchronized void delete(String id) {
        Sound s = sounds.remove(id);
        if (s != null && s.clip != null) {
            s.clip.close();
        }
    }

    synchronized void play(String id) {
        Sound s = sounds.get(id);
        if (s == null) {
            throw new IllegalArgumentException("no sound with id " + id);
        }
        if (speaker != null) {
            speaker.play(id, s.file);
            return;
        }
        try {
            if (s.clip == null) {
                s.clip = AudioSystem.getClip();
                s.clip.open(s.format, s.frames, 0, s.frames.length);
            }
            s.clip.stop();
            s.clip.setFramePosition(0);
            s.clip.start();
        } catch (LineUnavailableException | IllegalArgumentException | SecurityException e) {
            if (!warnedNoDevice) {
                warnedNoDevice = true;
                complaints.say("there is no audio device to play sounds on, so none is heard");
            }
        }
    }
}
