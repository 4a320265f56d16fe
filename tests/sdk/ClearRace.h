// A host thread that keeps drawing while another releases the library and
// initialises it again, as a host shutting down or restarting beside a worker
// does. Each release waits until a drawing pass has begun since the last
// initialisation, so every release lands on a pass that runs; nothing waits
// on time.
#pragma once

#include <atomic>
#include <condition_variable>
#include <functional>
#include <mutex>
#include <set>
#include <thread>

namespace clearrace {

struct Result {
    int passes = 0;
    std::set<long long> codes;  // every result a drawing call gave
};

// `pass` runs the drawing calls once and adds their results to the set;
// `clear` and `init` run on the calling thread `rounds` times each.
inline Result Run(int rounds, const std::function<void(std::set<long long>&)>& pass,
                  const std::function<void()>& clear, const std::function<void()>& init) {
    std::mutex lock;
    std::condition_variable began;
    long long started = 0;
    std::atomic<bool> stop{false};
    Result result;
    std::thread drawer([&] {
        while (!stop.load()) {
            {
                std::lock_guard<std::mutex> g(lock);
                ++started;
            }
            began.notify_all();
            pass(result.codes);
            ++result.passes;
        }
    });
    for (int round = 0; round < rounds; ++round) {
        long long seen;
        {
            std::lock_guard<std::mutex> g(lock);
            seen = started;
        }
        {
            std::unique_lock<std::mutex> g(lock);
            began.wait(g, [&] { return started > seen; });
        }
        clear();
        init();
    }
    stop = true;
    drawer.join();
    return result;
}

}  // namespace clearrace
