package kiv.test;

import java.lang.reflect.InvocationTargetException;
import java.lang.reflect.Method;
import java.util.Arrays;
import java.util.Comparator;

/**
 * Runs the @Test methods of the classes named on the command line, each on a fresh instance (only those whose
 * name holds the text of -Dkiv.test.only, when that is given), and ends with
 * the line "N passed, N failed, N skipped". Exits with 1 when a test failed, with 77 (the skip code CTest is
 * told about) when every test was skipped, and with 0 otherwise.
 *
 * <p>With -Dkiv.test.retries=N a failed test runs again, up to N more times, and counts as failed only when
 * every run failed; each failure is printed all the same, as RETRY. The display tests use this: they drive
 * a real X server, where a window's focus can still be in flight when a key arrives.
 */
public final class TestRunner {
    private TestRunner() {}

    public static void main(String[] args) throws Exception {
        int passed = 0;
        int failed = 0;
        int skipped = 0;
        int retries = Integer.getInteger("kiv.test.retries", 0);
        for (String className : args) {
            Class<?> suite = Class.forName(className);
            Method[] methods = suite.getDeclaredMethods();
            Arrays.sort(methods, Comparator.comparing(Method::getName));
            for (Method m : methods) {
                String only = System.getProperty("kiv.test.only");
                if (!m.isAnnotationPresent(Test.class) || (only != null && !m.getName().contains(only))) {
                    continue;
                }
                String name = suite.getSimpleName() + "." + m.getName();
                Throwable cause = run(suite, m);
                for (int retry = 0; retry < retries && cause != null && !(cause instanceof Skipped); retry++) {
                    System.out.println("RETRY " + name + ": " + cause);
                    cause.printStackTrace(System.out);
                    cause = run(suite, m);
                }
                if (cause == null) {
                    passed++;
                    System.out.println("PASS " + name);
                } else if (cause instanceof Skipped) {
                    skipped++;
                    System.out.println("SKIP " + name + ": " + cause.getMessage());
                } else {
                    failed++;
                    System.out.println("FAIL " + name + ": " + cause);
                    cause.printStackTrace(System.out);
                }
            }
        }
        System.out.println(passed + " passed, " + failed + " failed, " + skipped + " skipped");
        System.out.flush();
        Runtime.getRuntime().halt(failed > 0 ? 1 : passed == 0 && skipped > 0 ? 77 : 0);
    }

    /**
     * Runs one test on a fresh instance: null when it passed, else what it threw. An instance that is
     * AutoCloseable is closed after the test, and a check its close makes fails a test that passed.
     */
    private static Throwable run(Class<?> suite, Method m) throws Exception {
        Object instance;
        try {
            instance = suite.getDeclaredConstructor().newInstance();
        } catch (InvocationTargetException e) {
            return e.getCause();
        }
        Throwable failed = null;
        try {
            m.invoke(instance);
        } catch (InvocationTargetException e) {
            failed = e.getCause();
        }
        if (instance instanceof AutoCloseable) {
            try {
                ((AutoCloseable) instance).close();
            } catch (Exception | AssertionError e) {
                if (failed == null) {
                    failed = e;
                }
            }
        }
        return failed;
    }
}
