package com.quenbrok.tarnwickHD;

import java.io.ByteArrayInputStream;
import java.io.FileOutputStream;
import java.io.IOException;
import java.nio.channels.FileChannel;
import java.nio.channels.FileLock;
import java.nio.channels.OverlappingFileLockException;
import java.nio.file.DirectoryStream;
import java.nio.file.FileAlreadyExistsException;
import java.nio.file.Files;
import java.nio.file.Path;
import java.nio.file.Paths;
import java.nio.file.StandardCopyOption;
import java.nio.file.StandardOpenOption;
import java.nio.file.attribute.FileAttribute;
import java.nio.file.attribute.PosixFilePermission;
import java.nio.file.attribute.PosixFilePermissions;
import java.security.GeneralSecurityException;
import java.security.Key;
import java.security.KeyStore;
import java.security.SecureRandom;
import java.security.UnrecoverableKeyException;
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
 * so the answer is always the store's own key and the library sees whether the store took the one it offered. A
 * store file that cannot be read or written now, or that fails its integrity check under the store password (a
 * store under another password), answers null and is left as it is. A store file that is read whole but is no
 * key store of ours (cut, garbled) is kept aside as {@code keystore.p12.unreadable} and a new store is made in its
 * place: the passwords sealed under its key count as not saved, and remembering works again. The key's bytes are
 * never logged.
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
                boolean exists = Files.exists(file);
                if (exists) {
                    ownerOnly(file);
                    byte[] kept = readKept(store, file, password, call);
                    if (kept != null) {
                        log(call + ": the key of " + file + (offered == null ? "" : "; the store keeps its own"));
                        return kept;
                    }
                } else {
                    store.load(null, null);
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

    // Loads the existing store file into `store` and answers its key, or null when it holds none. A file that is
    // read whole but holds no key store of ours is kept aside, `store` is left empty (a new key is made), and
    // null is answered. A file that cannot be read now, or that fails its integrity check under the password,
    // is an error and stays.
    private static byte[] readKept(KeyStore store, Path file, char[] password, String call)
            throws IOException, GeneralSecurityException {
        if (Files.size(file) > MAX_STORE_BYTES) return keepAside(store, file, "larger than a key store", call);
        byte[] bytes = Files.readAllBytes(file);
        String damage;
        try {
            store.load(new ByteArrayInputStream(bytes), password);
            return keptKey(store, password);
        } catch (IOException e) {
            if (e.getCause() instanceof UnrecoverableKeyException) throw e; // another password
            damage = e.getClass().getSimpleName();
        } catch (GeneralSecurityException | RuntimeException e) {
            damage = e.getClass().getSimpleName();
        } finally {
            Arrays.fill(bytes, (byte) 0);
        }
        return keepAside(store, file, damage, call);
    }

    // Moves a damaged store file aside and leaves `store` empty; null.
    private static byte[] keepAside(KeyStore store, Path file, String damage, String call)
            throws IOException, GeneralSecurityException {
        Path aside = file.resolveSibling(file.getFileName() + ".unreadable");
        Files.move(file, aside, StandardCopyOption.REPLACE_EXISTING, StandardCopyOption.ATOMIC_MOVE);
        log(call + ": the key store " + file + " cannot be read (" + damage + "); it is kept as " + aside
                + " and a new key is made: the passwords sealed under its key count as not saved");
        store.load(null, null);
        return null;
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

    private static void ownerOnly(Path file) throws IOException {
        Set<PosixFilePermission> owner = PosixFilePermissions.fromString("rw-------");
        if (!Files.getPosixFilePermissions(file).equals(owner)) Files.setPosixFilePermissions(file, owner);
    }
}
