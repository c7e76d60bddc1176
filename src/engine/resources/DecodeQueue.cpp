#include "engine/resources/DecodeQueue.hpp"

#include <SDL.h>

#include <algorithm>
#include <string>

namespace maz {

struct DecodeQueue::Job {
    enum class Stage { Queued, Running, Done, Cancelled };
    std::function<void()> work;
    Stage stage = Stage::Queued;
};

DecodeQueue::DecodeQueue(int workers) {
    // SDL's threads: on Android they are attached to the Java VM (file reads of packed assets may
    // go through it) and detached again when they end.
    for (int i = 0; i < workers; ++i) {
        const std::string name = "maz-decode-" + std::to_string(i);
        if (SDL_Thread* t = SDL_CreateThread(&DecodeQueue::WorkerMain, name.c_str(), this))
            _threads.push_back(t);
    }
}

DecodeQueue::~DecodeQueue() {
    Stop();
}

DecodeQueue::JobPtr DecodeQueue::Submit(std::function<void()> work) {
    auto job = std::make_shared<Job>();
    job->work = std::move(work);
    {
        std::lock_guard lock(_mutex);
        _queue.push_back(job);
    }
    _wake.notify_one();
    return job;
}

DecodeQueue::JobPtr DecodeQueue::PopLocked() {
    if (_queue.empty()) return nullptr;
    JobPtr job = std::move(_queue.front());
    _queue.pop_front();
    return job;
}

// Runs a queued job with the lock released; the lock is held again on return.
void DecodeQueue::RunLocked(Job& job, std::unique_lock<std::mutex>& lock, bool onWorker) {
    job.stage = Job::Stage::Running;
    std::function<void()> work = std::move(job.work);
    job.work = nullptr;
    lock.unlock();
    if (work) work();
    work = nullptr; // what it captured goes before anyone is told
    lock.lock();
    job.stage = Job::Stage::Done;
    ++(onWorker ? _counts.onWorkers : _counts.onCaller);
    _done.notify_all();
}

void DecodeQueue::Finish(Job& job) {
    std::unique_lock lock(_mutex);
    for (;;) {
        switch (job.stage) {
        case Job::Stage::Done:
            return;
        case Job::Stage::Cancelled: // its owner gave it up: nothing to run
            return;
        case Job::Stage::Queued: {
            auto it =
                std::find_if(_queue.begin(), _queue.end(), [&](const JobPtr& j) { return j.get() == &job; });
            JobPtr keep; // the queue's reference, while it runs here
            if (it != _queue.end()) {
                keep = std::move(*it);
                _queue.erase(it);
            }
            RunLocked(job, lock, false);
            return;
        }
        case Job::Stage::Running:
            // Someone else runs it: help with the queue meanwhile, then wait.
            if (JobPtr other = PopLocked())
                RunLocked(*other, lock, false);
            else
                _done.wait(lock);
            break;
        }
    }
}

void DecodeQueue::Cancel(Job& job) {
    std::function<void()> dropped; // destroyed after the lock is released
    {
        std::lock_guard lock(_mutex);
        if (job.stage != Job::Stage::Queued) return;
        auto it =
            std::find_if(_queue.begin(), _queue.end(), [&](const JobPtr& j) { return j.get() == &job; });
        if (it != _queue.end()) _queue.erase(it);
        job.stage = Job::Stage::Cancelled;
        dropped = std::move(job.work);
        job.work = nullptr;
    }
}

void DecodeQueue::Stop() {
    {
        std::lock_guard lock(_mutex);
        if (_threads.empty()) return;
        _stopping = true;
    }
    _wake.notify_all();
    for (void* t : _threads)
        SDL_WaitThread(static_cast<SDL_Thread*>(t), nullptr);
    std::lock_guard lock(_mutex);
    _threads.clear();
}

DecodeQueue::Counts DecodeQueue::counts() const {
    std::lock_guard lock(_mutex);
    return _counts;
}

int DecodeQueue::WorkerMain(void* self) {
    auto& q = *static_cast<DecodeQueue*>(self);
    std::unique_lock lock(q._mutex);
    for (;;) {
        q._wake.wait(lock, [&] { return q._stopping || !q._queue.empty(); });
        if (q._stopping) return 0;
        JobPtr job = q.PopLocked();
        q.RunLocked(*job, lock, true);
    }
}

} // namespace maz
