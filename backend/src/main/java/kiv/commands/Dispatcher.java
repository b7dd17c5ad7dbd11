package kiv.commands;

import kiv.model.SwingThread;
import kiv.protocol.Args;
import kiv.protocol.Catalogue;
import kiv.protocol.CommandLine;
import kiv.protocol.CommandParser;
import kiv.protocol.Complaints;
import kiv.protocol.ProtocolException;
import kiv.protocol.Replies;

/**
 * Carries out the program's command lines one at a time, in the order they came, each on the thread its
 * {@link Catalogue} entry names, and answers exactly the commands the program waits for.
 *
 * <p>The rules that keep the program and the back end in step:
 * <ul>
 * <li>A command that awaits a reply gets exactly one "result:" line, even when it cannot be carried out
 * (then the result is the error text, which the program raises); no other command ever gets one.</li>
 * <li>A line that cannot be read, an unknown command and a command that fails are complained about, and
 * the back end goes on with the next line.</li>
 * <li>A line for a known command with the wrong number of arguments, or one that cannot be read at all, is
 * answered with an error text when every form of that command awaits a reply, so the program does not
 * hang.</li>
 * </ul>
 */
public final class Dispatcher {
    private final Catalogue catalogue;
    private final Replies replies;
    private final Complaints complaints;
    private final Runnable beforeWaiting;

    /** {@code beforeWaiting} runs before every command the program waits on (see Catalogue#waiting). */
    public Dispatcher(Catalogue catalogue, Replies replies, Complaints complaints, Runnable beforeWaiting) {
        this.catalogue = catalogue;
        this.replies = replies;
        this.complaints = complaints;
        this.beforeWaiting = beforeWaiting;
    }

    /** Carries out one command line (without its newline). */
    public void execute(String line) {
        CommandLine command;
        try {
            command = CommandParser.parse(line);
        } catch (ProtocolException e) {
            complaints.say(e.getMessage());
            String name = line.indexOf('(') > 0 ? line.substring(0, line.indexOf('(')) : line;
            if (catalogue.surelyAwaited(name)) {
                replies.result("kiv.jar could not read the command: " + e.getMessage());
            }
            return;
        }
        Catalogue.Entry entry = catalogue.find(command.name(), command.arity());
        if (entry == null) {
            String why = catalogue.knows(command.name())
                    ? command.name() + "( cannot take " + command.arity() + " arguments"
                    : "unknown command " + command.name() + "(";
            complaints.say(why);
            if (catalogue.surelyAwaited(command.name())) {
                replies.result(why);
            }
            return;
        }
        Args args;
        try {
            args = catalogue.bind(entry, command);
        } catch (ProtocolException e) {
            complaints.say(e.getMessage());
            if (entry.awaitsReply) {
                replies.result(e.getMessage());
            }
            return;
        }
        if (entry.where == Catalogue.Where.COMMAND_THREAD) {
            if (entry.waits) {
                beforeWaiting.run();
            }
            String reply = run(entry, args);
            if (entry.awaitsReply) {
                replies.result(reply == null ? "" : reply);
            }
        } else if (!entry.awaitsReply) {
            SwingThread.post(() -> run(entry, args));
        } else {
            String[] reply = new String[1];
            SwingThread.await(() -> reply[0] = run(entry, args));
            replies.result(reply[0] == null ? "" : reply[0]);
        }
    }

    private String run(Catalogue.Entry entry, Args args) {
        try {
            return entry.handler.run(args);
        } catch (InterruptedException e) {
            Thread.currentThread().interrupt();
            return entry.awaitsReply ? "interrupted" : null;
        } catch (Exception | AssertionError | StackOverflowError | OutOfMemoryError e) {
            // A picture too large for the heap, or a recursion too deep for the stack, fails that one command:
            // the failed allocation or the unwound stack leaves the back end as it was, able to go on.
            String message = e.getMessage() == null ? e.toString() : e.getMessage();
            complaints.say(entry.name + ": " + message);
            return entry.awaitsReply ? entry.name + ": " + message : null;
        }
    }
}
