package kiv.protocol;

/** A command line that cannot be read or carried out; its message says why, for standard error. */
public final class ProtocolException extends Exception {
    private static final long serialVersionUID = 1L;

    public ProtocolException(String message) {
        super(message);
    }
}
