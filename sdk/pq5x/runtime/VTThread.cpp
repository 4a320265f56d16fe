/*
 * Runs one worker thread per object; the new thread signals its start event before entering Run.
 */
#include "runtime/VTThread.h"

#include <system_error>

namespace vtpq5x {

VTThread::~VTThread() {
    // Owners join before destroying; never leave a running thread behind.
    if (m_thread.joinable()) m_thread.join();
}

bool VTThread::StartThread(uint32_t waitMs) {
    // A finished thread stays joinable until it is joined, so a restart needs Join first.
    if (m_thread.joinable()) return false;
    try {
        m_thread = std::thread([this] {
            m_startEvent.Set();
            Run();
        });
    } catch (const std::system_error&) {
        return false;
    }
    m_startEvent.Wait(waitMs);
    return true;
}

void VTThread::Join() {
    if (m_thread.joinable() && m_thread.get_id() != std::this_thread::get_id()) m_thread.join();
}

}  // namespace vtpq5x
