#include "host/loop/Wait.h"

#include <vector>

#include "host/loop/Time.h"

namespace Host {

struct Wait::List {
    struct Entry {
        Core::Resumer resumer;
        Wait* wait;  ///< Lies in the coroutine, and so is valid while the resumer is waiting.
    };

    static List& For(Kind kind) {
        static auto& inFrame = *new List;
        static auto& atEndOfFrame = *new List;
        return kind == Kind::EndOfFrame ? atEndOfFrame : inFrame;
    }

    void ResumeDue() {
        // By index and by copy: whoever resumes may begin further waits.
        for (size_t i = 0, count = entries.size(); i < count; ++i) {
            const Entry entry = entries[i];
            if (entry.resumer.IsWaiting() && entry.wait->IsDue()) entry.resumer.Resume();
        }
        std::erase_if(entries, [](const Entry& entry) { return !entry.resumer.IsWaiting(); });
    }

    void Cancel() {
        while (!entries.empty()) {
            for (const Entry& entry : std::exchange(entries, {})) entry.resumer.Cancel();
        }
    }

    std::vector<Entry> entries;
};

bool Wait::IsDone() { return m_kind == Kind::Until && m_condition(); }

void Wait::Notify(Core::Resumer resumer) {
    m_frame = Time::FrameCount();
    List::For(m_kind).entries.push_back({std::move(resumer), this});
}

void Wait::Result() const {
    if (m_failure) std::rethrow_exception(m_failure);
}

bool Wait::IsDue() {
    if (m_kind == Kind::EndOfFrame) return true;
    if (m_frame == Time::FrameCount()) return false;
    if (m_kind == Kind::Delay) return Time::Now() >= m_due;
    if (m_kind == Kind::ScaledDelay) return Time::ScaledAsDouble() >= m_scaledDue;
    try {
        return m_kind == Kind::NextFrame || m_condition();
    } catch (...) {
        m_failure = std::current_exception();
        return true;
    }
}

void Wait::ResumeDue() { List::For(Kind::NextFrame).ResumeDue(); }
void Wait::ResumeAtEndOfFrame() { List::For(Kind::EndOfFrame).ResumeDue(); }

void Wait::CancelAll() {
    List::For(Kind::NextFrame).Cancel();
    List::For(Kind::EndOfFrame).Cancel();
}

Wait NextFrame() { return Wait(Wait::Kind::NextFrame); }
Wait EndOfFrame() { return Wait(Wait::Kind::EndOfFrame); }

Wait Delay(std::chrono::nanoseconds duration) {
    Wait wait(Wait::Kind::Delay);
    wait.m_due = Time::Now() + duration;
    return wait;
}

Wait ScaledDelay(float seconds) {
    Wait wait(Wait::Kind::ScaledDelay);
    wait.m_scaledDue = Time::ScaledAsDouble() + seconds;
    return wait;
}

Wait Until(Core::Delegate<bool()> condition) {
    Wait wait(Wait::Kind::Until);
    wait.m_condition = std::move(condition);
    return wait;
}

}  // namespace Host
