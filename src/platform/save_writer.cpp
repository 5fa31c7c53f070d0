/*
 * Hands submitted changes to one worker thread through `waiting_`, under `mutex_`. `Work` takes
 * all that waits as one batch and writes it with the mutex released, so `Submit` does not wait for
 * the disk. A stop ends the loop even if changes still wait, so a caller that needs them written
 * flushes first.
 */
#include "platform/save_writer.h"

#include <chrono>
#include <utility>

#include "platform/prefs.h"

namespace platform {
namespace {

constexpr std::chrono::seconds kRetryDelay{1};

}  // namespace

SaveWriter::SaveWriter(SaveFile& file) : file_(file), thread_([this](const std::stop_token& stop) { Work(stop); }) {}

void SaveWriter::Submit(SaveChanges changes) {
    const std::lock_guard lock(mutex_);
    waiting_.Append(std::move(changes));
    changed_.notify_all();
}

bool SaveWriter::Flush() {
    std::unique_lock lock(mutex_);
    // This write may have begun before the latest `Submit`, so its outcome does not answer for it;
    // a new attempt follows.
    changed_.wait(lock, [this] { return !writing_; });
    if (waiting_.Empty()) return true;
    hurry_ = true;
    changed_.notify_all();
    changed_.wait(lock, [this] { return !hurry_ && !writing_; });
    return waiting_.Empty();
}

std::string SaveWriter::TakeError() {
    const std::lock_guard lock(mutex_);
    return std::exchange(error_, {});
}

void SaveWriter::Work(const std::stop_token& stop) {
    std::unique_lock lock(mutex_);
    while (changed_.wait(lock, stop, [this] { return !waiting_.Empty(); }) && !stop.stop_requested()) {
        SaveChanges changes = std::exchange(waiting_, {});
        writing_ = true;
        hurry_ = false;
        lock.unlock();
        std::string error;
        try {
            file_.Write(changes);
        } catch (const SaveError& failure) {
            error = failure.what();
        }
        lock.lock();
        writing_ = false;
        if (!error.empty() && !failing_) error_ = error;
        failing_ = !error.empty();
        if (failing_) {
            // The failed batch is older, so the newer changes go on top of it.
            changes.Append(std::move(waiting_));
            waiting_ = std::move(changes);
        }
        changed_.notify_all();
        if (failing_) changed_.wait_for(lock, stop, kRetryDelay, [this] { return hurry_; });
    }
}

}  // namespace platform
