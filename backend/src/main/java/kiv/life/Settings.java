package kiv.life;

import java.util.Map;

/**
 * The person's settings for kiv.jar, from its environment. The program that starts kiv.jar reads the
 * settings file {@code ~/.kiv} (the library is its one reader, so that both sides agree on what it says) and
 * hands kiv.jar the file's entries for it in its environment, where the program's own environment did not
 * set them already: a variable set there wins over the file, even when it is empty, as it does for the
 * program.
 *
 * <p>The keys kiv.jar reads: {@code KIV_VIEW} ({@code browser} or {@code swing}) and {@code KIV_PICTURES}
 * (a directory).
 */
public final class Settings {
    private final Map<String, String> environment;

    public Settings(Map<String, String> environment) {
        this.environment = environment;
    }

    /** The settings of this process. */
    public static Settings ofThisProcess() {
        return new Settings(System.getenv());
    }

    /** The value for the key, or the empty text when it is not set. */
    public String get(String key) {
        return environment.getOrDefault(key, "");
    }
}
