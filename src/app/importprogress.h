#pragma once

class QWidget;

namespace vcardimport {
class Writer;
}

// "Importerer 120 af 500…" with "Annuller": runs the writer on a worker
// thread behind a progress dialog over `window`, with the busy cursor, and
// returns when it has ended. The window keeps painting meanwhile; Annuller
// stops the import after the contact being written.
void runWithProgress(vcardimport::Writer& writer, QWidget* window);
