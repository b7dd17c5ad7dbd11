package kiv.fuzz;

import java.io.BufferedReader;
import java.io.ByteArrayOutputStream;
import java.io.IOException;
import java.io.InputStreamReader;
import java.io.PrintStream;
import java.nio.charset.StandardCharsets;
import java.util.ArrayList;
import java.util.List;
import kiv.events.Event;
import kiv.protocol.Argument;
import kiv.protocol.CommandParser;
import kiv.protocol.ProtocolException;
import kiv.protocol.Replies;

/**
 * kiv.jar's own readers and writers of strings, behind a pipe, for the fuzz targets that send strings across
 * it: the library's side of each round trip runs in the target, this side here, as it runs in kiv.jar.
 *
 * <p>One request per line on standard input, one answer per line on standard output. Every string travels
 * in hexadecimal, so no byte of it can be taken for the framing:
 * <ul>
 * <li>{@code escaped <line>}: the command line read as kiv.jar reads it; the answer is each argument decoded
 * as an escaped string, separated by blanks.</li>
 * <li>{@code raw <line>}: the same, each argument taken as a raw string.</li>
 * <li>{@code action <bytes>}: the text after "event:" of the event kiv.jar writes for an action with that
 * command, from the source "0x1" at the time 5.</li>
 * <li>{@code result <bytes>}: every byte kiv.jar writes for a result with that text, its newline included.</li>
 * </ul>
 * A request that cannot be carried out is answered with "!" and the reason. The end of input ends the peer.
 */
public final class StringsPeer {
    private StringsPeer() {}

    public static void main(String[] args) throws IOException {
        BufferedReader in = new BufferedReader(new InputStreamReader(System.in, StandardCharsets.US_ASCII));
        PrintStream out = new PrintStream(System.out, false, StandardCharsets.US_ASCII);
        for (String request = in.readLine(); request != null; request = in.readLine()) {
            out.println(answer(request));
            out.flush();
        }
    }

    static String answer(String request) {
        int blank = request.indexOf(' ');
        String verb = blank < 0 ? request : request.substring(0, blank);
        try {
            String bytes = fromHex(blank < 0 ? "" : request.substring(blank + 1));
            switch (verb) {
                case "escaped": return arguments(bytes, true);
                case "raw": return arguments(bytes, false);
                case "action": return toHex(actionEvent(bytes));
                case "result": return toHex(resultLine(bytes));
                default: return "! unknown request " + verb;
            }
        } catch (ProtocolException | IllegalArgumentException e) {
            return "! " + e.getMessage();
        }
    }

    /** The arguments of a command line as kiv.jar reads them: escaped strings decoded, or raw ones as they are. */
    public static List<String> readArguments(String line, boolean escaped) throws ProtocolException {
        List<String> strings = new ArrayList<>();
        for (Argument a : CommandParser.parse(line).arguments()) {
            strings.add(escaped ? a.escaped() : a.raw());
        }
        return strings;
    }

    /** The text after "event:" that kiv.jar writes when an action with this command happens. */
    public static String actionEvent(String command) {
        return Event.action("0x1", command, 5).text();
    }

    /** The bytes kiv.jar writes for a result with this text, its newline included. */
    public static String resultLine(String text) {
        ByteArrayOutputStream written = new ByteArrayOutputStream();
        new Replies(written).result(text);
        return written.toString(StandardCharsets.ISO_8859_1);
    }

    private static String arguments(String line, boolean escaped) throws ProtocolException {
        List<String> hex = new ArrayList<>();
        for (String s : readArguments(line, escaped)) {
            hex.add(toHex(s));
        }
        return String.join(" ", hex);
    }

    /** Byte-chars (each 0 to 255) in lower-case hexadecimal, two digits a byte. */
    public static String toHex(String byteChars) {
        StringBuilder hex = new StringBuilder(byteChars.length() * 2);
        for (int i = 0; i < byteChars.length(); i++) {
            int b = byteChars.charAt(i);
            hex.append(Character.forDigit(b >> 4, 16)).append(Character.forDigit(b & 15, 16));
        }
        return hex.toString();
    }

    /** Byte-chars from hexadecimal; throws IllegalArgumentException for anything else. */
    public static String fromHex(String hex) {
        if (hex.length() % 2 != 0) {
            throw new IllegalArgumentException("odd number of hexadecimal digits");
        }
        StringBuilder bytes = new StringBuilder(hex.length() / 2);
        for (int i = 0; i < hex.length(); i += 2) {
            int high = Character.digit(hex.charAt(i), 16);
            int low = Character.digit(hex.charAt(i + 1), 16);
            if (high < 0 || low < 0) {
                throw new IllegalArgumentException("not hexadecimal: " + hex.substring(i, i + 2));
            }
            bytes.append((char) (high * 16 + low));
        }
        return bytes.toString();
    }
}
