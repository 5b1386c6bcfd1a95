// Defaults of the address sanitizer for the test program (ASAN_OPTIONS still overrides them).
//
// The leak checker's reading of dynamic thread-local storage misjudges the C library's layout when a
// block of it happens to sit at a certain page offset (google/sanitizers#1322), and then crashes in its
// tracer after the tests have passed. The window tests load the OpenGL driver, whose thread-local
// blocks land there or not as the heap falls. Leaks are still found on the heap, stacks and static
// thread-local storage; only the driver's dynamic thread-local blocks are not scanned.
extern "C" const char* __asan_default_options() { return "intercept_tls_get_addr=0"; }
