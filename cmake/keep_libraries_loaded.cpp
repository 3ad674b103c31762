// Linked into sanitized programs only. The GL driver keeps memory in its globals, which would look
// leaked once the driver was unloaded.
extern "C" int dlclose(void*) {
    return 0;
}
