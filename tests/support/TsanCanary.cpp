// A race planted on purpose, run only in the ThreadSanitizer build: it shows that the
// suppressions for Qt's own races (tests/support/tsan-qt.supp) leave races in our code reported,
// even when Qt's event loop is on the call path. CTest expects the sanitizer's report of it.
#include <QCoreApplication>
#include <QTimer>

#include <chrono>
#include <thread>

namespace corvane::testing {

// Unguarded on purpose: two threads count here at once.
long plantedCounter = 0;

void plantedRace(int times) {
    for (int i = 0; i < times; ++i) {
        plantedCounter = plantedCounter + 1;
        std::this_thread::sleep_for(std::chrono::microseconds(50));
    }
}

}  // namespace corvane::testing

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    std::thread worker([] { corvane::testing::plantedRace(2000); });
    // The main thread's half runs from a timer, as the view models' code runs from Qt's events.
    QTimer::singleShot(1, &app, [&app] {
        corvane::testing::plantedRace(2000);
        app.quit();
    });
    const int status = QCoreApplication::exec();
    worker.join();
    return status;
}
