package com.quenbrok.tarnwickHD;

import java.io.FileOutputStream;
import java.io.IOException;
import java.io.InputStream;
import java.nio.channels.FileChannel;
import java.nio.channels.FileLock;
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
import java.util.Arrays;
import java.util.Set;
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
 * store that cannot be read or written answers null and is left as it is. The key's bytes are never logged.
 * Called on the rendering thread; several processes may share one store (a lock file beside it).
 */
public final class PasswordKeyStore {
    static final int KEY_BYTES = 32;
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
                 FileLock lock = lockChannel.lock()) {
                KeyStore store = KeyStore.getInstance("PKCS12");
                boolean exists = Files.exists(file);
                if (exists) {
                    ownerOnly(file);
                    try (InputStream in = Files.newInputStream(file)) {
                        store.load(in, password);
                    }
                    byte[] kept = keptKey(store, password);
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

    // The store's key, or null when it holds none; a key of another kind or size is an error.
    private static byte[] keptKey(KeyStore store, char[] password) throws GeneralSecurityException {
        if (!store.containsAlias(ALIAS)) return null;
        Key key = store.getKey(ALIAS, password);
        byte[] bytes = key == null ? null : key.getEncoded();
        if (bytes == null || bytes.length != KEY_BYTES) throw new GeneralSecurityException("not a key of ours");
        return bytes;
    }

    // Writes the whole store beside the file and moves it into place, so that a failed write leaves the old one.
    private static void write(KeyStore store, Path file, char[] password) throws IOException, GeneralSecurityException {
        Path temporary = Files.createTempFile(file.getParent(), file.getFileName() + ".", ".new", OWNER_FILE);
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

    private static void ownerOnly(Path file) throws IOException {
        Set<PosixFilePermission> owner = PosixFilePermissions.fromString("rw-------");
        if (!Files.getPosixFilePermissions(file).equals(owner)) Files.setPosixFilePermissions(file, owner);
    }
}
