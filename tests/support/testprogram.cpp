/*
 * Provides the main() of a test folder's program. ZK_TEST fills the registry during static
 * initialisation, and main() then runs every registered class, or only the one named by the first
 * argument. The results are ORed together, and pending dialog answers are dropped after each
 * class.
 */
#include "testprogram.h"

#include "dialogdriver.h"

#include <QApplication>
#include <cstring>
#include <vector>

namespace {

struct Registered {
    const char* className;
    testprogram::Runner run;
};

// Filled while the program's static objects are made, in link order.
std::vector<Registered>& registry() {
    // Being a function-local static, the registry exists before the first static registration uses
    // it, whatever order the files are initialised in.
    static std::vector<Registered> tests;
    return tests;
}

} // namespace

bool testprogram::add(const char* className, Runner run) {
    registry().push_back({className, run});
    return true;
}

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    app.setAttribute(Qt::AA_Use96Dpi, true);
    const char* only = nullptr;
    for (const Registered& test : registry())
        if (argc > 1 && std::strcmp(argv[1], test.className) == 0)
            only = test.className;
    std::vector<char*> args(argv, argv + argc);
    if (only)
        args.erase(args.begin() + 1);
    int status = 0;
    for (const Registered& test : registry())
        if (!only || test.className == only) {
            status |= test.run(int(args.size()), args.data());
            forgetPendingAnswers();
        }
    return status;
}
