// The listing of a size's isomers, from its index; the Hückel levels of each are found
// as it is listed.
#include "isomer_list.h"

#include <cerrno>
#include <cstdio>
#include <cstdlib>

#include "cage_build.h"
#include "console.h"
#include "isomer_index.h"
#include "report.h"

namespace {

// "1,7,9,11,13,15,18,20,22,24,26,32"
void spiralText(const cages::FaceSpiral& spiral, char (&text)[96]) {
  int used = 0;
  for (int k = 0; k < 12; ++k)
    used += std::snprintf(text + used, sizeof text - static_cast<std::size_t>(used), "%s%d",
                          k > 0 ? "," : "", spiral.pentagons[k]);
}

}  // namespace

int listIsomers(int atoms, bool isolatedPentagons) {
  Message message;
  IsomerIndex index;
  if (!loadIsomerIndex(atoms, isolatedPentagons, index, message)) {
    report(message);
    return EXIT_FAILURE;
  }
  const bool showProgress = standardErrorIsTerminal();
  std::printf("%-8s %-6s %-5s %-5s %-13s %-6s %s\n", "general", "IPR", "group", "pairs", "shell",
              "gap", "spiral");
  long ipr = 0;
  // The levels of a batch of isomers at a time, found in parallel; then their lines.
  constexpr long kBatch = 4096;
  static cages::FaceSpiral spirals[kBatch];
  static cages::HuckelFrontier frontiers[kBatch];
  for (long start = 0; start < index.count() && !std::ferror(stdout); start += kBatch) {
    const long batch = index.count() - start < kBatch ? index.count() - start : kBatch;
    for (long k = 0; k < batch; ++k) spirals[k] = index.at(start + k).spiral;
    cages::huckelFrontiers(spirals, static_cast<std::size_t>(batch), frontiers);
    for (long k = 0; k < batch; ++k) {
      const IndexedIsomer isomer = index.at(start + k);
      char general[24] = "-", iprNumber[24] = "-", spiral[96];
      if (!isolatedPentagons) std::snprintf(general, sizeof general, "%ld", start + k + 1);
      if (isomer.pentagonPairs == 0) std::snprintf(iprNumber, sizeof iprNumber, "%ld", ++ipr);
      spiralText(isomer.spiral, spiral);
      std::printf("%-8s %-6s %-5s %-5d %-13s %-6.4f %s\n", general, iprNumber,
                  cages::groupName(isomer.group), isomer.pentagonPairs,
                  frontiers[k].closed ? "closed" : "partly-filled", frontiers[k].gap, spiral);
    }
    if (showProgress) {
      std::fprintf(stderr, "\rendohedral: listing C%d: %3d%%", atoms,
                   static_cast<int>(100.0 * static_cast<double>(start + batch) /
                                    static_cast<double>(index.count())));
      std::fflush(stderr);
    }
  }
  if (showProgress) std::fputs("\r\033[K", stderr);
  if (std::fflush(stdout) != 0 || std::ferror(stdout)) {
    setFileMessage(message, "standard output", errno);
    report(message);
    return EXIT_FAILURE;
  }
  return EXIT_SUCCESS;
}
