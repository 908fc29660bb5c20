#include "longoperation.h"

namespace {
LongOperationHook installed = nullptr;
} // namespace

void setLongOperationHook(LongOperationHook hook) {
    installed = hook;
}

// The hook of the start also ends the operation, should another be installed meanwhile.
LongOperation::LongOperation() : hook_(installed) {
    if (hook_)
        hook_(true);
}

LongOperation::~LongOperation() {
    if (hook_)
        hook_(false);
}
