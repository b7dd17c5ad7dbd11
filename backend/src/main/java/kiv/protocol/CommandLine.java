package kiv.protocol;

import java.util.List;

/** A command line taken apart: the name without its parenthesis, and the arguments in order. */
public final class CommandLine {
    private final String name;
    private final List<Argument> arguments;

    public CommandLine(String name, List<Argument> arguments) {
        this.name = name;
        this.arguments = List.copyOf(arguments);
    }

    public String name() {
        return name;
    }

    public List<Argument> arguments() {
        return arguments;
    }

    public int arity() {
        return arguments.size();
    }

    public Argument get(int index) {
        return arguments.get(index);
    }
}
