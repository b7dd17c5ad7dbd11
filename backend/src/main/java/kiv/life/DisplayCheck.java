package kiv.life;

import java.awt.GraphicsEnvironment;
import java.io.File;
import java.io.IOException;
import java.net.InetSocketAddress;
import java.net.Socket;
import java.net.StandardProtocolFamily;
import java.net.UnixDomainSocketAddress;
import java.nio.channels.SocketChannel;
import java.nio.file.Path;
import java.util.Locale;
import java.util.regex.Matcher;
import java.util.regex.Pattern;

/**
 * Whether kiv.jar can open windows here. It cannot with -Dkiv.display=false or a headless Java runtime, nor
 * on Linux without a DISPLAY, with an X server that does not answer, or without Java's X11 toolkit; then the
 * console is the terminal and graphics are kept without being shown.
 */
public final class DisplayCheck {
    private DisplayCheck() {}

    public static boolean available() {
        if (!Boolean.parseBoolean(System.getProperty("kiv.display", "true"))
                || Boolean.getBoolean("java.awt.headless")) {
            return false;
        }
        String os = System.getProperty("os.name", "").toLowerCase(Locale.ROOT);
        if (!os.contains("mac") && !os.contains("windows")) {
            String x = System.getenv("DISPLAY");
            if (x == null || x.isEmpty()) {
                return false;
            }
            if (!xServerAnswers(x)) {
                return false;
            }
            // A headless Java runtime has no X11 toolkit at all.
            if (!new File(System.getProperty("java.home"), "lib/libawt_xawt.so").exists()) {
                return false;
            }
        }
        try {
            return !GraphicsEnvironment.isHeadless();
        } catch (Error noToolkit) {
            return false;
        }
    }

    /**
     * Whether the X server that DISPLAY names accepts a connection. Swing would fail much later, on the event
     * thread, if it did not, leaving a program waiting for a console that never appears; a server that is
     * gone (a stale DISPLAY, a closed ssh tunnel) therefore means no display. Forms this cannot check are
     * trusted.
     */
    static boolean xServerAnswers(String display) {
        Matcher m = Pattern.compile("^([^:]*):(\\d+)(\\.\\d+)?$").matcher(display);
        if (!m.matches()) {
            return true;
        }
        String host = m.group(1);
        int number;
        try {
            number = Integer.parseInt(m.group(2));
        } catch (NumberFormatException noSuchDisplay) {
            return false;
        }
        if (host.isEmpty() || host.equals("unix")) {
            Path socket = Path.of("/tmp/.X11-unix/X" + number);
            try (SocketChannel channel = SocketChannel.open(StandardProtocolFamily.UNIX)) {
                channel.connect(UnixDomainSocketAddress.of(socket));
                return true;
            } catch (IOException | RuntimeException unreachable) {
                return false;
            }
        }
        try (Socket s = new Socket()) {
            s.connect(new InetSocketAddress(host, 6000 + number), 2000);
            return true;
        } catch (IOException | RuntimeException unreachable) {
            return false;
        }
    }
}
