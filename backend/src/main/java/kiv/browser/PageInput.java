package kiv.browser;

import kiv.events.Event;
import kiv.events.EventQueue;
import kiv.model.InteractorObj;
import kiv.model.SwingThread;

/**
 * What a person did in the page, decoded from the {@link Form} lines the page posts (field "t" says what, one
 * of the {@link Act}s) and sent where the same act in a Swing window goes: mouse and key events into the event
 * queue, with the codes, characters and modifiers of Swing ({@link BrowserKeys}) and the time the page saw the
 * act; a control's change onto its Swing control ({@link Controls}), on the Swing thread; a closed or resized
 * window and a typed line to the {@link BrowserView}. The lines:
 *
 * <ul>
 * <li>t=mouse: w (window), e (pressed, released, clicked, moved, dragged), x, y, m (keys held), b (buttons
 * held), button (MouseEvent.button: the one pressed or released), time;</li>
 * <li>t=wheel: w, x, y, m, b, r (how far the wheel turned, in notches, positive towards the person),
 * time;</li>
 * <li>t=key: w, e (down, up), code, key (KeyboardEvent's), m, time; t=blur: w (the canvas lost the
 * keyboard, and with it every key held);</li>
 * <li>t=action: w, id (interactor), a and its fields (see {@link Controls#act});</li>
 * <li>t=resize: w, width, height (of the window's content); t=close: w;</li>
 * <li>t=line: text (typed into the console); t=closeConsole;</li>
 * <li>t=answer: d (the dialog), a (the answer: ok, yes, no, the text typed, or an option's index) or closed
 * (the dialog was closed without an answer).</li>
 * </ul>
 * Acts on windows or controls that the page no longer shows are dropped without a word, since the page
 * may simply not have heard yet that they went.
 */
final class PageInput {
    private final BrowserView view;
    private final EventQueue events;
    /** The modifier keys held at the last press of a mouse button in the page. */
    private volatile int keysAtPress;

    PageInput(BrowserView view, EventQueue events) {
        this.view = view;
        this.events = events;
    }

    /** A typed line the console did not take, since too many wait for the program; the message says so. */
    static final class NotTaken extends Exception {
        private static final long serialVersionUID = 1L;

        NotTaken(String why) {
            super(why);
        }
    }

    /**
     * Carries out what the page sent, one line after another, and returns null when all of it was done. A
     * line that cannot be understood stops there (400, the lines before it carried out); a typed line that
     * the console did not take is left out and the others carried out (429).
     */
    Refusal carryOut(String body) {
        Refusal notTaken = null;
        for (String line : body.split("\n", -1)) {
            if (line.isEmpty()) {
                continue;
            }
            try {
                act(new Form(line));
            } catch (Form.Malformed e) {
                return notTaken != null ? notTaken : new Refusal(400, "Bad request: " + e.getMessage());
            } catch (NotTaken e) {
                if (notTaken == null) {
                    notTaken = new Refusal(429, e.getMessage());
                }
            }
        }
        return notTaken;
    }

    private void act(Form f) throws Form.Malformed, NotTaken {
        String t = f.text("t");
        Act act = Act.of(t);
        if (act == null) {
            throw new Form.Malformed("nothing to do for t=" + t);
        }
        // A switch expression names every act, so that an act added to the list and not carried out does not build.
        Handler handler = switch (act) {
            case MOUSE -> this::mouse;
            case WHEEL -> this::wheel;
            case KEY -> this::key;
            case BLUR -> blur -> events.input().keyboardLost();
            case ACTION -> this::action;
            case RESIZE -> this::resize;
            case CLOSE -> this::close;
            case LINE -> line -> view.typed(line.text("text"));
            case ANSWER -> answer -> view.answered(answer.text("d"), answer.text("closed", null) != null ? null
                    : answer.text("a", ""));
            case CLOSE_CONSOLE -> line -> view.consoleClosedByPerson();
        };
        handler.carryOut(f);
    }

    /** Carries out one kind of act. */
    @FunctionalInterface
    private interface Handler {
        void carryOut(Form f) throws Form.Malformed, NotTaken;
    }

    private void action(Form f) throws Form.Malformed {
        String window = f.text("w");
        String id = f.text("id");
        Controls.check(f);
        later(() -> {
            InteractorObj o = view.control(window, id);
            if (o != null) {
                Controls.act(o, f);
            }
        });
    }

    private void resize(Form f) throws Form.Malformed {
        String window = f.text("w");
        int width = Math.max(1, Math.min(f.integer("width"), 16_384));
        int height = Math.max(1, Math.min(f.integer("height"), 16_384));
        later(() -> view.resizedByPerson(window, width, height));
    }

    private void close(Form f) throws Form.Malformed {
        String window = f.text("w");
        later(() -> view.closedByPerson(window));
    }

    /** A person's act that needs the Swing thread; one that turns out malformed there is dropped. */
    private static void later(Action action) {
        SwingThread.later(() -> {
            try {
                action.run();
            } catch (Form.Malformed ignored) {
                // Nothing was done; the page asked for something no control has.
            }
        });
    }

    @FunctionalInterface
    private interface Action {
        void run() throws Form.Malformed;
    }

    /** The time the page says the act happened, as Swing's events carry it, unless it is far off. */
    private static long when(Form f) throws Form.Malformed {
        long now = System.currentTimeMillis();
        String given = f.text("time", null);
        if (given == null) {
            return now;
        }
        double t = f.real("time");
        return Math.abs(t - now) < 60_000 ? Math.round(t) : now;
    }

    private void mouse(Form f) throws Form.Malformed {
        String window = f.text("w");
        int type;
        switch (f.text("e")) {
            case "pressed": type = Event.MOUSE_PRESSED; break;
            case "released": type = Event.MOUSE_RELEASED; break;
            case "clicked": type = Event.MOUSE_CLICKED; break;
            case "moved": type = Event.MOUSE_MOVED; break;
            case "dragged": type = Event.MOUSE_DRAGGED; break;
            default: throw new Form.Malformed("no mouse event " + f.text("e"));
        }
        double x = Math.round(f.real("x"));
        double y = Math.round(f.real("y"));
        int keys = f.integer("m");
        int buttons = f.integer("b");
        int held = BrowserKeys.modifiers(0, buttons);
        // As on a Swing canvas: a press, release or click names its own button, and a release or click the
        // keys that were held when its button went down.
        if (type == Event.MOUSE_PRESSED || type == Event.MOUSE_RELEASED || type == Event.MOUSE_CLICKED) {
            buttons |= BrowserKeys.buttonOf(f.integer("button"));
            if (type == Event.MOUSE_PRESSED) {
                keysAtPress = keys;
            } else {
                keys = keysAtPress;
            }
        }
        int modifiers = BrowserKeys.modifiers(keys, buttons);
        long when = when(f);
        if (view.shown(window)) {
            events.input().mouse(window, x, y, held);
            events.post(Event.mouse(type, window, when, modifiers, x, y));
        }
    }

    /** The wheel turned over a canvas; r is in notches, as the page works them out. */
    private void wheel(Form f) throws Form.Malformed {
        String window = f.text("w");
        double x = Math.round(f.real("x"));
        double y = Math.round(f.real("y"));
        double rotation = f.real("r");
        int modifiers = BrowserKeys.modifiers(f.integer("m"), f.integer("b"));
        long when = when(f);
        if (view.shown(window) && Double.isFinite(rotation)) {
            events.input().mouse(window, x, y, BrowserKeys.modifiers(0, f.integer("b")));
            events.post(Event.wheel(window, when, modifiers, x, y, rotation));
        }
    }

    private void key(Form f) throws Form.Malformed {
        String window = f.text("w");
        String code = f.text("code");
        String key = f.text("key");
        int keys = f.integer("m");
        int modifiers = BrowserKeys.modifiers(keys, 0);
        int keyCode = BrowserKeys.keyCode(code, key);
        int keyChar = BrowserKeys.keyChar(key, keys);
        long when = when(f);
        boolean down;
        switch (f.text("e")) {
            case "down": down = true; break;
            case "up": down = false; break;
            default: throw new Form.Malformed("no key event " + f.text("e"));
        }
        if (!view.shown(window)) {
            return;
        }
        events.input().key(keyCode, down);
        if (down) {
            events.post(Event.key(Event.KEY_PRESSED, window, when, modifiers, keyChar, keyCode));
            if (keyChar != 0) {
                events.post(Event.key(Event.KEY_TYPED, window, when, modifiers, keyChar, 0));
            }
        } else {
            events.post(Event.key(Event.KEY_RELEASED, window, when, modifiers, keyChar, keyCode));
        }
    }
}
