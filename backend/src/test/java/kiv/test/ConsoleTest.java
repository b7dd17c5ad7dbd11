package kiv.test;

import java.util.List;
import kiv.swing.ScrollBack;

/** The console commands seen from the program's side, the console's life, and the scroll-back limit. */
public final class ConsoleTest extends Harness {
    @Test
    public void printsShowTheirDecodedTextAndGetNoReply() {
        send("PEXConsole.print(\"Hi\\tthere \\042you\\042\")", "PEXConsole.println()", "PEXConsole.print(\"\")",
                "PEXConsole.println()", "PEXConsole.print(\"Bye\")");
        Check.equal(List.of(), replies(), "replies to prints");
        Check.equal("Hi\tthere \"you\"\n\nBye", console.shown(), "shown text");
    }

    @Test
    public void aCharacterSplitBetweenTwoPrintsArrivesWhole() {
        send("PEXConsole.print(\"caf\\303\")", "PEXConsole.print(\"\\251!\")", "PEXConsole.print(\"\\377\")",
                "PEXConsole.println()");
        Check.equal("café!\u00ff\n", console.shown(), "shown text");
    }

    @Test
    public void clearFontAndSizeReachTheConsoleWithoutReplies() {
        send("PEXConsole.print(\"old\")", "PEXConsole.clear()", "PEXConsole.print(\"new\")",
                "PEXConsole.setFont(\"Serif-bold-18\")", "PEXConsole.setSize(640, 480)");
        Check.equal(List.of(), replies(), "replies");
        Check.equal("new", console.shown(), "shown after clear");
        Check.equal("Serif-bold-18", console.font, "font");
        Check.equal("640.0x480.0", console.size, "size");
    }

    @Test
    public void getLineIsAnsweredWithTheTypedLinesInOrder() {
        console.type("first");
        console.type("naïve");
        console.type("");
        Check.equal("first", result("PEXConsole.getLine()"), "first line");
        Check.equal("na\u00c3\u00afve", result("PEXConsole.getLine()"), "typed text goes back as UTF-8 bytes");
        Check.equal("", result("PEXConsole.getLine()"), "an empty line");
    }

    @Test
    public void closingTheConsoleDuringAReadEndsTheProgramAndStillAnswersTheRead() throws Exception {
        send("PEXConsole.print(\"Word: \")");
        Thread closer = new Thread(() -> {
            sleep(200);
            console.close();
        });
        closer.start();
        send("PEXConsole.getLine()");
        closer.join();
        Check.equal(List.of("event:lastWindowClosed", "result:"), replies(), "event, then the one result");
        Check.equal(List.of("result:"), List.of(reply("PEXConsole.getLine()")), "a later read is answered at once");
        Check.equal(0, exits.get(), "the back end waits for the program to go");
        backend.endOfInput();
        Check.equal(1, exits.get(), "exit once the program has gone");
    }

    @Test
    public void theConsoleOutlivesTheProgramUntilThePersonClosesIt() {
        send("PEXConsole.print(\"done\")", "PEXConsole.println()");
        backend.endOfInput();
        Check.isTrue(console.ended(), "the console is told the program ended");
        Check.equal(0, exits.get(), "still open");
        console.close();
        Check.equal(List.of(), replies(), "no lastWindowClosed after the program ended");
        Check.equal(1, exits.get(), "exit when the console closes");
    }

    @Test
    public void withoutAnyWindowTheEndOfInputEndsTheBackEnd() {
        backend.endOfInput();
        Check.equal(1, exits.get(), "exit at once");
    }

    @Test
    public void scrollBackKeepsTheLastLinesAndCountsTheRest() {
        ScrollBack s = new ScrollBack(10, 1000);
        StringBuilder text = new StringBuilder();
        for (int i = 1; i <= 25; i++) {
            text.append("line ").append(i).append('\n');
        }
        text.append("partial");
        ScrollBack.Cut cut = s.keepTail(text);
        Check.equal(15L, cut.lines, "lines cut");
        Check.isTrue(!cut.endsInsideALine, "whole lines cut");
        Check.isTrue(text.toString().startsWith("line 16\n"), "first kept line: " + text);
        Check.isTrue(text.toString().endsWith("line 25\npartial"), "last lines kept");
        Check.isTrue(s.keepTail(text).isNone(), "nothing more to cut");
        s.dropped(ScrollBack.Cut.of("one\n"));
        Check.equal("[1 earlier line was dropped from the console]\n", s.note(), "note for one");
    }

    @Test
    public void scrollBackKeepsTheLastCharactersCuttingTheHeadOfAnOverLongLine() {
        ScrollBack s = new ScrollBack(10, 1000);
        StringBuilder text = new StringBuilder("first\nsecond\n" + "x".repeat(1500));
        Check.isTrue(s.pendingTooLong(text), "more than a tenth over the bound");
        ScrollBack.Cut cut = s.keepTail(text);
        Check.equal("x".repeat(1000), text.toString(), "the last thousand characters");
        Check.equal(2L, cut.lines, "two whole lines went");
        Check.isTrue(cut.endsInsideALine, "and the start of the long one");
        Check.isTrue(!s.pendingTooLong(text), "within the bound");

        String[][] notes = {
            {"x", "[the start of the next line was dropped from the console]\n"},
            {"\nx", "[1 earlier line and the start of the next were dropped from the console]\n"},
            {"\n", "[2 earlier lines were dropped from the console]\n"},
        };
        ScrollBack counted = new ScrollBack(10, 1000);
        for (String[] n : notes) {
            counted.dropped(ScrollBack.Cut.of(n[0]));
            Check.equal(n[1], counted.note(), "after dropping " + Check.show(n[0]));
        }
        counted.cleared();
        Check.isTrue(!counted.anyDropped(), "a cleared console has dropped nothing");
    }

    private static void sleep(long millis) {
        try {
            Thread.sleep(millis);
        } catch (InterruptedException e) {
            Thread.currentThread().interrupt();
        }
    }
}
