package kiv.browser;

import java.nio.charset.StandardCharsets;
import java.security.MessageDigest;
import java.security.SecureRandom;
import java.util.Base64;
import java.util.List;
import java.util.function.Consumer;

/**
 * Who may talk to the page's server: the one browser on this machine that first opened the address kiv.jar
 * printed. Every request must
 * <ul>
 * <li>begin its path with the random token of that address (192 bits from SecureRandom, compared in
 * constant time), so that nobody who has not seen the address finds the page;</li>
 * <li>name the server in its Host header as the loopback address (or localhost) and this port, so that a
 * web site whose name was made to point at 127.0.0.1 (DNS rebinding) cannot use a page of its own;</li>
 * <li>be a GET (or a HEAD), or a POST from the page itself: a POST whose Origin or Sec-Fetch-Site shows
 * another site is refused even with the token;</li>
 * <li>come from the browser the address let in. The address is seen by more than the person: a browser or
 * a terminal started with it has it in its command line, which every user of the machine can read. So it
 * works once: the first GET of the page itself lets that browser in with a cookie, a second random secret,
 * HttpOnly (the page's scripts never see it), SameSite=Strict (no other site's page sends it) and bound to
 * the token's path (no other program's page gets it); from then on every request needs it, and the address
 * alone lets nobody else in. The page's reloads and its other tabs in that browser carry the cookie, and so
 * does a browser on another computer reached over an ssh tunnel to this port.</li>
 * </ul>
 * A refusal says as little as it can: a wrong or missing token looks like a page that is not there.
 */
final class Gate {
    /** The cookie's name; its path keeps it apart from the cookies of other programs' pages. */
    static final String COOKIE = "kiv";

    private final String token;
    private final byte[] tokenBytes;
    private int port;
    /** The cookie's value once a browser is let in, else null. */
    private byte[] admitted;

    Gate() {
        token = secret();
        tokenBytes = token.getBytes(StandardCharsets.US_ASCII);
    }

    private static String secret() {
        byte[] random = new byte[24];
        new SecureRandom().nextBytes(random);
        return Base64.getUrlEncoder().withoutPadding().encodeToString(random);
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
     * be "/" + token + "/" + the rest; cookies are the request's Cookie headers. A request that lets a browser
     * in gives the Set-Cookie header's value to {@code admit}.
     */
    Refusal check(String method, String rawPath, String host, String origin, String fetchSite,
            List<String> cookies, Consumer<String> admit) {
        if (!method.equals("GET") && !method.equals("HEAD") && !method.equals("POST")) {
            return new Refusal(405, "Method not allowed");
        }
        if (host == null || !(host.equals("127.0.0.1:" + port) || host.equals("localhost:" + port))) {
            return new Refusal(403, "Forbidden");
        }
        String rest = rest(rawPath);
        if (rest == null) {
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
        return browser(method.equals("GET") && rest.isEmpty(), cookies, admit);
    }

    /** Whether the request comes from the browser let in, or lets one in, being the first to open the page. */
    private synchronized Refusal browser(boolean opensThePage, List<String> cookies, Consumer<String> admit) {
        if (admitted == null) {
            if (!opensThePage) {
                return new Refusal(403, "Forbidden: open the page's address first");
            }
            String value = secret();
            admitted = value.getBytes(StandardCharsets.US_ASCII);
            admit.accept(COOKIE + "=" + value + "; Path=/" + token + "/; HttpOnly; SameSite=Strict");
            return null;
        }
        if (cookies != null) {
            for (String header : cookies) {
                for (String pair : header.split(";")) {
                    String p = pair.strip();
                    if (p.startsWith(COOKIE + "=") && MessageDigest.isEqual(admitted,
                            p.substring(COOKIE.length() + 1).getBytes(StandardCharsets.UTF_8))) {
                        return null;
                    }
                }
            }
        }
        return new Refusal(403, "This program's page is open in another browser: its address lets in only the "
                + "first browser that opens it. Go on in that one, or run the program again for a new address.");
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
