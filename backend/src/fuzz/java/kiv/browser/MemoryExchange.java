package kiv.browser;

import com.sun.net.httpserver.Headers;
import com.sun.net.httpserver.HttpContext;
import com.sun.net.httpserver.HttpExchange;
import com.sun.net.httpserver.HttpPrincipal;
import java.io.ByteArrayInputStream;
import java.io.ByteArrayOutputStream;
import java.io.IOException;
import java.io.InputStream;
import java.io.OutputStream;
import java.net.InetSocketAddress;
import java.net.URI;
import java.util.HashMap;
import java.util.Map;

/**
 * One request to the page's server held in memory, as the JDK's server hands it to a handler, with the rules
 * that server holds a handler to: the response's head goes out once, a body of a given length gets exactly
 * that many bytes, and a HEAD request or a 204 gets none (the JDK's server logs a warning on the program's
 * terminal for either). A response body that is a stream ends at its first flush, as the connection of a page
 * that has gone does, so that a request for the news never waits.
 */
final class MemoryExchange extends HttpExchange {
    /** A rule of the JDK's server that the handler broke. */
    static final class Broken extends RuntimeException {
        private static final long serialVersionUID = 1L;

        Broken(String why) {
            super(why);
        }
    }

    private final String method;
    private final URI uri;
    private final Headers requestHeaders;
    private final InputStream requestBody;
    private final Headers responseHeaders = new Headers();
    private final Map<String, Object> attributes = new HashMap<>();
    private final ByteArrayOutputStream written = new ByteArrayOutputStream();
    private final Body body = new Body();
    private int status = -1;
    /** The length given with the status: -1 for no body, 0 for a stream. */
    private long length = -2;
    private boolean closed;
    /** The first rule the handler broke, or null. */
    private String broken;

    MemoryExchange(String method, URI uri, Headers requestHeaders, byte[] requestBody) {
        this.method = method;
        this.uri = uri;
        this.requestHeaders = requestHeaders;
        this.requestBody = new ByteArrayInputStream(requestBody);
    }

    /** The response's status, or -1 when none was sent. */
    int status() {
        return status;
    }

    long length() {
        return length;
    }

    boolean closed() {
        return closed;
    }

    String broken() {
        return broken;
    }

    /** Notes the rule broken, since the handler may catch the exception, and throws it. */
    private Broken breaks(String rule) {
        if (broken == null) {
            broken = rule;
        }
        return new Broken(rule);
    }

    byte[] written() {
        return written.toByteArray();
    }

    @Override
    public Headers getRequestHeaders() {
        return requestHeaders;
    }

    @Override
    public Headers getResponseHeaders() {
        return responseHeaders;
    }

    @Override
    public URI getRequestURI() {
        return uri;
    }

    @Override
    public String getRequestMethod() {
        return method;
    }

    @Override
    public HttpContext getHttpContext() {
        throw breaks("the page's server asked for its context");
    }

    @Override
    public void close() {
        closed = true;
    }

    @Override
    public InputStream getRequestBody() {
        return requestBody;
    }

    @Override
    public OutputStream getResponseBody() {
        return body;
    }

    @Override
    public void sendResponseHeaders(int code, long responseLength) throws IOException {
        if (status >= 0) {
            throw new IOException("headers already sent");
        }
        if (code < 100 || code > 999) {
            throw breaks("status " + code);
        }
        if ((method.equals("HEAD") || code == 204) && responseLength != -1) {
            throw breaks("a " + (code == 204 ? "204" : "HEAD") + " response was given a length, "
                    + responseLength + ", which the JDK's server warns about on standard error");
        }
        status = code;
        length = responseLength;
    }

    @Override
    public InetSocketAddress getRemoteAddress() {
        return new InetSocketAddress("127.0.0.1", 40000);
    }

    @Override
    public int getResponseCode() {
        return status;
    }

    @Override
    public InetSocketAddress getLocalAddress() {
        return new InetSocketAddress("127.0.0.1", 0);
    }

    @Override
    public String getProtocol() {
        return "HTTP/1.1";
    }

    @Override
    public Object getAttribute(String name) {
        return attributes.get(name);
    }

    @Override
    public void setAttribute(String name, Object value) {
        attributes.put(name, value);
    }

    @Override
    public void setStreams(InputStream in, OutputStream out) {
        throw breaks("the page's server replaced the exchange's streams");
    }

    @Override
    public HttpPrincipal getPrincipal() {
        return null;
    }

    /** The response's body, held to the length the head gave. */
    private final class Body extends OutputStream {
        @Override
        public void write(int b) throws IOException {
            write(new byte[] {(byte) b}, 0, 1);
        }

        @Override
        public void write(byte[] bytes, int offset, int n) throws IOException {
            if (status < 0) {
                throw breaks("a body written before the response's head");
            }
            if (length == -1) {
                throw new IOException("response has no body");
            }
            if (length > 0 && written.size() + n > length) {
                throw new IOException("too many bytes to write to stream");
            }
            written.write(bytes, offset, n);
        }

        @Override
        public void flush() throws IOException {
            if (length == 0) {
                throw new IOException("the page has gone");
            }
        }

        @Override
        public void close() throws IOException {
            if (length > 0 && written.size() != length) {
                throw new IOException("insufficient bytes written to stream");
            }
        }
    }
}
