#pragma once

// Included before any RapidJSON header: let the reader and writer scan strings and white space
// sixteen bytes at a time where the processor can.
#if defined(__SSE4_2__)
#define RAPIDJSON_SSE42
#elif defined(__SSE2__)
#define RAPIDJSON_SSE2
#endif
