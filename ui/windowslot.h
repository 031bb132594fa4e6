#pragma once

#include <QLockFile>

#include <memory>

namespace kestrova {

// The place of this window among the Kestrova windows open on the same
// desktop, so that a second one does not open exactly over the first: the
// first window takes slot 0, each further one the lowest slot free. A slot
// is a lock file in the user's runtime folder, named after the desktop's
// display; it is let go with the window, or with its process if that ends
// otherwise. Nothing of it outlives the windows. Where the platform has no
// desktop shared between processes (offscreen), every window has slot 0.
class WindowSlot {
public:
    WindowSlot();

    int index() const { return m_index; }

private:
    std::unique_ptr<QLockFile> m_lock;
    int m_index = 0;
};

}  // namespace kestrova
