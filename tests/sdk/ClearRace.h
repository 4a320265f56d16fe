// A host thread that keeps drawing while another releases the library and
// initialises it again, as a host shutting down or restarting beside a worker
// does. Each release waits until a drawing pass has begun since the last
// initialisation, so every release lands on a pass that runs; nothing waits
// on time. The first round also lets a whole pass run before its release and
// one after it, so the results always hold both a pass on the whole library
// and one on the released library, however the rest of the race falls.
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
    long long started = 0, finished = 0;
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
            {
                std::lock_guard<std::mutex> g(lock);
                ++finished;
            }
            began.notify_all();
        }
    });
    const auto waitFor = [&](const std::function<bool()>& done) {
        std::unique_lock<std::mutex> g(lock);
        began.wait(g, done);
    };
    // A whole pass on the library as initialised.
    waitFor([&] { return finished >= 1; });
    for (int round = 0; round < rounds; ++round) {
        long long seen;
        {
            std::lock_guard<std::mutex> g(lock);
            seen = started;
        }
        waitFor([&] { return started > seen; });
        clear();
        if (round == 0) {
            // A whole pass begun after the release.
            long long released;
            {
                std::lock_guard<std::mutex> g(lock);
                released = started;
            }
            waitFor([&] { return finished > released; });
        }
        init();
    }
    stop = true;
    drawer.join();
    return result;
}

}  // namespace clearrace
