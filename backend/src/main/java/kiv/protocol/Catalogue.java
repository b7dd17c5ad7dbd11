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

    public static final class Spec {
        public final String name;
        public final String signature;
        public final boolean awaitsReply;
        public final Where where;
        public final Handler handler;

        Spec(String name, String signature, boolean awaitsReply, Where where, Handler handler) {
            this.name = name;
            this.signature = signature;
            this.awaitsReply = awaitsReply;
            this.where = where;
            this.handler = handler;
        }
    }

    private final Map<String, List<Spec>> byName = new HashMap<>();

    /** A command without a reply that runs on the Swing thread. */
    public void draw(String name, String signature, Handler handler) {
        add(name, signature, false, Where.SWING, handler);
    }

    /** A command with a reply that runs on the Swing thread. */
    public void query(String name, String signature, Handler handler) {
        add(name, signature, true, Where.SWING, handler);
    }

    public void add(String name, String signature, boolean awaitsReply, Where where, Handler handler) {
        List<Spec> specs = byName.computeIfAbsent(name, k -> new ArrayList<>());
        for (Spec s : specs) {
            if (s.signature.length() == signature.length()) {
                throw new IllegalArgumentException("two signatures of one length for " + name);
            }
        }
        specs.add(new Spec(name, signature, awaitsReply, where, handler));
    }

    public boolean knows(String name) {
        return byName.containsKey(name);
    }

    /** The spec for a line with this many arguments, or null. */
    public Spec find(String name, int arity) {
        for (Spec s : byName.getOrDefault(name, List.of())) {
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
        List<Spec> specs = byName.get(name);
        if (specs == null) {
            return false;
        }
        for (Spec s : specs) {
            if (!s.awaitsReply) {
                return false;
            }
        }
        return true;
    }

    public Args bind(Spec spec, CommandLine line) throws ProtocolException {
        return new Args(line, spec.signature);
    }

    public java.util.Set<String> names() {
        return java.util.Collections.unmodifiableSet(byName.keySet());
    }
}
