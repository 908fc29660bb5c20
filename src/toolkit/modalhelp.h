#pragma once

class QWidget;

namespace toolkit {

// A modal window blocks every other window of the program, a help window it
// opened included, unless that window hangs on the modal one while it is
// shown. `on` hangs `window` on `modal`; off gives it back to its owner.
void keepUsableOver(QWidget* window, QWidget* modal, bool on);

} // namespace toolkit
