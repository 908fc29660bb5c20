#pragma once

#include <QtGlobal>

namespace storage {

// Makes the atomic writer meet the failures of a full or failing disk, for
// tests that cannot fill a real file system. While an instance lives, writes
// find `freeBytes` of free space (a write beyond it stores what fits, then
// fails with "no space left"), and `failingStep`, if any, fails as well.
class SimulatedDiskFault {
public:
    enum class Step { None, Sync, Rename };
    explicit SimulatedDiskFault(qint64 freeBytes, Step failingStep = Step::None);
    ~SimulatedDiskFault();
    SimulatedDiskFault(const SimulatedDiskFault&) = delete;
    SimulatedDiskFault& operator=(const SimulatedDiskFault&) = delete;

    qint64 freeBytes;
    Step failingStep;
};

// The fault in force, or null.
SimulatedDiskFault* simulatedDiskFault();

} // namespace storage
