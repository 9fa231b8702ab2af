#pragma once

#include <thread>
#include <vector>

/// Has the threads 'a' to 'd' each call `work(its name)` a number of times, and waits for them.
template <class Work>
void onFourThreads(int times, Work work) {
    std::vector<std::thread> threads;
    for (const char name : {'a', 'b', 'c', 'd'}) {
        threads.emplace_back([=] {
            for (int i = 0; i < times; ++i) {
                work(name);
            }
        });
    }
    for (std::thread& thread : threads) {
        thread.join();
    }
}
