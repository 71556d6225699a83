#pragma once
// Waiting for the work a test started in the background: every task on the global thread pool
// ends, then the results they queued for the main thread arrive. A check that something did not
// happen is only worth its name after this; a pause of some milliseconds passes when it is too short.
//
// Holding the background back: while a `HintergrundAngehalten` holds every thread of the global
// pool, work started meanwhile waits in the queue, as it does on a busy machine, until the test
// lets it go. Only for tests that paint nothing large in the meantime: Qt paints large areas on the
// same pool and would wait for it too.

#include <QCoreApplication>
#include <QSemaphore>
#include <QThreadPool>
#include <memory>

namespace testhilfe {

inline void hintergrundAbwarten() {
    QThreadPool::globalInstance()->waitForDone();
    QCoreApplication::processEvents();
}

class HintergrundAngehalten {
public:
    HintergrundAngehalten() : gehalten_(QThreadPool::globalInstance()->maxThreadCount()) {
        // Each task takes a thread at once, so what is started after them finds none free. They
        // share the semaphore, which thus outlives the last of them.
        for (int i = 0; i < gehalten_; ++i)
            QThreadPool::globalInstance()->start([frei = frei_] { frei->acquire(); });
    }
    ~HintergrundAngehalten() { freigeben(); }
    HintergrundAngehalten(const HintergrundAngehalten&) = delete;
    HintergrundAngehalten& operator=(const HintergrundAngehalten&) = delete;

    void freigeben() {
        frei_->release(gehalten_);
        gehalten_ = 0;
    }

private:
    std::shared_ptr<QSemaphore> frei_ = std::make_shared<QSemaphore>();
    int gehalten_;
};

}  // namespace testhilfe
