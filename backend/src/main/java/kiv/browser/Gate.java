package kiv.browser;

import java.nio.charset.StandardCharsets;
import java.security.MessageDigest;
import java.security.SecureRandom;
import java.util.Base64;

/**
 * Who may talk to the page's server: only a browser on this machine that knows the address kiv.jar printed.
 * Every request must
 * <ul>
 * <li>begin its path with the random token of that address (192 bits from SecureRandom, compared in
 * constant time), so that no other user of the machine can watch the program or type into it;</li>
 * <li>name the server in its Host header as the loopback address (or localhost) and this port, so that a
 * web site whose name was made to point at 127.0.0.1 (DNS rebinding) cannot use a page of its own;</li>
 * <li>be a GET (or a HEAD), or a POST from the page itself: a POST whose Origin or Sec-Fetch-Site shows
 * another site is refused even with the token.</li>
 * </ul>
 * A refusal says as little as it can: a wrong or missing token looks like a page that is not there.
 */
final class Gate {
    /** Why a request is refused: the status and a short text for the response. */
    static final class Refusal {
        final int status;
        final String why;

        Refusal(int status, String why) {
            this.status = status;
            this.why = why;
        }
    }

    private final String token;
    private final byte[] tokenBytes;
    private int port;

    Gate() {
        byte[] random = new byte[24];
        new SecureRandom().nextBytes(random);
        token = Base64.getUrlEncoder().withoutPadding().encodeToString(random);
        tokenBytes = token.getBytes(StandardCharsets.US_ASCII);
    }

    /** The port the server listens on, once it is bound. */
    void port(int port) {
        this.port = port;
    }

    int port() {
        return port;
    }

    String token() {
        return token;
    }

    /**
     * Checks one request; null when it may go on. The path is the raw path of the request line, which must
     * be "/" + token + "/" + the rest.
     */
    Refusal check(String method, String rawPath, String host, String origin, String fetchSite) {
        if (!method.equals("GET") && !method.equals("HEAD") && !method.equals("POST")) {
            return new Refusal(405, "Method not allowed");
        }
        if (host == null || !(host.equals("127.0.0.1:" + port) || host.equals("localhost:" + port))) {
            return new Refusal(403, "Forbidden");
        }
        if (rest(rawPath) == null) {
            return new Refusal(404, "Not found");
        }
        if (method.equals("POST")) {
            boolean foreignOrigin = origin != null
                    && !origin.equals("http://127.0.0.1:" + port) && !origin.equals("http://localhost:" + port);
            boolean foreignSite = fetchSite != null && !fetchSite.equals("same-origin") && !fetchSite.equals("none");
            if (foreignOrigin || foreignSite) {
                return new Refusal(403, "Forbidden");
            }
        }
        return null;
    }

    /** What follows the token in the path ("" for the page itself), or null when the token is not there. */
    String rest(String rawPath) {
        if (rawPath == null || !rawPath.startsWith("/")) {
            return null;
        }
        int end = rawPath.indexOf('/', 1);
        String given = end < 0 ? rawPath.substring(1) : rawPath.substring(1, end);
        // MessageDigest.isEqual takes the same time whatever the bytes, so the time of a refusal tells
        // nothing about how much of a guess was right.
        if (!MessageDigest.isEqual(given.getBytes(StandardCharsets.UTF_8), tokenBytes) || end < 0) {
            return null;
        }
        return rawPath.substring(end + 1);
    }
}
