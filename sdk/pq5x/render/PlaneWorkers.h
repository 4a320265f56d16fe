// Helper threads of a draw context for its plane readers. Reading the
// planes of a face waits on memory, which one core cannot keep busy, so a
// large plane is cut into parts that the helpers and the caller read at
// once. The helpers are made with the object and sleep between jobs.
#pragma once

#include <sys/types.h>

#include <functional>
#include <memory>

namespace vtpq5x {

class PlaneWorkers {
public:
    explicit PlaneWorkers(int helpers);
    // Stops and joins the helpers.
    ~PlaneWorkers();
    PlaneWorkers(const PlaneWorkers&) = delete;
    PlaneWorkers& operator=(const PlaneWorkers&) = delete;

    // The parts worth cutting a job into: the helpers and the caller.
    int Parts() const;
    // Runs part(i) for each i from 0 to n - 1, the caller taking parts as
    // well, and returns when all have ended. The first exception a part
    // throws is thrown again here once every part has ended. One job runs
    // at a time. A process forked from the one that made the helpers has
    // none of them: there the caller runs every part.
    void Run(int n, const std::function<void(int)>& part);

private:
    struct State;
    bool Forked() const;

    const pid_t m_owner;
    // Apart from the object: a forked child leaves it as it is, since its
    // locks and the helpers waiting on them stayed in the parent.
    std::unique_ptr<State> m_state;
};

}  // namespace vtpq5x
