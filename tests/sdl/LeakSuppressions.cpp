// Fontconfig stores the parts of its patterns as encoded offsets rather than pointers, so the
// leak checker cannot see that Pango's font caches still reach them and reports them at exit.
// They are freed with the process; this program draws text, so it carries the hook too.
extern "C" const char* __lsan_default_suppressions() {
    return "leak:libfontconfig.so\n";
}
