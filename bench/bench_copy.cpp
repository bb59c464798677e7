// Throughput of the cage copy: the conversion of blocks in memory alone, and
// copyCageText between two temporary files, system calls included.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdio>
#include <random>
#include <string>
#include <vector>

#include <unistd.h>

#include "menu_structure_file.h"
#include "text_conversion.h"

namespace {

constexpr std::size_t kCageBytes = 4u << 20;

// Lines shaped like a real cage file's: "C  x  y  z" with six decimals, LF ends.
std::string cageText(bool windowsLineEnds) {
  std::mt19937 random(1280);
  std::uniform_real_distribution<double> coordinate(-20.0, 20.0);
  std::string text;
  char line[96];
  while (text.size() < kCageBytes) {
    std::snprintf(line, sizeof line, "C  %f  %f  %f%s", coordinate(random), coordinate(random),
                  coordinate(random), windowsLineEnds ? "\r\n" : "\n");
    text += line;
  }
  return text;
}

// Argument: 1 for a cage with CR LF ends.
void ConvertBlock(benchmark::State& state) {
  const std::string text = cageText(state.range(0) != 0);
  const std::vector<unsigned char> cage(text.begin(), text.end());
  std::vector<unsigned char> out(2 * kBlockSize);
  for (auto _ : state) {
    for (std::size_t from = 0; from < cage.size(); from += kBlockSize) {
      bool ended = false;
      const std::size_t size = std::min(kBlockSize, cage.size() - from);
      benchmark::DoNotOptimize(convertBlock(cage.data() + from, size, out.data(), ended));
    }
    benchmark::ClobberMemory();
  }
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * text.size()));
}

BENCHMARK(ConvertBlock)->ArgNames({"crlf"})->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

// Argument: 1 for a cage with CR LF ends.
void CopyCageText(benchmark::State& state) {
  const std::string text = cageText(state.range(0) != 0);
  std::FILE* cage = std::tmpfile();
  std::FILE* structure = std::tmpfile();
  if (cage == nullptr || structure == nullptr ||
      std::fwrite(text.data(), 1, text.size(), cage) != text.size() || std::fflush(cage) != 0) {
    state.SkipWithError("cannot set up the temporary files");
    return;
  }
  for (auto _ : state) {
    // Overwrite in place, so the file does not grow.
    lseek(fileno(cage), 0, SEEK_SET);
    lseek(fileno(structure), 0, SEEK_SET);
    if (copyCageText(fileno(cage), fileno(structure)) != CopyResult::kCopied) {
      state.SkipWithError("the copy failed");
      break;
    }
  }
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * text.size()));
  std::fclose(cage);
  std::fclose(structure);
}

BENCHMARK(CopyCageText)->ArgNames({"crlf"})->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
