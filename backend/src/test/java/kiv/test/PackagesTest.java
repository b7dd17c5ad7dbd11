package kiv.test;

import java.io.IOException;
import java.io.PrintWriter;
import java.io.StringWriter;
import java.util.ArrayDeque;
import java.util.ArrayList;
import java.util.Deque;
import java.util.Enumeration;
import java.util.HashMap;
import java.util.HashSet;
import java.util.List;
import java.util.Map;
import java.util.Set;
import java.util.TreeMap;
import java.util.TreeSet;
import java.util.regex.Matcher;
import java.util.regex.Pattern;
import java.util.spi.ToolProvider;
import java.util.zip.ZipEntry;
import java.util.zip.ZipFile;

/**
 * The packages of the real kiv.jar (named by -Dkiv.test.jar) depend on one another in one direction only: no
 * package reaches, through any chain of others, back to itself. The dependencies are read from the compiled
 * classes by the JDK's own jdeps, so a class named in full without an import counts as much as an imported
 * one.
 */
public final class PackagesTest {
    private static final Pattern EDGE = Pattern.compile("^\\s+(kiv(?:\\.\\w+)*)\\s+->\\s+(kiv(?:\\.\\w+)*)\\s");

    /** Every package of the jar, with the packages of the jar its classes use. */
    private static Map<String, Set<String>> packageGraph() throws IOException {
        String jar = System.getProperty("kiv.test.jar");
        Check.isTrue(jar != null, "the jar's path is given with -Dkiv.test.jar");
        ToolProvider jdeps = ToolProvider.findFirst("jdeps").orElse(null);
        Check.isTrue(jdeps != null, "the JDK has jdeps");
        StringWriter out = new StringWriter();
        StringWriter err = new StringWriter();
        int status = jdeps.run(new PrintWriter(out), new PrintWriter(err), "-verbose:package", "-filter:none", jar);
        Check.equal(0, status, "jdeps's status (its complaint: " + err + ")");
        Map<String, Set<String>> uses = new TreeMap<>();
        for (String line : out.toString().split("\n")) {
            Matcher m = EDGE.matcher(line);
            if (m.find()) {
                uses.computeIfAbsent(m.group(1), p -> new TreeSet<>()).add(m.group(2));
            }
        }
        // A format of jdeps's that this does not read would otherwise pass as a jar without dependencies.
        Check.equal(packagesIn(jar), uses.keySet(), "the packages jdeps reported on");
        return uses;
    }

    private static Set<String> packagesIn(String jar) throws IOException {
        Set<String> packages = new TreeSet<>();
        try (ZipFile zip = new ZipFile(jar)) {
            for (Enumeration<? extends ZipEntry> e = zip.entries(); e.hasMoreElements();) {
                String name = e.nextElement().getName();
                if (name.endsWith(".class") && name.contains("/")) {
                    packages.add(name.substring(0, name.lastIndexOf('/')).replace('/', '.'));
                }
            }
        }
        return packages;
    }

    /** A circle of packages, first package repeated at the end, or the empty list when there is none. */
    static List<String> circle(Map<String, Set<String>> uses) {
        Set<String> done = new HashSet<>();
        for (String start : uses.keySet()) {
            List<String> found = circleFrom(start, uses, new ArrayDeque<>(), new HashSet<>(), done);
            if (!found.isEmpty()) {
                return found;
            }
        }
        return List.of();
    }

    private static List<String> circleFrom(String p, Map<String, Set<String>> uses, Deque<String> path,
            Set<String> onPath, Set<String> done) {
        if (onPath.contains(p)) {
            List<String> found = new ArrayList<>();
            boolean in = false;
            for (String q : (Iterable<String>) path::descendingIterator) {
                in = in || q.equals(p);
                if (in) {
                    found.add(q);
                }
            }
            found.add(p);
            return found;
        }
        if (!done.add(p)) {
            return List.of();
        }
        path.push(p);
        onPath.add(p);
        for (String next : uses.getOrDefault(p, Set.of())) {
            if (!next.equals(p)) {
                List<String> found = circleFrom(next, uses, path, onPath, done);
                if (!found.isEmpty()) {
                    return found;
                }
            }
        }
        path.pop();
        onPath.remove(p);
        return List.of();
    }

    @Test
    public void noPackageOfTheJarDependsOnItselfThroughOthers() throws IOException {
        Map<String, Set<String>> uses = packageGraph();
        Check.equal(List.of(), circle(uses), "a circle of packages (the packages and their uses: " + uses + ")");
    }

    @Test
    public void aCircleIsFoundHoweverLongAndWhereverItStarts() {
        Map<String, Set<String>> uses = new HashMap<>();
        uses.put("kiv", Set.of("kiv.a"));
        uses.put("kiv.a", Set.of("kiv.a", "kiv.b"));
        uses.put("kiv.b", Set.of("kiv.c", "kiv.d"));
        uses.put("kiv.c", Set.of());
        uses.put("kiv.d", Set.of("kiv.a"));
        List<String> found = circle(uses);
        Check.isTrue(found.size() == 4 && found.get(0).equals(found.get(3))
                && new HashSet<>(found).equals(Set.of("kiv.a", "kiv.b", "kiv.d")), "the circle a, b, d: " + found);
        uses.put("kiv.d", Set.of("kiv.c"));
        Check.equal(List.of(), circle(uses), "no circle once d no longer uses a");
    }
}
