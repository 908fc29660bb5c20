#pragma once

// SSE2 where the target has it (every x86-64 build); the pixel loops keep a
// plain fallback for the others.
#if defined(__SSE2__) || defined(_M_X64)
#include <emmintrin.h>
#define ZK_SSE2 1
#endif
