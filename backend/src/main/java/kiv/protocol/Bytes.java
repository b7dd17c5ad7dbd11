package kiv.protocol;

import java.nio.ByteBuffer;
import java.nio.CharBuffer;
import java.nio.charset.CharacterCodingException;
import java.nio.charset.CharsetDecoder;
import java.nio.charset.CodingErrorAction;
import java.nio.charset.StandardCharsets;

/**
 * The program speaks bytes, the window system speaks characters. Command lines are read as ISO-8859-1 so
 * that every char of a line is exactly one byte (0 to 255); text meant for people is then decoded as UTF-8,
 * which is what a terminal program on Linux writes, falling back to ISO-8859-1 for byte sequences that are
 * not UTF-8 so that no byte is ever lost or turned into an exception.
 */
public final class Bytes {
    private Bytes() {}

    /** Turns a string of byte-chars (each 0 to 255) into the text a person should see. */
    public static String toText(String byteChars) {
        boolean ascii = true;
        for (int i = 0; i < byteChars.length() && ascii; i++) {
            ascii = byteChars.charAt(i) < 0x80;
        }
        if (ascii) {
            return byteChars;
        }
        byte[] bytes = byteChars.getBytes(StandardCharsets.ISO_8859_1);
        CharsetDecoder decoder = StandardCharsets.UTF_8.newDecoder()
                .onMalformedInput(CodingErrorAction.REPORT)
                .onUnmappableCharacter(CodingErrorAction.REPORT);
        try {
            CharBuffer chars = decoder.decode(ByteBuffer.wrap(bytes));
            return chars.toString();
        } catch (CharacterCodingException notUtf8) {
            return byteChars;
        }
    }

    /** Turns text a person typed into the byte-chars that go back to the program (UTF-8). */
    public static String fromText(String text) {
        boolean ascii = true;
        for (int i = 0; i < text.length() && ascii; i++) {
            ascii = text.charAt(i) < 0x80;
        }
        if (ascii) {
            return text;
        }
        return new String(text.getBytes(StandardCharsets.UTF_8), StandardCharsets.ISO_8859_1);
    }
}
