package kiv.test;

import java.awt.event.InputEvent;
import java.awt.event.KeyEvent;
import java.awt.event.MouseEvent;
import java.io.IOException;
import java.lang.reflect.Field;
import java.lang.reflect.Modifier;
import java.nio.charset.StandardCharsets;
import java.nio.file.Files;
import java.nio.file.Path;
import java.util.ArrayList;
import java.util.HashSet;
import java.util.List;
import java.util.Map;
import java.util.Set;
import java.util.TreeMap;
import kiv.events.Event;
import kiv.protocol.Catalogue;

/**
 * kiv.jar against the protocol's shared tables, which the library's own tests check the library against: the
 * catalogue against every command the library sends (protocol/commands.tsv, named by -Dkiv.test.commands),
 * the events kiv.jar writes against the events the library reads (events.tsv, -Dkiv.test.events), and the
 * key codes, modifier bits and mouse buttons it delivers against the library's names for them (keys.tsv,
 * -Dkiv.test.keys).
 * A command, an event or a code added, dropped or changed on one side only fails here until both sides and
 * the table agree.
 */
public final class ContractTest extends Harness {
    /** One form of a command, as a line of the table gives it: Name(kinds) and whether it awaits a reply. */
    private static final class Form {
        final String name;
        final String signature;
        final boolean awaitsReply;

        Form(String name, String signature, boolean awaitsReply) {
            this.name = name;
            this.signature = signature;
            this.awaitsReply = awaitsReply;
        }

        String key() {
            return name + "(" + signature + ")";
        }

        @Override
        public String toString() {
            return key() + (awaitsReply ? " awaiting a reply" : " awaiting none");
        }
    }

    /** One line of a table: where it stands, for messages, and its fields. */
    private static final class Row {
        final String where;
        final String[] fields;

        Row(String where, String[] fields) {
            this.where = where;
            this.fields = fields;
        }
    }

    /** The lines of the table the property names, each checked to hold that many fields. */
    private static List<Row> rows(String property, int columns) throws IOException {
        String path = System.getProperty(property);
        Check.isTrue(path != null, "the table's path is given with -D" + property);
        List<Row> rows = new ArrayList<>();
        List<String> lines = Files.readAllLines(Path.of(path), StandardCharsets.UTF_8);
        for (int n = 1; n <= lines.size(); n++) {
            String line = lines.get(n - 1);
            if (line.isEmpty() || line.startsWith("#")) {
                continue;
            }
            String where = path + " line " + n + ", " + Check.show(line);
            String[] fields = line.split("\t", -1);
            Check.equal(columns, fields.length, where + ": fields separated by tabs");
            rows.add(new Row(where, fields));
        }
        Check.isTrue(!rows.isEmpty(), path + " lists something");
        return rows;
    }

    private static List<Form> table() throws IOException {
        List<Form> forms = new ArrayList<>();
        Set<String> seen = new HashSet<>();
        for (Row row : rows("kiv.test.commands", 3)) {
            String where = row.where;
            String[] fields = row.fields;
            Check.isTrue(fields[0].matches("[A-Za-z0-9]+\\.[A-Za-z0-9]+"), where + ": a command name");
            Check.isTrue(fields[1].matches("-|[irednb]+"), where + ": argument kinds, or - for none");
            Check.isTrue(fields[2].equals("reply") || fields[2].equals("-"), where + ": reply or -");
            String signature = fields[1].equals("-") ? "" : fields[1];
            Check.isTrue(seen.add(fields[0] + "/" + signature.length()), where + ": one form per number of arguments");
            forms.add(new Form(fields[0], signature, fields[2].equals("reply")));
        }
        return forms;
    }

    @Test
    public void everyFormOfTheTableIsRegisteredWithItsArgumentKindsAndItsReply() throws IOException {
        List<String> wrong = new ArrayList<>();
        for (Form form : table()) {
            Catalogue.Entry entry = backend.catalogue().find(form.name, form.signature.length());
            if (entry == null) {
                wrong.add(form + ": not registered");
            } else if (!entry.signature.equals(form.signature) || entry.awaitsReply != form.awaitsReply) {
                wrong.add(form + ": registered as " + new Form(entry.name, entry.signature, entry.awaitsReply));
            }
        }
        Check.equal(List.of(), wrong, "forms of the table that kiv.jar lacks or registers otherwise");
    }

    @Test
    public void everyRegisteredFormIsInTheTable() throws IOException {
        Set<String> listed = new HashSet<>();
        for (Form form : table()) {
            listed.add(form.key());
        }
        List<String> unlisted = new ArrayList<>();
        for (Catalogue.Entry entry : backend.catalogue().entries()) {
            Form form = new Form(entry.name, entry.signature, entry.awaitsReply);
            if (!listed.contains(form.key())) {
                unlisted.add(form.toString());
            }
        }
        Check.equal(List.of(), unlisted, "forms kiv.jar registers that the table does not list");
    }

    /** Event's constants, by reflection, so that one added there is seen as well as one taken away. */
    private static Map<String, Integer> eventConstants() throws IllegalAccessException {
        Map<String, Integer> constants = new TreeMap<>();
        for (Field field : Event.class.getFields()) {
            int modifiers = field.getModifiers();
            if (Modifier.isStatic(modifiers) && Modifier.isFinal(modifiers) && field.getType() == int.class) {
                constants.put(field.getName(), field.getInt(null));
            }
        }
        return constants;
    }

    @Test
    public void theEventConstantsAreExactlyThoseOfTheTable() throws Exception {
        Map<String, Integer> listed = new TreeMap<>();
        for (Row row : rows("kiv.test.events", 5)) {
            listed.put(row.fields[1], Integer.parseInt(row.fields[3]));
        }
        Check.equal(listed, eventConstants(), "kiv.events.Event's constants, and the table's");
    }

    /** The event of that type as kiv.jar writes it, from the factory of its class. */
    private static Event written(int type, int eventClass) {
        switch (eventClass) {
            case Event.MOUSE_EVENT:
                return type == Event.MOUSE_WHEEL_MOVED ? Event.wheel("0x1", 5, KeyEvent.SHIFT_DOWN_MASK, 1.5, -2, -0.5)
                        : Event.mouse(type, "0x1", 5, KeyEvent.SHIFT_DOWN_MASK, 1.5, -2);
            case Event.KEY_EVENT: return Event.key(type, "0x1", 5, 0, 'a', KeyEvent.VK_A);
            case Event.ACTION_EVENT: return Event.action("0x1", "go, now", 5);
            case Event.TIMER_EVENT: return Event.timer("0x1", 5);
            case Event.WINDOW_EVENT: return Event.window(type, "0x1", 5);
            default: throw new AssertionError("no event class " + eventClass);
        }
    }

    /** The arguments of an event's text, each as it is written: a quoted string with its quotes, or a number. */
    private static List<String> arguments(String text) {
        List<String> arguments = new ArrayList<>();
        String list = text.substring(text.indexOf('(') + 1, text.lastIndexOf(')'));
        for (int at = 0; at < list.length(); at += ", ".length()) {
            int end = at;
            if (list.charAt(at) == '"') {
                for (end++; list.charAt(end) != '"'; end++) {
                    end += list.charAt(end) == '\\' ? 1 : 0;
                }
                end++;
            } else {
                end = list.indexOf(", ", at) < 0 ? list.length() : list.indexOf(", ", at);
            }
            arguments.add(list.substring(at, end));
            at = end;
        }
        return arguments;
    }

    /** Whether the argument is written as the table's letter says: i and e quoted, n an integer, d any number. */
    private static boolean fits(char letter, String argument) {
        switch (letter) {
            case 'i': case 'e': return argument.startsWith("\"");
            case 'n': return argument.matches("-?[0-9]+");
            case 'd': return argument.matches("-?[0-9.]+(E-?[0-9]+)?");
            default: return false;
        }
    }

    @Test
    public void everyEventOfTheTableIsWrittenWithItsNameItsTypeAndItsArguments() throws IOException {
        Map<String, Integer> classes = new TreeMap<>();
        List<Row> rows = rows("kiv.test.events", 5);
        for (Row row : rows) {
            if (row.fields[0].equals("-")) {
                classes.put(row.fields[1], Integer.parseInt(row.fields[3]));
            }
        }
        for (Row row : rows) {
            if (row.fields[0].equals("-")) {
                continue;
            }
            int type = Integer.parseInt(row.fields[3]);
            int eventClass = classes.get(row.fields[2]);
            Event event = written(type, eventClass);
            Check.equal(type, event.type(), row.where + ": the type");
            Check.equal(eventClass, event.eventClass(), row.where + ": the class");
            Check.isTrue(event.text().startsWith(row.fields[0] + "("), row.where + ": written as " + event.text());
            List<String> arguments = arguments(event.text());
            String letters = row.fields[4];
            Check.equal(letters.length(), arguments.size(), row.where + ": the arguments of " + event.text());
            for (int i = 0; i < arguments.size(); i++) {
                Check.isTrue(fits(letters.charAt(i), arguments.get(i)),
                        row.where + ": argument " + (i + 1) + " of " + event.text() + " written as " + letters.charAt(i));
            }
        }
    }

    @Test
    public void theWebPageSendsEveryKeyCodeOfTheTable() throws Exception {
        // The page's keys by their place on the keyboard, as kiv.browser.BrowserKeys maps them to Java's codes.
        java.lang.reflect.Field places = Class.forName("kiv.browser.BrowserKeys").getDeclaredField("PLACES");
        places.setAccessible(true);
        java.util.Collection<?> sent = ((java.util.Map<?, ?>) places.get(null)).values();
        for (Row row : rows("kiv.test.keys", 3)) {
            if (row.fields[2].startsWith("KeyEvent.")) {
                Check.isTrue(sent.contains(Integer.parseInt(row.fields[1])), row.where + ": a key of the page has it");
            }
        }
    }

    @Test
    public void everyKeyCodeAndModifierOfTheTableIsTheOneJavaDelivers() throws Exception {
        for (Row row : rows("kiv.test.keys", 3)) {
            String[] field = row.fields[2].split("\\.", -1);
            Check.equal(2, field.length, row.where + ": a class and a field");
            Map<String, Class<?>> holders = Map.of("KeyEvent", KeyEvent.class, "InputEvent", InputEvent.class,
                    "MouseEvent", MouseEvent.class);
            Class<?> holder = holders.get(field[0]);
            Check.isTrue(holder != null, row.where + ": KeyEvent, InputEvent or MouseEvent");
            Check.equal(Integer.parseInt(row.fields[1]), holder.getField(field[1]).getInt(null), row.where);
        }
    }
}
