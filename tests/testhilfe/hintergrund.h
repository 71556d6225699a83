#pragma once
// Waiting for the work a test started in the background: every task on the global thread pool
// ends, then the results they queued for the main thread arrive. A check that something did not
// happen is only worth its name after this; a pause of some milliseconds passes when it is too short.

#include <QCoreApplication>
#include <QThreadPool>

namespace testhilfe {

inline void hintergrundAbwarten() {
    QThreadPool::globalInstance()->waitForDone();
    QCoreApplication::processEvents();
}

}  // namespace testhilfe
