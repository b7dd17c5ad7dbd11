package kiv.protocol;

import java.io.IOException;
import java.io.InputStream;

/**
 * Reads the program's command lines: bytes up to a newline byte, nothing else special (a carriage return
 * stays in the line). Each byte becomes one char (ISO-8859-1), see kiv.protocol.Bytes. A line longer than
 * {@link #MAX_LINE} is cut there and the rest of it skipped, so that a runaway writer cannot exhaust memory;
 * the cut line then fails to parse and is reported like any garbled line.
 */
public final class LineReader {
    static final int MAX_LINE = 64 * 1024 * 1024;

    private final InputStream in;
    private final byte[] buffer = new byte[64 * 1024];
    private int start;
    private int end;

    public LineReader(InputStream in) {
        this.in = in;
    }

    /** The next line without its newline, or null at end of input (a last line without newline counts). */
    public String readLine() throws IOException {
        StringBuilder line = null;
        while (true) {
            for (int i = start; i < end; i++) {
                if (buffer[i] == '\n') {
                    String piece = new String(buffer, start, i - start, java.nio.charset.StandardCharsets.ISO_8859_1);
                    start = i + 1;
                    if (line == null) {
                        return piece;
                    }
                    append(line, piece);
                    return line.toString();
                }
            }
            if (end > start) {
                if (line == null) {
                    line = new StringBuilder();
                }
                append(line, new String(buffer, start, end - start, java.nio.charset.StandardCharsets.ISO_8859_1));
            }
            start = 0;
            end = in.read(buffer);
            if (end < 0) {
                end = 0;
                return line == null ? null : line.toString();
            }
        }
    }

    private static void append(StringBuilder line, String piece) {
        int room = MAX_LINE - line.length();
        if (room > 0) {
            line.append(piece, 0, Math.min(room, piece.length()));
        }
    }
}
