package kiv.browser;

/**
 * The kinds of news kiv.jar sends its page, each the "kind" of one JSON object on the page's event stream;
 * {@link PageMessages} builds every one of them. The protocol's table of page messages lists the same kinds,
 * and the tests hold this list and the page's handlers to it.
 */
public enum News {
    HELLO("hello"),
    OPEN("open"),
    LAYOUT("layout"),
    CONTROL("control"),
    FRAME("frame"),
    TITLE("title"),
    FOCUS("focus"),
    CLOSE("close"),
    CONSOLE("console"),
    PRINT("print"),
    ERROR("error"),
    CLEAR("clear"),
    FONT("font"),
    SIZE("size"),
    READING("reading"),
    PLAY("play"),
    DIALOG("dialog"),
    ANSWERED("answered"),
    CONSOLE_CLOSED("consoleClosed"),
    ENDED("ended"),
    FULL("full");

    private final String kind;

    News(String kind) {
        this.kind = kind;
    }

    /** The text of the object's "kind". */
    public String kind() {
        return kind;
    }
}
