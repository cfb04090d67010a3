#pragma once

#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <thread>

// One worker thread that runs tasks one at a time, in the order they were posted.
// The analyser keeps all its state on such a queue, so it needs no locks of its own.
class SerialQueue {
public:
    // name labels the thread (at most 15 characters show in tools such as top).
    explicit SerialQueue(const char* name);
    // Runs the tasks already posted, then ends the thread.
    ~SerialQueue();

    SerialQueue(const SerialQueue&) = delete;
    SerialQueue& operator=(const SerialQueue&) = delete;

    void async(std::function<void()> task);
    // Runs task on the queue after everything posted before it and returns when it is done.
    // Called from the queue's own thread it runs task at once instead of waiting on itself.
    void sync(const std::function<void()>& task);
    bool isCurrent() const { return std::this_thread::get_id() == m_thread.get_id(); }

private:
    void run();

    std::mutex m_mutex;
    std::condition_variable m_wake;
    std::deque<std::function<void()>> m_tasks;
    bool m_ending = false;
    std::thread m_thread;
};
