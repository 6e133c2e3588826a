package testsupport;

import com.vondu.socket.SocketCenter;

/**
 * Makes the shell's socket callbacks as the shell does: from a Java thread of their own ("shell-socket"), not
 * from the thread that runs the frames. Each call returns when the callback has returned.
 */
public final class ShellThread {
    private ShellThread() {}

    public static void socketConnected() throws InterruptedException {
        run(SocketCenter::socketConnected);
    }

    public static void socketDisconnected() throws InterruptedException {
        run(SocketCenter::socketDisconnected);
    }

    public static void receiveMsg(byte[] data, int size) throws InterruptedException {
        run(() -> SocketCenter.ReceiveMsg(data, size));
    }

    private static void run(Runnable callback) throws InterruptedException {
        Thread thread = new Thread(callback, "shell-socket");
        thread.start();
        thread.join();
    }
}
