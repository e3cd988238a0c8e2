// The sanitizer suppressions of every test program (linked into each by corvane_add_test).
//
// ThreadSanitizer: two libraries the tests use are built without it, so their internal
// synchronisation is invisible to it and it reports races on memory only they touch. The code
// under test is fully instrumented, so checking stays on for everything else.
// - cpp-httplib runs the test HTTP server of the refresh and update tests;
// - fontconfig loads fonts on a thread of its own when the PDF tests draw text through Pango.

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
    return "called_from_lib:libcpp-httplib.so\n"
           "called_from_lib:libfontconfig.so\n";
}
#endif
