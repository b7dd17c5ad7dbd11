package kiv.commands;

import kiv.life.ProgramLife;
import kiv.model.Console;
import kiv.protocol.Bytes;
import kiv.protocol.Catalogue;

/**
 * The console commands: the program's standard output, shown in the console, and the lines it reads from
 * it. They run on the command thread, since a read waits for a person. The program's output is bytes cut
 * wherever its buffer filled, so a character split between two prints is put together again before it is
 * shown.
 *
 * <p>A read that no line can ever answer (the console was closed, or there is no terminal to read from)
 * tells the program to end and is answered with the empty line; so is every read after that.
 */
public final class ConsoleCommands {
    private final Console console;
    private final ProgramLife life;
    private final Utf8Carry bytes = new Utf8Carry();

    public ConsoleCommands(Console console, ProgramLife life) {
        this.console = console;
        this.life = life;
    }

    public void register(Catalogue c) {
        Catalogue.Where here = Catalogue.Where.COMMAND_THREAD;
        c.add("PEXConsole.print", "e", false, here, a -> {
            console.print(bytes.decode(a.bytes(0)));
            return null;
        });
        c.add("PEXConsole.printError", "e", false, here, a -> {
            console.print(bytes.drain());
            console.printError(a.text(0));
            return null;
        });
        c.add("PEXConsole.println", "", false, here, a -> {
            console.print(bytes.drain());
            console.println();
            return null;
        });
        c.waiting("PEXConsole.getLine", "", a -> {
            console.print(bytes.drain());
            String line = life.toldToEnd() ? null : console.readLine();
            if (line == null) {
                life.tellProgramToEnd();
                return "";
            }
            return Bytes.fromText(line);
        });
        c.add("PEXConsole.clear", "", false, here, a -> {
            console.clear();
            return null;
        });
        c.add("PEXConsole.setFont", "r", false, here, a -> {
            console.setFont(a.raw(0));
            return null;
        });
        c.add("PEXConsole.setSize", "dd", false, here, a -> {
            console.setSize(a.real(0), a.real(1));
            return null;
        });
    }
}
