#pragma once

#include "toolkit/action.h"

#include <QObject>

// Runs the update handler of every command under `root` now, as the program
// does once it is idle, so a test reads the enabling without waiting for it.
inline void runActionUpdates(const QObject* root) {
    for (toolkit::Action* a : root->findChildren<toolkit::Action*>())
        a->runUpdate();
}
