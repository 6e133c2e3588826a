package com.vondu.socket;

import java.io.IOException;
import java.net.InetSocketAddress;
import java.net.Socket;
import java.util.concurrent.ExecutorService;
import java.util.concurrent.Executors;

/**
 * The shell's socket as the library calls it: connect, send, heartbeat package, disconnect (static methods).
 *
 * <p>This stand-in opens the TCP connection and writes what it is given. Every request runs in order on one
 * socket thread, which also makes the callbacks, so the close of a connection the library asked to close (or
 * replaced by a new connect) is reported with socketDisconnected before the next connection is reported with
 * socketConnected; a connection that cannot be made is reported as a disconnection. Reading packages and
 * repeating the heartbeat belong to the full shell.
 */
public final class StaticMethod {
    private static final int CONNECT_TIMEOUT_MS = 12000;
    private static final ExecutorService SOCKET_THREAD = Executors.newSingleThreadExecutor(task -> {
        Thread thread = new Thread(task, "shell-socket");
        thread.setDaemon(true);
        return thread;
    });

    /** The open connection; touched only on the socket thread. */
    private static Socket socket;
    private static volatile byte[] heartbeat = new byte[0];

    private StaticMethod() {}

    public static void connect(String host, int port) {
        SOCKET_THREAD.execute(() -> {
            closeAndReport();
            Socket next = new Socket();
            try {
                next.connect(new InetSocketAddress(host, port), CONNECT_TIMEOUT_MS);
                socket = next;
                SocketCenter.socketConnected();
            } catch (IOException | IllegalArgumentException e) {
                closeQuietly(next);
                SocketCenter.socketDisconnected();
            }
        });
    }

    public static void sendByteMsg(byte[] bytes) {
        final byte[] copy = bytes.clone();
        SOCKET_THREAD.execute(() -> {
            if (socket == null) return;
            try {
                socket.getOutputStream().write(copy);
            } catch (IOException e) {
                closeAndReport();
            }
        });
    }

    public static void setHeartbeatPackage(byte[] bytes) {
        heartbeat = bytes.clone();
    }

    public static void DisconnectSocket() {
        SOCKET_THREAD.execute(StaticMethod::closeAndReport);
    }

    public static void resetSocketCenter() {}

    public static void setPacketLengthSizeAndByteOrder(int lengthSize, int byteOrder) {}

    public static String getReceiveMsg() {
        return "";
    }

    /** The heartbeat package the library handed over last. */
    static byte[] heartbeatPackage() {
        return heartbeat.clone();
    }

    private static void closeAndReport() {
        if (socket == null) return;
        closeQuietly(socket);
        socket = null;
        SocketCenter.socketDisconnected();
    }

    private static void closeQuietly(Socket s) {
        try {
            s.close();
        } catch (IOException e) {
            // closing anyway
        }
    }
}
