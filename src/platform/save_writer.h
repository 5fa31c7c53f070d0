#pragma once

#include <condition_variable>
#include <mutex>
#include <string>
#include <thread>

#include "platform/save_file.h"

namespace platform {

/// Writes changes to a save file on a thread of its own. Changes submitted together are never split over two
/// transactions; after a failed write they are kept and tried again.
class SaveWriter {
public:
    explicit SaveWriter(SaveFile& file);

    void Submit(SaveChanges changes);

    /// Waits until everything submitted is written (true), or until a fresh attempt has failed (false).
    bool Flush();

    /// Why writing began to fail, once for each run of failures; otherwise empty.
    std::string TakeError();

private:
    void Work(const std::stop_token& stop);

    SaveFile& file_;
    std::mutex mutex_;
    std::condition_variable_any changed_;
    SaveChanges waiting_;
    bool writing_ = false;
    bool failing_ = false;
    bool hurry_ = false;
    std::string error_;
    std::jthread thread_;
};

}  // namespace platform
