package android.content;

/** Stands in for the Android context type that the shell's getAppVersionName takes. */
public class Context {}
