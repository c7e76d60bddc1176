#pragma once
// A few worker threads that run decoding jobs (pixels of art about to be drawn) behind the frame
// loop. A job runs exactly once: on a worker, or on the thread that asks for it first when no worker
// has started it yet. Whoever needs a job's result calls Finish, which returns once the work is
// done, so what the program computes never depends on timing; only how soon it has it does.
//
// Jobs touch nothing but what their work captured: never the scene (that is the main thread's).
#include <condition_variable>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <vector>

namespace maz {

class DecodeQueue {
public:
    struct Job;
    using JobPtr = std::shared_ptr<Job>;

    // workers 0: nothing runs in the background, Finish runs each job on the caller's thread.
    explicit DecodeQueue(int workers);
    ~DecodeQueue(); // Stop()
    DecodeQueue(const DecodeQueue&) = delete;
    DecodeQueue& operator=(const DecodeQueue&) = delete;

    // Queues the work (first in, first out).
    JobPtr Submit(std::function<void()> work);
    // Returns once the job's work has run: runs it here if nobody has started it, otherwise helps
    // with other queued jobs while waiting for it.
    void Finish(Job& job);
    // The job will not run if it has not started; if it runs, its result is simply dropped.
    void Cancel(Job& job);
    // Workers finish what they are running and leave; jobs still queued wait for Finish.
    void Stop();

    int workers() const { return static_cast<int>(_threads.size()); }
    // How many jobs ran on workers and on the thread that finished them (measuring, tests).
    struct Counts {
        int onWorkers = 0;
        int onCaller = 0;
    };
    Counts counts() const;

private:
    static int WorkerMain(void* self);
    void RunLocked(Job& job, std::unique_lock<std::mutex>& lock, bool onWorker);
    JobPtr PopLocked();

    mutable std::mutex _mutex;
    std::condition_variable _wake; // a job was queued, or stop
    std::condition_variable _done; // a job finished
    std::deque<JobPtr> _queue;
    std::vector<void*> _threads; // SDL_Thread*
    bool _stopping = false;
    Counts _counts;
};

} // namespace maz
