// Linked into sanitized programs only.

// The GL driver keeps memory in its globals, which would look leaked once the driver was unloaded.
extern "C" int dlclose(void*) {
    return 0;
}

// GCC 12's leak checker misjudges the thread-local blocks of loaded libraries, and may then crash.
extern "C" const char* __asan_default_options() {
    return "intercept_tls_get_addr=0";
}

// D-Bus loses a block when SDL looks for a session bus and there is none.
extern "C" const char* __lsan_default_suppressions() {
    return "leak:libdbus-1.so\n";
}

extern "C" const char* __lsan_default_options() {
    return "print_suppressions=0";
}
