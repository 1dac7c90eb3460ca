// The sanitizers' options for every program of the sanitizer build, however it
// is started (ctest, the scripts, by hand): an error stops the program with a
// stack trace; leaks are found, but for what tests/lsan.supp lists. Options in
// the environment are read after these and win.
extern "C" {

const char* __ubsan_default_options() { return "halt_on_error=1:print_stacktrace=1"; }

const char* __lsan_default_options() {
    return "suppressions=" TESTS_LSAN_SUPPRESSIONS ":print_suppressions=0";
}

}  // extern "C"
