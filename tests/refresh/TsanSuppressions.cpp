// The test server is cpp-httplib from a shared library built without ThreadSanitizer. Its
// internal synchronisation is invisible to the sanitizer, which then reports races on memory the
// library alone touches. Only the test server uses the library; the code under test is fully
// instrumented, so checking stays on for everything else.

#if defined(__has_feature)
#if __has_feature(thread_sanitizer)
#define CORVANE_UNDER_TSAN 1
#endif
#endif
#if defined(__SANITIZE_THREAD__)
#define CORVANE_UNDER_TSAN 1
#endif

#ifdef CORVANE_UNDER_TSAN
extern "C" const char* __tsan_default_suppressions() {
    return "called_from_lib:libcpp-httplib.so\n";
}
#endif
