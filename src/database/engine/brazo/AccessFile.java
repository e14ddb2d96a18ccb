package brazo;

import static java.nio.file.LinkOption.NOFOLLOW_LINKS;
import static java.nio.file.StandardOpenOption.CREATE;
import static java.nio.file.StandardOpenOption.WRITE;

import brazo.Refusal.Problem;
import com.healthmarketscience.jackcess.Database;
import com.healthmarketscience.jackcess.DatabaseBuilder;
import com.healthmarketscience.jackcess.DateTimeType;
import com.healthmarketscience.jackcess.impl.DatabaseImpl;
import java.io.IOException;
import java.nio.channels.FileChannel;
import java.nio.file.AccessDeniedException;
import java.nio.file.Files;
import java.nio.file.Path;
import java.nio.file.StandardCopyOption;
import java.nio.file.attribute.PosixFileAttributeView;
import java.nio.file.attribute.PosixFileAttributes;
import java.nio.file.attribute.PosixFilePermissions;
import java.time.Duration;
import java.time.Instant;
import java.util.List;
import java.util.concurrent.locks.LockSupport;

/**
 * An Access file that is never written in place. A change is made on a copy, which then replaces
 * the file in one rename, so a reader needs no lock and an interrupted writer does no harm.
 */
final class AccessFile {
    interface Work {
        List<String> run(Database database) throws IOException, Refusal;
    }

    private static final Duration LONGEST_WAIT_FOR_A_TURN = Duration.ofSeconds(4);

    private final Path path;

    AccessFile(Path path) {
        this.path = path;
    }

    List<String> read(Work work) throws Refusal {
        if (Files.notExists(path))
            throw new Refusal(Problem.NO_FILE);
        if (!Files.isReadable(path))
            throw new Refusal(Problem.UNREADABLE);
        try (Database database = open(path, true)) {
            return work.run(database);
        } catch (IOException | RuntimeException failure) {
            throw new Refusal(Problem.DAMAGED);
        }
    }

    List<String> change(Work work) throws Refusal {
        read(database -> {
            if (((DatabaseImpl) database).getFormat().READ_ONLY)
                throw new Refusal(Problem.OLD_FORMAT);
            return List.of();
        });
        try {
            Path file = path.toRealPath(); // so that a link stays a link
            requireWritable(file);
            Path lockFile = hiddenSibling(file, ".lock");
            try (FileChannel lock = FileChannel.open(lockFile, CREATE, WRITE, NOFOLLOW_LINKS)) {
                copyAccessRights(file, lockFile);
                awaitTurn(lock);
                return changeThroughCopy(file, work);
            }
        } catch (AccessDeniedException denied) {
            throw new Refusal(Problem.READ_ONLY);
        } catch (IOException failure) {
            throw new Refusal(Problem.WRITE_FAILED);
        } catch (RuntimeException failure) {
            throw new Refusal(Problem.DAMAGED);
        }
    }

    private List<String> changeThroughCopy(Path file, Work work) throws IOException, Refusal {
        // Always the same name, so what a killed writer left behind goes with the next change.
        Path copy = hiddenSibling(file, ".new");
        try {
            Files.copy(file, copy, StandardCopyOption.REPLACE_EXISTING,
                       StandardCopyOption.COPY_ATTRIBUTES);
            copyAccessRights(file, copy);
            List<String> result;
            try (Database database = open(copy, false)) {
                result = work.run(database);
            }
            sync(copy);
            requireNotInUse(file);
            Files.move(copy, file, StandardCopyOption.ATOMIC_MOVE);
            try {
                sync(file.getParent());
            } catch (IOException unsupported) {
                // The change stands; some file systems cannot sync a folder.
            }
            return result;
        } finally {
            Files.deleteIfExists(copy);
        }
    }

    private static Database open(Path file, boolean readOnly) throws IOException {
        Database database =
            new DatabaseBuilder(file).setReadOnly(readOnly).setAutoSync(false).open();
        // Only with this type does an update write an untouched date back bit for bit.
        database.setDateTimeType(DateTimeType.DATE);
        database.setLinkResolver((linker, name) -> { throw new IOException("linked: " + name); });
        return database;
    }

    private void requireWritable(Path file) throws IOException, Refusal {
        // The permission bits count too, because to root every file is writable.
        String permissions = PosixFilePermissions.toString(Files.getPosixFilePermissions(file));
        if (!permissions.contains("w") || !Files.isWritable(file)
            || !Files.isWritable(file.getParent()))
            throw new Refusal(Problem.READ_ONLY);
        // A rename would leave the other names with the old content.
        if ((int) Files.getAttribute(file, "unix:nlink") > 1)
            throw new Refusal(Problem.HARD_LINK);
        requireNotInUse(file);
    }

    /** Access and its drivers keep an .ldb file beside a database that they have open. */
    private void requireNotInUse(Path file) throws Refusal {
        for (Path name : List.of(file, path)) {
            String stem = name.getFileName().toString().replaceFirst("\\.[^.]*$", "");
            for (String ending : List.of(".ldb", ".LDB", ".laccdb")) {
                if (Files.exists(name.resolveSibling(stem + ending)))
                    throw new Refusal(Problem.IN_USE, name.resolveSibling(stem + ending));
            }
        }
    }

    /** The lock is the operating system's, so it dies with its holder. */
    private static void awaitTurn(FileChannel lock) throws IOException, Refusal {
        Instant deadline = Instant.now().plus(LONGEST_WAIT_FOR_A_TURN);
        while (lock.tryLock() == null) {
            if (Instant.now().isAfter(deadline))
                throw new Refusal(Problem.BUSY);
            LockSupport.parkNanos(Duration.ofMillis(1).toNanos());
        }
    }

    /** Whoever shares the file must be able to go on using it after another user's change. */
    private static void copyAccessRights(Path from, Path to) throws IOException {
        PosixFileAttributes wanted = Files.readAttributes(from, PosixFileAttributes.class);
        var target = Files.getFileAttributeView(to, PosixFileAttributeView.class, NOFOLLOW_LINKS);
        try {
            target.setPermissions(wanted.permissions());
            target.setGroup(wanted.group());
            target.setOwner(wanted.owner());
        } catch (IOException notAllowed) {
            // Only root gives a file away, and some file systems have no rights to set.
        }
    }

    private static Path hiddenSibling(Path file, String ending) {
        return file.resolveSibling("." + file.getFileName() + ending);
    }

    private static void sync(Path path) throws IOException {
        try (FileChannel channel = FileChannel.open(path)) {
            channel.force(true);
        }
    }
}
