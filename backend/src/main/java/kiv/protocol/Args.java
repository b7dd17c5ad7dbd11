package kiv.protocol;

/**
 * The arguments of one command, read by the kinds its signature gives. A signature is one letter per
 * argument: i an id, r a raw string, e an escaped string, d a real, n an integer, b a bool. Strings come back
 * as the text a person should see (see {@link Bytes}); ids come back exactly as written, since they only ever
 * go back to the program.
 */
public final class Args {
    private final CommandLine line;

    /** Checks every argument against the signature, so that handlers never see a wrong kind. */
    Args(CommandLine line, String signature) throws ProtocolException {
        this.line = line;
        if (line.arity() != signature.length()) {
            throw new ProtocolException(line.name() + "( takes " + signature.length() + " arguments, not "
                    + line.arity());
        }
        for (int i = 0; i < signature.length(); i++) {
            Argument a = line.get(i);
            switch (signature.charAt(i)) {
                case 'i':
                case 'r':
                case 'e':
                    if (!a.isQuoted()) {
                        throw new ProtocolException("argument " + (i + 1) + " of " + line.name()
                                + "( must be a quoted string, not " + a);
                    }
                    break;
                case 'd': a.real(); break;
                case 'n': a.integer(); break;
                case 'b': a.bool(); break;
                default: throw new IllegalArgumentException("bad signature " + signature);
            }
        }
    }

    public String name() {
        return line.name();
    }

    public String id(int i) {
        return line.get(i).raw();
    }

    public String raw(int i) {
        return Bytes.toText(line.get(i).raw());
    }

    /** The bytes of a raw string as the program sent them, not turned into characters. */
    public String rawBytes(int i) {
        return line.get(i).raw();
    }

    public String text(int i) {
        return Bytes.toText(line.get(i).escaped());
    }

    /** The decoded bytes of an escaped string, not turned into characters. */
    public String bytes(int i) {
        return line.get(i).escaped();
    }

    public double real(int i) {
        return checked(i, Argument::real);
    }

    public int integer(int i) {
        return checked(i, Argument::integer);
    }

    public boolean bool(int i) {
        return checked(i, Argument::bool);
    }

    @FunctionalInterface
    private interface Reading<T> {
        T from(Argument a) throws ProtocolException;
    }

    /** Reads an argument the constructor has already checked, so it cannot fail here. */
    private <T> T checked(int i, Reading<T> reading) {
        try {
            return reading.from(line.get(i));
        } catch (ProtocolException checkedInConstructor) {
            throw new AssertionError(checkedInConstructor);
        }
    }
}
