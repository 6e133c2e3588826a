package com.vondu.socket;

import com.quenbrok.tarnwickHD.ShellLog;
import com.quenbrok.tarnwickHD.ShellSettings;
import java.io.IOException;
import java.io.InputStream;
import java.net.InetAddress;
import java.net.InetSocketAddress;
import java.net.Socket;
import java.util.concurrent.ScheduledThreadPoolExecutor;
import java.util.concurrent.TimeUnit;

/**
 * The shell's socket as the library calls it: connect, send, heartbeat package, disconnect (static methods).
 *
 * <p>One socket thread runs every request in order and makes the connect and disconnect reports, so the close of
 * a connection the library asked to close (or replaced by a new connect) is reported with socketDisconnected
 * before the next connection is reported with socketConnected; a connection that cannot be made is reported as
 * a disconnection. Each connection has a reader thread that frames what arrives: a 16-bit little-endian total
 * length first, and each whole package is handed over with one {@link SocketCenter#ReceiveMsg} from the reader.
 * A length below 8 names no package (the package header alone is 8 bytes): the reader logs it and drops the
 * bytes it covers, at least the two length bytes, and goes on with the next length. The end of the stream, or a
 * read error, closes the connection and reports it, once. The heartbeat package the library hands over is sent
 * whenever {@link ShellSettings#heartbeatSeconds} have passed without any sending.
 *
 * <p>Only the framing default the library needs exists: setPacketLengthSizeAndByteOrder is logged and ignored.
 * The desktop host reaches loopback addresses only: a host name that does not resolve to one is refused (logged
 * and reported as a disconnection) without any traffic.
 */
public final class StaticMethod {
    private static final int CONNECT_TIMEOUT_MS = 12000;
    private static final int HEADER_BYTES = 8;
    private static final ScheduledThreadPoolExecutor SOCKET_THREAD = new ScheduledThreadPoolExecutor(1, task -> {
        Thread thread = new Thread(task, "shell-socket");
        thread.setDaemon(true);
        return thread;
    });

    /** The open connection; written only on the socket thread. */
    private static volatile Socket socket;
    private static volatile byte[] heartbeat = new byte[0];
    /** When something was last sent (System.nanoTime); socket thread. */
    private static long lastSend;

    static {
        SOCKET_THREAD.scheduleWithFixedDelay(StaticMethod::heartbeatIfDue, 1, 1, TimeUnit.SECONDS);
    }

    private StaticMethod() {}

    private static void log(String text) {
        ShellLog.log("StaticMethod", text);
    }

    public static void connect(String host, int port) {
        SOCKET_THREAD.execute(() -> {
            closeAndReport("a new connection was asked for");
            InetSocketAddress address;
            try {
                address = new InetSocketAddress(InetAddress.getByName(host), port);
            } catch (IOException | IllegalArgumentException | SecurityException e) {
                log("connect to " + host + ":" + port + " failed: " + e.getMessage());
                SocketCenter.socketDisconnected();
                return;
            }
            if (!address.getAddress().isLoopbackAddress()) {
                log("connect to " + host + ":" + port + " refused: the desktop host reaches loopback addresses only");
                SocketCenter.socketDisconnected();
                return;
            }
            Socket next = new Socket();
            try {
                next.setTcpNoDelay(true);
                next.connect(address, CONNECT_TIMEOUT_MS);
            } catch (IOException | IllegalArgumentException | SecurityException e) {
                log("connect to " + host + ":" + port + " failed: " + e.getMessage());
                closeQuietly(next);
                SocketCenter.socketDisconnected();
                return;
            }
            socket = next;
            lastSend = System.nanoTime();
            log("connected to " + host + ":" + port);
            SocketCenter.socketConnected();
            Thread reader = new Thread(() -> read(next), "shell-socket-reader");
            reader.setDaemon(true);
            reader.start();
        });
    }

    public static void sendByteMsg(byte[] bytes) {
        if (bytes == null) return;
        final byte[] copy = bytes.clone();
        SOCKET_THREAD.execute(() -> send(copy));
    }

    public static void setHeartbeatPackage(byte[] bytes) {
        heartbeat = bytes == null ? new byte[0] : bytes.clone();
    }

    public static void DisconnectSocket() {
        SOCKET_THREAD.execute(() -> closeAndReport("the library asked to close it"));
    }

    public static void resetSocketCenter() {
        log("resetSocketCenter()");
    }

    public static void setPacketLengthSizeAndByteOrder(int lengthSize, int byteOrder) {
        log("setPacketLengthSizeAndByteOrder(" + lengthSize + ", " + byteOrder + "): ignored; the framing stays a"
                + " 16-bit little-endian total length");
    }

    public static String getReceiveMsg() {
        return "";
    }

    /** The heartbeat package the library handed over last. */
    static byte[] heartbeatPackage() {
        return heartbeat.clone();
    }

    // Socket thread.
    private static void send(byte[] bytes) {
        Socket s = socket;
        if (s == null) return;
        try {
            s.getOutputStream().write(bytes);
            s.getOutputStream().flush();
            lastSend = System.nanoTime();
        } catch (IOException e) {
            closeAndReport("sending failed: " + e.getMessage());
        }
    }

    // Socket thread.
    private static void heartbeatIfDue() {
        byte[] beat = heartbeat;
        if (socket == null || beat.length == 0) return;
        if ((System.nanoTime() - lastSend) / 1e9 >= ShellSettings.heartbeatSeconds) send(beat);
    }

    // Socket thread: closes the open connection, if any, and reports it once.
    private static void closeAndReport(String why) {
        Socket s = socket;
        if (s == null) return;
        socket = null;
        closeQuietly(s);
        log("connection closed: " + why);
        SocketCenter.socketDisconnected();
    }

    // Reader thread of one connection: frames packages until the stream ends.
    private static void read(Socket s) {
        String end = "the server closed the connection";
        try {
            InputStream in = s.getInputStream();
            byte[] lengthBytes = new byte[2];
            while (true) {
                if (!readFully(in, lengthBytes, 0, 2)) break;
                int length = (lengthBytes[0] & 0xFF) | (lengthBytes[1] & 0xFF) << 8;
                if (length < HEADER_BYTES) {
                    int skip = Math.max(2, length) - 2;
                    log("received a length of " + length + ", which names no package; dropped "
                            + (skip + 2) + " bytes");
                    if (skip > 0 && !readFully(in, new byte[skip], 0, skip)) break;
                    continue;
                }
                byte[] pkg = new byte[length];
                pkg[0] = lengthBytes[0];
                pkg[1] = lengthBytes[1];
                if (!readFully(in, pkg, 2, length - 2)) {
                    end = "the stream ended inside a package";
                    break;
                }
                if (socket != s) return; // closed or replaced meanwhile: its bytes are no longer wanted
                SocketCenter.ReceiveMsg(pkg, length);
            }
        } catch (IOException e) {
            end = "reading failed: " + e.getMessage();
        }
        final String why = end;
        SOCKET_THREAD.execute(() -> {
            if (socket == s) closeAndReport(why);
        });
    }

    private static boolean readFully(InputStream in, byte[] into, int offset, int count) throws IOException {
        int done = 0;
        while (done < count) {
            int n = in.read(into, offset + done, count - done);
            if (n < 0) return false;
            done += n;
        }
        return true;
    }

    private static void closeQuietly(Socket s) {
        try {
            s.close();
        } catch (IOException e) {
            // closing anyway
        }
    }
}
