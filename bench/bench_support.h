#pragma once
// What the benchmarks of windows share: running the event loop until the program
// has nothing left to do, so that a figure covers all the work a user waits for (a
// long list lays itself out in batches after its first paint), and the targets the
// figures are held against.

#include <QAbstractEventDispatcher>
#include <QCoreApplication>
#include <QEventLoop>

namespace px::bench {

// Runs the event loop until it is idle: every posted event delivered (paints among
// them) and no timer due, the zero-time timers of a list's layout batches included.
inline void runToIdle() {
  QAbstractEventDispatcher* dispatcher = QAbstractEventDispatcher::instance();
  for (int quiet = 0; quiet < 2;) {
    QCoreApplication::sendPostedEvents();
    quiet = dispatcher->processEvents(QEventLoop::AllEvents) ? 0 : quiet + 1;
  }
}

}  // namespace px::bench
