// LeakSanitizer reads its options from this hook in sanitizer builds: the suppressions of leaks inside
// system libraries that the window tests load (tests/lsan.supp). Other builds never call it.
extern "C" const char* __lsan_default_options() { return "suppressions=" FLOTILLA_FIXTURES_DIR "/../lsan.supp"; }
