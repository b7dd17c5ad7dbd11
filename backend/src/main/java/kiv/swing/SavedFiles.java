package kiv.swing;

import java.io.IOException;
import java.io.OutputStream;
import java.nio.file.AtomicMoveNotSupportedException;
import java.nio.file.Files;
import java.nio.file.Path;
import java.nio.file.StandardCopyOption;
import java.nio.file.StandardOpenOption;

/**
 * Saving a file the person chose: the contents go to a temporary file beside it, which then takes the
 * chosen name in one step. A failed save leaves an existing file as it was, and nobody watching the folder
 * ever sees a half-written file under the chosen name.
 */
public final class SavedFiles {
    /** Writes the contents of a file to the stream it is given. */
    @FunctionalInterface
    public interface Contents {
        void writeTo(OutputStream out) throws IOException;
    }

    private SavedFiles() {
    }

    public static void save(Path target, Contents contents) throws IOException {
        // Not Files.createTempFile: its owner-only permissions would pass to the saved file.
        Path partial = target.toAbsolutePath().resolveSibling(
                "." + target.getFileName() + "." + ProcessHandle.current().pid() + "." + System.nanoTime() + ".partial");
        try {
            try (OutputStream out = Files.newOutputStream(partial, StandardOpenOption.CREATE_NEW)) {
                contents.writeTo(out);
            }
            try {
                Files.move(partial, target, StandardCopyOption.REPLACE_EXISTING, StandardCopyOption.ATOMIC_MOVE);
            } catch (AtomicMoveNotSupportedException e) {
                Files.move(partial, target, StandardCopyOption.REPLACE_EXISTING);
            }
        } finally {
            Files.deleteIfExists(partial);
        }
    }
}
