package kiv.commands;

import java.io.File;
import java.util.List;
import kiv.events.Event;
import kiv.events.EventQueue;
import kiv.life.ProgramLife;
import kiv.model.Scene;
import kiv.model.Speaker;
import kiv.model.SwingThread;
import kiv.protocol.Catalogue;
import kiv.protocol.Complaints;
import kiv.protocol.Numbers;
import kiv.protocol.Replies;

/**
 * The commands that wait or keep time: the program asking for events and for what is held down now, pausing,
 * its frames, and its timers and sounds.
 * They run on the command thread, so that the windows keep painting and taking input while the program
 * waits.
 *
 * <p>Events go out only in answer to GEvent.getNextEvent and GEvent.waitForEvent, ahead of their result and
 * filtered by the mask (see {@link EventQueue}). A wait for timer events alone while no timer runs is
 * answered at once, as one whose mask selects nothing is: no event could ever end it. Before it looks, GEvent.getNextEvent lets the Swing thread
 * carry out what the program asked of it, so that the events a person caused meanwhile are in the queue.
 *
 * <p>GWindow.nextFrame shows the window's frame, once the Swing thread has carried out every command before
 * it, and answers when the next frame is due ({@link FrameClock}); the events that come meanwhile wait in the
 * queue for the program to ask.
 */
public final class WaitingCommands {
    private final EventQueue events;
    private final Replies replies;
    private final ProgramLife life;
    private final Timers timers;
    private final Sounds sounds;
    private final Scene scene;
    private final FrameClock frames;

    /**
     * Sound files are looked for relative to the directory given here; they play on this machine, or in the
     * speaker's view when one is given.
     */
    public WaitingCommands(EventQueue events, Replies replies, ProgramLife life, Scene scene, File directory,
            Complaints complaints, Speaker speaker) {
        this.events = events;
        this.scene = scene;
        this.frames = new FrameClock(life);
        this.replies = replies;
        this.life = life;
        this.timers = new Timers(events);
        this.sounds = new Sounds(directory, complaints, speaker);
    }

    public void register(Catalogue c) {
        Catalogue.Where here = Catalogue.Where.COMMAND_THREAD;
        c.add("GEvent.getNextEvent", "n", true, here, a -> {
            SwingThread.settle();
            send(events.takeMatching(a.integer(0)));
            return "";
        });
        c.waiting("GEvent.waitForEvent", "n", a -> {
            int mask = a.integer(0);
            List<Event> taken = events.takeMatching(mask);
            if (taken.isEmpty() && !timerOnlyWhileNoneRuns(mask)) {
                taken = events.awaitMatching(mask);
            }
            send(taken);
            return "";
        });
        // The window's frame shows whole once the commands before it are done, and then the next is awaited.
        c.add("GWindow.nextFrame", "id", true, here, a -> {
            String window = a.id(0);
            SwingThread.await(() -> scene.showFrame(window));
            return Numbers.real(frames.next(window, a.real(1)));
        });
        // What the person holds down and where the mouse is now, as the views last saw it.
        c.add("GWindow.getMouseLocation", "i", true, here, a -> {
            double[] at = events.input().mouse(a.id(0));
            return Numbers.point(at[0], at[1]);
        });
        c.add("GEvent.isKeyDown", "n", true, here, a -> Boolean.toString(events.input().keyDown(a.integer(0))));
        c.add("GEvent.isMouseButtonDown", "n", true, here,
                a -> Boolean.toString(events.input().buttonDown(a.integer(0))));
        c.waiting("GTimer.pause", "d", a -> {
            life.pause(a.real(0));
            return "ok";
        });
        c.add("GTimer.create", "id", false, here, a -> {
            timers.create(a.id(0), a.real(1));
            return null;
        });
        c.add("GTimer.deleteTimer", "i", false, here, a -> {
            timers.delete(a.id(0));
            return null;
        });
        c.add("GTimer.startTimer", "i", false, here, a -> {
            timers.start(a.id(0));
            return null;
        });
        c.add("GTimer.stopTimer", "i", false, here, a -> {
            timers.stop(a.id(0));
            return null;
        });
        c.add("Sound.create", "ir", true, here, a -> sounds.create(a.id(0), a.raw(1), a.rawBytes(1)));
        c.add("Sound.delete", "i", false, here, a -> {
            sounds.delete(a.id(0));
            return null;
        });
        c.add("Sound.play", "i", false, here, a -> {
            sounds.play(a.id(0));
            return null;
        });
    }

    /**
     * Whether the mask asks for timer events alone while no timer runs: none can ever come, so the wait is
     * answered at once, with nothing, and the program, which knows its timers too, says why.
     */
    private boolean timerOnlyWhileNoneRuns(int mask) {
        int known = Event.ACTION_EVENT | Event.KEY_EVENT | Event.TIMER_EVENT | Event.WINDOW_EVENT
                | Event.MOUSE_EVENT | Event.CLICK_EVENT;
        return (mask & known) == Event.TIMER_EVENT && !timers.anyRunning();
    }

    private void send(List<Event> list) {
        for (Event e : list) {
            replies.event(e.text());
        }
    }
}
