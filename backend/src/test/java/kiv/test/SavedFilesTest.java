package kiv.test;

import java.io.IOException;
import java.nio.charset.StandardCharsets;
import java.nio.file.Files;
import java.nio.file.Path;
import java.util.List;
import java.util.stream.Collectors;
import java.util.stream.Stream;
import kiv.swing.SavedFiles;

/** Saving output and pictures: the chosen name holds either the old file or the whole new one. */
public final class SavedFilesTest {
    private static List<String> namesIn(Path folder) throws IOException {
        try (Stream<Path> files = Files.list(folder)) {
            return files.map(p -> p.getFileName().toString()).sorted().collect(Collectors.toList());
        }
    }

    @Test
    public void aSaveReplacesTheFileWithOrdinaryPermissionsAndLeavesNothingElse() throws Exception {
        Path folder = Files.createTempDirectory("kivsave");
        Path target = folder.resolve("out.txt");
        Files.writeString(target, "old text that is longer");
        SavedFiles.save(target, out -> out.write("new".getBytes(StandardCharsets.UTF_8)));
        Check.equal("new", Files.readString(target), "the contents");
        Check.equal(List.of("out.txt"), namesIn(folder), "the folder");
        Path plain = Files.createFile(Files.createTempDirectory("kivsave").resolve("plain.txt"));
        Check.equal(Files.getPosixFilePermissions(plain), Files.getPosixFilePermissions(target),
                "the permissions of any new file, not owner-only");
    }

    @Test
    public void aSaveThatFailsPartWayKeepsTheOldFile() throws Exception {
        Path folder = Files.createTempDirectory("kivsave");
        Path target = folder.resolve("scene.png");
        Files.writeString(target, "old picture");
        IOException e = Check.fails(IOException.class, () -> SavedFiles.save(target, out -> {
            out.write("half a pic".getBytes(StandardCharsets.UTF_8));
            throw new IOException("disk full");
        }), "the failure reaches the caller");
        Check.equal("disk full", e.getMessage(), "the reason");
        Check.equal("old picture", Files.readString(target), "the old file");
        Check.equal(List.of("scene.png"), namesIn(folder), "no partial file left");
    }

    @Test
    public void aSaveIntoAFolderThatIsNotThereFails() throws Exception {
        Path target = Files.createTempDirectory("kivsave").resolve("gone").resolve("out.txt");
        Check.fails(IOException.class, () -> SavedFiles.save(target, out -> out.write(1)), "no folder");
    }
}
