package kiv.protocol;

import java.util.ArrayList;
import java.util.HashMap;
import java.util.List;
import java.util.Map;

/**
 * Every command the back end knows: its name, its signature (see {@link Args}), whether the program waits
 * for a reply, and where it runs. A name may have several signatures of different lengths; the one whose
 * length matches the line is used (the slider's value is queried with one argument and set with two).
 *
 * <p>Where: commands that touch windows and graphical objects run on the Swing event thread, which owns
 * every one of those objects, so no lock is needed; commands that wait (a line from the console, an event,
 * a pause) run on the command thread, so that windows keep painting and reacting meanwhile.
 */
public final class Catalogue {
    /** What a command does with its arguments; returns the reply text, or null for commands without one. */
    @FunctionalInterface
    public interface Handler {
        String run(Args args) throws Exception;
    }

    public enum Where { SWING, COMMAND_THREAD }

    public static final class Entry {
        public final String name;
        public final String signature;
        public final boolean awaitsReply;
        public final Where where;
        public final Handler handler;
        /** The program waits on it for a person or for time, and the windows show it what it has done. */
        public final boolean waits;

        Entry(String name, String signature, boolean awaitsReply, Where where, Handler handler, boolean waits) {
            this.name = name;
            this.signature = signature;
            this.awaitsReply = awaitsReply;
            this.where = where;
            this.handler = handler;
            this.waits = waits;
        }
    }

    private final Map<String, List<Entry>> byName = new HashMap<>();

    /** A command without a reply that runs on the Swing thread. */
    public void draw(String name, String signature, Handler handler) {
        add(name, signature, false, Where.SWING, handler);
    }

    /** A command with a reply that runs on the Swing thread. */
    public void query(String name, String signature, Handler handler) {
        add(name, signature, true, Where.SWING, handler);
    }

    /**
     * A command with a reply that the program waits on until a person or the clock answers it (an event, a
     * pause, a line, a dialog): it runs on the command thread, and every window that shows frames shows
     * its objects as they are first, since the program stops making frames while it waits.
     */
    public void waiting(String name, String signature, Handler handler) {
        add(name, signature, true, Where.COMMAND_THREAD, handler, true);
    }

    public void add(String name, String signature, boolean awaitsReply, Where where, Handler handler) {
        add(name, signature, awaitsReply, where, handler, false);
    }

    private void add(String name, String signature, boolean awaitsReply, Where where, Handler handler,
            boolean waits) {
        List<Entry> entries = byName.computeIfAbsent(name, k -> new ArrayList<>());
        for (Entry s : entries) {
            if (s.signature.length() == signature.length()) {
                throw new IllegalArgumentException("two signatures of one length for " + name);
            }
        }
        entries.add(new Entry(name, signature, awaitsReply, where, handler, waits));
    }

    public boolean knows(String name) {
        return byName.containsKey(name);
    }

    /** The entry for a line with this many arguments, or null. */
    public Entry find(String name, int arity) {
        for (Entry s : byName.getOrDefault(name, List.of())) {
            if (s.signature.length() == arity) {
                return s;
            }
        }
        return null;
    }

    /**
     * Whether a line with this name must be answered even though it could not be carried out: when every
     * signature of the name awaits a reply, the program is surely waiting, and silence would hang it.
     */
    public boolean surelyAwaited(String name) {
        List<Entry> entries = byName.get(name);
        if (entries == null) {
            return false;
        }
        for (Entry s : entries) {
            if (!s.awaitsReply) {
                return false;
            }
        }
        return true;
    }

    public Args bind(Entry entry, CommandLine line) throws ProtocolException {
        return new Args(line, entry.signature);
    }

    public java.util.Set<String> names() {
        return java.util.Collections.unmodifiableSet(byName.keySet());
    }

    /** Every form of every command, by name and then by number of arguments. */
    public List<Entry> entries() {
        List<Entry> all = new ArrayList<>();
        for (List<Entry> forms : byName.values()) {
            all.addAll(forms);
        }
        all.sort(java.util.Comparator.comparing((Entry e) -> e.name).thenComparing(e -> e.signature.length()));
        return all;
    }
}
