#include "host/system/WorkerPool.h"

#include <condition_variable>
#include <deque>
#include <mutex>
#include <thread>
#include <vector>

#include "core/Singleton.h"
#include "host/system/Application.h"

namespace Host::WorkerPool {
namespace {

class Pool : public Core::Singleton<Pool> {
public:
    void Add(Core::Action job) {
        const std::lock_guard lock(m_lock);
        if (m_stopping) return;
        m_jobs.push_back(std::move(job));
        if (m_jobs.size() > m_idle) m_threads.emplace_back(&Pool::Work, this);
        m_changed.notify_one();
    }

    void Stop() {
        {
            const std::lock_guard lock(m_lock);
            m_stopping = true;
        }
        m_changed.notify_all();
        for (std::thread& thread : m_threads) thread.join();
    }

private:
    void Work() {
        while (const Core::Action job = Next()) Core::Guarded(job);
    }

    /// Empty when there will be no more.
    Core::Action Next() {
        std::unique_lock lock(m_lock);
        ++m_idle;
        m_changed.wait(lock, [this] { return m_stopping || !m_jobs.empty(); });
        --m_idle;
        if (m_jobs.empty()) return {};
        Core::Action job = std::move(m_jobs.front());
        m_jobs.pop_front();
        return job;
    }

    std::mutex m_lock;
    std::condition_variable m_changed;
    std::deque<Core::Action> m_jobs;
    std::vector<std::thread> m_threads;
    size_t m_idle = 0;
    bool m_stopping = false;
};

const bool stopsWithTheHost = Application::RunAtLoad([] { Application::AtShutdown([] { Pool::Instance().Stop(); }); });

}  // namespace

void Run(Core::Action job) {
    if (job) Pool::Instance().Add(std::move(job));
}

}  // namespace Host::WorkerPool
