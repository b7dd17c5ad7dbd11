package kiv.browser;

/**
 * The kinds of act the page sends kiv.jar, each the field "t" of one {@link Form} line; {@link PageInput}
 * carries out every one of them. The protocol's table of page messages lists the same kinds, and the tests
 * hold this list and the page's code to it.
 */
public enum Act {
    MOUSE("mouse"),
    WHEEL("wheel"),
    KEY("key"),
    BLUR("blur"),
    ACTION("action"),
    RESIZE("resize"),
    CLOSE("close"),
    LINE("line"),
    ANSWER("answer"),
    CLOSE_CONSOLE("closeConsole");

    private final String t;

    Act(String t) {
        this.t = t;
    }

    /** The text of the line's field "t". */
    public String t() {
        return t;
    }

    /** The act whose field "t" is the text given, or null. */
    static Act of(String t) {
        for (Act a : values()) {
            if (a.t.equals(t)) {
                return a;
            }
        }
        return null;
    }
}
