package kiv.test;

import java.io.IOException;
import java.io.InputStream;

/**
 * The body of an HTTP response sent in chunks, read from the raw bytes of its connection: what the server
 * wrote, without the chunks' framing, which cuts a long message anywhere. The response's head is skipped
 * first.
 */
final class ChunkedBody extends InputStream {
    private final InputStream in;
    private long left;
    private boolean ended;

    ChunkedBody(InputStream raw) throws IOException {
        in = raw;
        for (int matched = 0; matched < 4; ) {
            int b = in.read();
            if (b < 0) {
                throw new IOException("the response ended in its head");
            }
            matched = b == "\r\n\r\n".charAt(matched) ? matched + 1 : b == '\r' ? 1 : 0;
        }
    }

    private String line() throws IOException {
        StringBuilder line = new StringBuilder();
        for (int b = in.read(); b != '\n'; b = in.read()) {
            if (b < 0) {
                throw new IOException("the response ended in a chunk's framing");
            }
            if (b != '\r') {
                line.append((char) b);
            }
        }
        return line.toString();
    }

    @Override
    public int read() throws IOException {
        byte[] one = new byte[1];
        return read(one, 0, 1) < 0 ? -1 : one[0] & 0xFF;
    }

    @Override
    public int read(byte[] into, int offset, int length) throws IOException {
        if (ended) {
            return -1;
        }
        if (left == 0) {
            String size = line();
            if (size.isEmpty()) {
                size = line();
            }
            left = Long.parseLong(size.split(";")[0].strip(), 16);
            if (left == 0) {
                ended = true;
                return -1;
            }
        }
        int n = in.read(into, offset, (int) Math.min(length, left));
        if (n < 0) {
            throw new IOException("the response ended inside a chunk");
        }
        left -= n;
        return n;
    }
}
