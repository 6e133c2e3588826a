package com.quenbrok.tarnwickHD;

import java.io.ByteArrayInputStream;
import java.io.FileOutputStream;
import java.io.IOException;
import java.nio.ByteBuffer;
import java.nio.channels.FileChannel;
import java.nio.channels.FileLock;
import java.nio.channels.OverlappingFileLockException;
import java.nio.channels.SeekableByteChannel;
import java.nio.file.DirectoryStream;
import java.nio.file.FileAlreadyExistsException;
import java.nio.file.Files;
import java.nio.file.LinkOption;
import java.nio.file.NoSuchFileException;
import java.nio.file.Path;
import java.nio.file.Paths;
import java.nio.file.StandardCopyOption;
import java.nio.file.StandardOpenOption;
import java.nio.file.attribute.BasicFileAttributes;
import java.nio.file.attribute.FileAttribute;
import java.nio.file.attribute.PosixFileAttributeView;
import java.nio.file.attribute.PosixFilePermission;
import java.nio.file.attribute.PosixFilePermissions;
import java.security.GeneralSecurityException;
import java.security.Key;
import java.security.KeyStore;
import java.security.SecureRandom;
import java.util.Arrays;
import java.util.Set;
import java.util.regex.Matcher;
import java.util.regex.Pattern;
import javax.crypto.spec.SecretKeySpec;

/**
 * The key that seals the passwords the game remembers, kept in the platform's key store for this application so
 * that no file of the game's own holds it. On a phone the shell keeps it under the Android key store provider
 * (wrapped by a key of that store that never leaves it); the desktop shell keeps a PKCS12 key store of its own,
 * the file {@link ShellSettings#keyStoreFile}, outside the game's writable directory and readable by its owner
 * only, under the store password {@link ShellSettings#keyStorePassword}.
 *
 * <p>{@link #passwordKey} answers the key's 32 bytes. When the store holds no key yet it keeps the one offered (an
 * earlier version's key handed over by the library) or else a new random one; a key once kept is never replaced,
 * so the answer is always the store's own key and the library sees whether the store took the one it offered.
 *
 * <p>What stands at the store's path is looked at without following a link before it is opened or its mode
 * touched. A store file that cannot be read or written now answers null and is left as it is; so does a directory
 * in its place, which may hold its owner's files and is neither moved nor changed. A store file that is read whole
 * but is no key store of ours (cut, garbled, or failing its integrity check: the shell has one store password,
 * so that is damage too), and anything else that is no regular file (a link, whose target is left alone; a FIFO;
 * a device), is kept aside as {@code keystore.p12.unreadable}, or {@code keystore.p12.unreadable.<n>} with the
 * first number free when that name is taken (a copy kept aside is never replaced), and a new store is made in
 * its place: the passwords sealed under its key count as not saved, and remembering works again. The key's bytes
 * are never logged.
 *
 * <p>Called on the rendering thread; several processes may share one store: each call holds the lock of a file
 * beside it, waiting at most {@link ShellSettings#keyStoreLockSeconds} for it (a process stopped while it holds
 * the lock must not stall another's rendering thread), and answers null when it does not get it in time. A new
 * store is written to {@code keystore.p12.<pid>.<n>.new} and moved into place; such files that a process which
 * no longer exists left (it ended in the middle of a write) are removed at the next write.
 */
public final class PasswordKeyStore {
    static final int KEY_BYTES = 32;
    // A store of one key takes some hundred bytes; a file far larger is no store of ours.
    private static final long MAX_STORE_BYTES = 64 * 1024;
    // The names a damaged store may be kept aside under: ".unreadable", then ".unreadable.1" and on.
    private static final int MAX_KEPT_ASIDE = 1000;
    private static final String ALIAS = "saved-passwords";
    private static final FileAttribute<Set<PosixFilePermission>> OWNER_FILE =
            PosixFilePermissions.asFileAttribute(PosixFilePermissions.fromString("rw-------"));
    private static final FileAttribute<Set<PosixFilePermission>> OWNER_DIRECTORY =
            PosixFilePermissions.asFileAttribute(PosixFilePermissions.fromString("rwx------"));

    private PasswordKeyStore() {}

    private static void log(String text) {
        ShellLog.log("PasswordKeyStore", text);
    }

    /** The key of the saved passwords (a new array each call), or null when the store cannot be used. */
    public static synchronized byte[] passwordKey(byte[] offered) {
        String call = "passwordKey(" + (offered == null ? "" : "a key of " + offered.length + " bytes") + ")";
        Path file = Paths.get(ShellSettings.keyStoreFile).toAbsolutePath();
        char[] password = ShellSettings.keyStorePassword.toCharArray();
        try {
            Files.createDirectories(file.getParent(), OWNER_DIRECTORY);
            Path lockFile = file.resolveSibling(file.getFileName() + ".lock");
            try (FileChannel lockChannel = FileChannel.open(lockFile, Set.of(StandardOpenOption.CREATE,
                         StandardOpenOption.WRITE), OWNER_FILE);
                 FileLock lock = lockWithin(lockChannel, ShellSettings.keyStoreLockSeconds)) {
                if (lock == null) {
                    log(call + ": the key store " + file + " is held by another user of it for longer than "
                            + ShellSettings.keyStoreLockSeconds + " s; no key for now");
                    return null;
                }
                KeyStore store = KeyStore.getInstance("PKCS12");
                BasicFileAttributes entry = entryAt(file);
                if (entry == null) {
                    store.load(null, null);
                } else if (entry.isDirectory()) {
                    log(call + ": the key store " + file + " cannot be used (a directory stands in its place)");
                    return null;
                } else if (!entry.isRegularFile()) {
                    keepAside(store, file, entry.isSymbolicLink() ? "a link" : "not a regular file", call);
                } else {
                    ownerOnly(file);
                    byte[] kept = readKept(store, file, password, call);
                    if (kept != null) {
                        log(call + ": the key of " + file + (offered == null ? "" : "; the store keeps its own"));
                        return kept;
                    }
                }
                boolean takeOffered = offered != null && offered.length == KEY_BYTES;
                byte[] key = takeOffered ? offered.clone() : new byte[KEY_BYTES];
                if (!takeOffered) new SecureRandom().nextBytes(key);
                store.setEntry(ALIAS, new KeyStore.SecretKeyEntry(new SecretKeySpec(key, "AES")),
                        new KeyStore.PasswordProtection(password));
                write(store, file, password);
                log(call + ": " + (takeOffered ? "the key handed over" : "a new key") + " is kept in " + file);
                return key;
            }
        } catch (IOException | GeneralSecurityException | RuntimeException e) {
            log(call + ": the key store " + file + " cannot be used (" + e.getClass().getSimpleName() + ")");
            return null;
        } finally {
            Arrays.fill(password, '\0');
        }
    }

    // The lock of the channel's file, or null when another holds it for longer than `seconds`.
    private static FileLock lockWithin(FileChannel channel, double seconds) throws IOException {
        long deadline = System.nanoTime() + (long) (Math.max(0, seconds) * 1e9);
        for (;;) {
            try {
                FileLock lock = channel.tryLock();
                if (lock != null) return lock;
            } catch (OverlappingFileLockException e) {
                // held by another loader's copy of this class in this process
            }
            if (System.nanoTime() - deadline >= 0) return null;
            try {
                Thread.sleep(20);
            } catch (InterruptedException e) {
                Thread.currentThread().interrupt();
                return null;
            }
        }
    }

    // What stands at the path, looked at without following a link; null when nothing does.
    private static BasicFileAttributes entryAt(Path file) throws IOException {
        try {
            return Files.readAttributes(file, BasicFileAttributes.class, LinkOption.NOFOLLOW_LINKS);
        } catch (NoSuchFileException e) {
            return null;
        }
    }

    // Loads the existing store file (a regular file) into `store` and answers its key, or null when it holds none.
    // A file that is read whole but holds no key store of ours is kept aside, `store` is left empty (a new key is
    // made), and null is answered. A file that cannot be read now is an error and stays. It is opened without
    // following a link, so that one put in its place since it was looked at is not read through.
    private static byte[] readKept(KeyStore store, Path file, char[] password, String call)
            throws IOException, GeneralSecurityException {
        byte[] bytes;
        try (SeekableByteChannel channel = Files.newByteChannel(file, StandardOpenOption.READ,
                     LinkOption.NOFOLLOW_LINKS)) {
            bytes = readBounded(channel);
        }
        if (bytes == null) return keepAside(store, file, "larger than a key store", call);
        String damage;
        try {
            store.load(new ByteArrayInputStream(bytes), password);
            return keptKey(store, password);
        } catch (IOException | GeneralSecurityException | RuntimeException e) {
            // Read from memory: every failure is of the bytes (under the one store password, a failed integrity
            // check too).
            damage = e.getClass().getSimpleName();
        } finally {
            Arrays.fill(bytes, (byte) 0);
        }
        return keepAside(store, file, damage, call);
    }

    // The channel's bytes to its end, or null when they are more than a store takes.
    private static byte[] readBounded(SeekableByteChannel channel) throws IOException {
        ByteBuffer buffer = ByteBuffer.allocate((int) MAX_STORE_BYTES + 1);
        while (buffer.hasRemaining() && channel.read(buffer) >= 0) {
            // until the end, or one byte past the bound
        }
        try {
            return buffer.hasRemaining() ? Arrays.copyOf(buffer.array(), buffer.position()) : null;
        } finally {
            Arrays.fill(buffer.array(), (byte) 0);
        }
    }

    // Moves what stands at the path aside (a link as the link itself) under the first free name, never replacing
    // one kept before, and leaves `store` empty; null.
    private static byte[] keepAside(KeyStore store, Path file, String damage, String call)
            throws IOException, GeneralSecurityException {
        for (int n = 0; n < MAX_KEPT_ASIDE; n++) {
            Path aside = file.resolveSibling(file.getFileName() + ".unreadable" + (n == 0 ? "" : "." + n));
            if (Files.exists(aside, LinkOption.NOFOLLOW_LINKS)) continue;
            try {
                Files.move(file, aside);
            } catch (FileAlreadyExistsException e) {
                continue;
            }
            log(call + ": the key store " + file + " cannot be read (" + damage + "); it is kept as " + aside
                    + " and a new key is made: the passwords sealed under its key count as not saved");
            store.load(null, null);
            return null;
        }
        throw new IOException("no free name to keep the damaged store aside");
    }

    // The store's key, or null when it holds none; a key of another kind or size is an error.
    private static byte[] keptKey(KeyStore store, char[] password) throws GeneralSecurityException {
        if (!store.containsAlias(ALIAS)) return null;
        Key key = store.getKey(ALIAS, password);
        byte[] bytes = key == null ? null : key.getEncoded();
        if (bytes == null || bytes.length != KEY_BYTES) throw new GeneralSecurityException("not a key of ours");
        return bytes;
    }

    // A temporary of the store file: "<name>.<pid>.<n>.new" (written by process pid), or "<name>.<n>.new" as an
    // earlier version named it.
    private static Pattern temporaries(Path file) {
        return Pattern.compile(
                Pattern.quote(file.getFileName().toString()) + "\\.(?:([0-9]{1,19})\\.)?[0-9]{1,19}\\.new");
    }

    // Writes the whole store beside the file and moves it into place, so that a failed write leaves the old one.
    // Called with the lock held: the temporaries of the earlier form, and those of a process that no longer
    // exists, are what writers that ended in the middle of a write left, and go first.
    private static void write(KeyStore store, Path file, char[] password) throws IOException, GeneralSecurityException {
        removeLeftTemporaries(file);
        long pid = ProcessHandle.current().pid();
        SecureRandom random = new SecureRandom();
        Path temporary;
        for (;;) {
            temporary = file.resolveSibling(file.getFileName() + "." + pid + "."
                    + Long.toUnsignedString(random.nextLong() >>> 1) + ".new");
            try {
                Files.createFile(temporary, OWNER_FILE);
                break;
            } catch (FileAlreadyExistsException e) {
                // drawn twice: draw again
            }
        }
        try {
            try (FileOutputStream out = new FileOutputStream(temporary.toFile())) {
                store.store(out, password);
                out.getFD().sync();
            }
            Files.move(temporary, file, StandardCopyOption.ATOMIC_MOVE, StandardCopyOption.REPLACE_EXISTING);
        } finally {
            Files.deleteIfExists(temporary);
        }
    }

    private static void removeLeftTemporaries(Path file) throws IOException {
        Pattern pattern = temporaries(file);
        long self = ProcessHandle.current().pid();
        try (DirectoryStream<Path> entries = Files.newDirectoryStream(file.getParent())) {
            for (Path entry : entries) {
                Matcher name = pattern.matcher(entry.getFileName().toString());
                if (!name.matches()) continue;
                if (name.group(1) != null) {
                    long writer;
                    try {
                        writer = Long.parseLong(name.group(1));
                    } catch (NumberFormatException e) {
                        continue;
                    }
                    if (writer <= 0 || writer == self || ProcessHandle.of(writer).isPresent()) continue;
                }
                if (Files.deleteIfExists(entry)) log("removed " + entry + ", left by a write that was not finished");
            }
        }
    }

    // Called for a regular file only; a link put in its place since is not followed.
    private static void ownerOnly(Path file) throws IOException {
        Set<PosixFilePermission> owner = PosixFilePermissions.fromString("rw-------");
        PosixFileAttributeView view =
                Files.getFileAttributeView(file, PosixFileAttributeView.class, LinkOption.NOFOLLOW_LINKS);
        if (!view.readAttributes().permissions().equals(owner)) view.setPermissions(owner);
    }
}
