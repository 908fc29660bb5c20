// The entry point of one fuzz target; ZK_FUZZ_TARGET names its reader.
#include "fuzzinputs.h"

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const fuzzinputs::Reader reader = fuzzinputs::readerFor(ZK_FUZZ_TARGET);
    reader(QByteArray::fromRawData(reinterpret_cast<const char*>(data), qsizetype(size)));
    return 0;
}
