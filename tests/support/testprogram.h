#pragma once

#include <QTest>

// One test program per test folder. Each test file ends with ZK_TEST(ItsClass)
// where a QtTest file would have its own main(); the folder's program then runs
// every registered class in turn, each on a fresh object, and fails when any
// of them fails. `<program> <ClassName> [QtTest arguments]` runs one class.
namespace testprogram {

using Runner = int (*)(int argc, char** argv);
bool add(const char* className, Runner run);

template <typename Test> int run(int argc, char** argv) {
    Test test;
    return QTest::qExec(&test, argc, argv);
}

} // namespace testprogram

#define ZK_TEST(Test)                                                                              \
    static const bool zkTestRegistered##Test = testprogram::add(#Test, &testprogram::run<Test>);
