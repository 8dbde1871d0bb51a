// Fontconfig stores the parts of its patterns as encoded offsets rather than pointers, so the
// leak checker cannot see that Pango's font caches still reach them and reports them at exit.
// They are freed with the process. The character tests draw letters, so this program carries
// the hook; weak, so another test file of this program may carry the same one.
extern "C" __attribute__((weak)) const char* __lsan_default_suppressions() {
    return "leak:libfontconfig.so\n";
}
