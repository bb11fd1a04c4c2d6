// Builds script values from arbitrary bytes (cycles, tens of thousands of tables, long strings)
// and checks that the debugger's snapshot of them stays inside the block sized for it and
// reads back; the body is shared with the tests (tests/unit/snluadb).
#include "../../tests/unit/snluadb/SnapshotWriterFuzzBody.h"

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    SnLuaDb::Testing::FuzzSnapshotWriter(data, size);
    return 0;
}
