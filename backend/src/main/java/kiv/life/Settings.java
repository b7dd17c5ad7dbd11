package kiv.life;

import java.io.BufferedReader;
import java.io.IOException;
import java.io.InputStreamReader;
import java.nio.charset.StandardCharsets;
import java.nio.file.Files;
import java.nio.file.Path;
import java.util.HashMap;
import java.util.Map;

/**
 * The person's settings for kiv.jar: the environment first, then the settings file {@code ~/.kiv}, which
 * the program reads too. The file holds key=value lines: the key is everything before the first "=" and the
 * value everything after it, blanks included; a line without "=" is skipped and a later line for a key
 * replaces an earlier one. A variable set in the environment wins over the file even when it is empty.
 *
 * <p>The keys kiv.jar reads: {@code KIV_VIEW} ({@code browser} or {@code swing}) and {@code KIV_PICTURES}
 * (a directory).
 */
public final class Settings {
    private final Map<String, String> environment;
    private final Map<String, String> file;

    public Settings(Map<String, String> environment, Map<String, String> file) {
        this.environment = environment;
        this.file = file;
    }

    /** The settings of this process: its environment and the file in its HOME, if there is one. */
    public static Settings ofThisProcess() {
        Map<String, String> env = System.getenv();
        String home = env.get("HOME");
        return new Settings(env, home == null ? Map.of() : read(Path.of(home, ".kiv")));
    }

    /** The entries of a settings file; none when it cannot be read. */
    public static Map<String, String> read(Path path) {
        Map<String, String> entries = new HashMap<>();
        // A reader that replaces bytes that are not UTF-8, so that one odd line does not lose the others.
        try (BufferedReader in = new BufferedReader(new InputStreamReader(Files.newInputStream(path),
                StandardCharsets.UTF_8))) {
            for (String line = in.readLine(); line != null; line = in.readLine()) {
                int eq = line.indexOf('=');
                if (eq >= 0) {
                    entries.put(line.substring(0, eq), line.substring(eq + 1));
                }
            }
        } catch (IOException | RuntimeException unreadable) {
            // No settings file, or none that can be read: no settings.
        }
        return entries;
    }

    /** The value for the key, or the empty text when neither the environment nor the file has it. */
    public String get(String key) {
        String v = environment.get(key);
        if (v != null) {
            return v;
        }
        return file.getOrDefault(key, "");
    }
}
