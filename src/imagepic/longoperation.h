#pragma once

// A long pixel operation, from its start to its end however it ends. The
// paint library shows nothing itself: whoever shows the control hands in how
// to show that it is busy (the program: the toolkit's wait cursor).
using LongOperationHook = void (*)(bool running);
void setLongOperationHook(LongOperationHook hook);

class LongOperation {
public:
    LongOperation();
    ~LongOperation();
    LongOperation(const LongOperation&) = delete;
    LongOperation& operator=(const LongOperation&) = delete;

private:
    LongOperationHook hook_;
};
