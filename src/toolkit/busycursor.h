#pragma once

namespace toolkit {

// The wait cursor over the whole application from setBusy(true) to the
// matching setBusy(false); nested calls stack. Without a GUI application
// nothing happens.
void setBusy(bool busy);

// The wait cursor while the object lives; the normal cursor comes back
// however the operation ends.
class BusyCursor {
public:
    BusyCursor() { setBusy(true); }
    ~BusyCursor() { setBusy(false); }
    BusyCursor(const BusyCursor&) = delete;
    BusyCursor& operator=(const BusyCursor&) = delete;
};

} // namespace toolkit
