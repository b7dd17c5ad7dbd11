import javax.swing.JFrame;
import javax.swing.JLabel;
import javax.swing.SwingUtilities;

/**
 * The yardstick for kiv.jar's start: the least a Swing program does to show one window with something in it,
 * started by a plain "java" with the runtime's defaults.
 */
public final class BareWindow {
    private BareWindow() {}

    public static void main(String[] args) {
        SwingUtilities.invokeLater(() -> {
            JFrame frame = new JFrame("Bare window");
            frame.add(new JLabel("Hello"));
            frame.setSize(480, 390);
            frame.setDefaultCloseOperation(JFrame.EXIT_ON_CLOSE);
            frame.setVisible(true);
        });
    }
}
