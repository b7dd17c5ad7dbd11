package kiv.test;

import java.io.IOException;
import java.nio.charset.StandardCharsets;
import java.nio.file.Files;
import java.nio.file.Path;
import java.util.ArrayList;
import java.util.HashSet;
import java.util.List;
import java.util.Set;
import kiv.protocol.Catalogue;

/**
 * The back end's catalogue against the table of every command the library sends (protocol/commands.tsv,
 * named by -Dkiv.test.commands), which the library's own tests check the library against: a command added,
 * dropped or changed on one side only fails here until both sides and the table agree.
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

    private static List<Form> table() throws IOException {
        String path = System.getProperty("kiv.test.commands");
        Check.isTrue(path != null, "the table's path is given with -Dkiv.test.commands");
        List<Form> forms = new ArrayList<>();
        Set<String> seen = new HashSet<>();
        List<String> lines = Files.readAllLines(Path.of(path), StandardCharsets.UTF_8);
        for (int n = 1; n <= lines.size(); n++) {
            String line = lines.get(n - 1);
            if (line.isEmpty() || line.startsWith("#")) {
                continue;
            }
            String where = path + " line " + n + ", " + Check.show(line);
            String[] fields = line.split("\t", -1);
            Check.equal(3, fields.length, where + ": fields separated by tabs");
            Check.isTrue(fields[0].matches("[A-Za-z0-9]+\\.[A-Za-z0-9]+"), where + ": a command name");
            Check.isTrue(fields[1].matches("-|[irednb]+"), where + ": argument kinds, or - for none");
            Check.isTrue(fields[2].equals("reply") || fields[2].equals("-"), where + ": reply or -");
            String signature = fields[1].equals("-") ? "" : fields[1];
            Check.isTrue(seen.add(fields[0] + "/" + signature.length()), where + ": one form per number of arguments");
            forms.add(new Form(fields[0], signature, fields[2].equals("reply")));
        }
        Check.isTrue(!forms.isEmpty(), path + " lists commands");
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
}
