#pragma once
// A window manager of the test's own, which takes a window in the way a busy one does, one step
// at a time, so that a test decides what the window sees in between: first it wraps the window in
// a frame of 1×1 and tells the window where it now stands; only when the test says so does it
// size the frame around the window, publish the frame's extents and show both. Requests to move
// a window are kept while its frame is unfinished and applied when it is done, with the window's
// own position kept (static gravity), as Qt asks. The display must have no other window manager.

#include <QRect>
#include <cstdint>
#include <memory>
#include <optional>

namespace testhilfe {

class StufenweiserFenstermanager {
public:
    // Throws std::runtime_error when another client manages the display.
    StufenweiserFenstermanager();
    ~StufenweiserFenstermanager();
    StufenweiserFenstermanager(const StufenweiserFenstermanager&) = delete;
    StufenweiserFenstermanager& operator=(const StufenweiserFenstermanager&) = delete;

    // Handles every request that has reached the manager, and returns at once.
    void abarbeiten();
    // Whether a window waits in an unfinished frame.
    bool rahmenUnfertig() const;
    // Finishes the frame of the waiting window.
    void rahmenFertigstellen();
    // The finished frame's rectangle on the root, the window's border included.
    std::optional<QRect> rahmen() const;

    // The frame the manager draws around a window: left, top, right and bottom.
    static constexpr int links = 1, oben = 22, rechts = 1, unten = 1;

private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

}  // namespace testhilfe
