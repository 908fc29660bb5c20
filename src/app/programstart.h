#pragma once

// Starts the application: creates the program's windows once for the whole run
// and runs the message loop until the main window closes.
int runProgram(int argc, char** argv);
