/*
 * Runs the registered benchmarks, and returns 2 when an argument is not recognised.
 */
#include <benchmark/benchmark.h>

#include "host/heap.h"

int main(int argc, char** argv) {
    fornelo::use_one_heap();
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) {
        return 2;
    }
    benchmark::RunSpecifiedBenchmarks();
}
