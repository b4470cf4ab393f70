#pragma once

#include <string>

namespace vr {

// While it lives, an interrupt, hang-up or termination signal removes the
// file at path before the process ends as the signal says; a signal the
// process ignores stays ignored. One file at a time: the programs write
// their files one after another.
class RemoveOnSignal {
public:
    explicit RemoveOnSignal(const std::string& path);
    ~RemoveOnSignal();
    RemoveOnSignal(const RemoveOnSignal&) = delete;
    RemoveOnSignal& operator=(const RemoveOnSignal&) = delete;
};

} // namespace vr
