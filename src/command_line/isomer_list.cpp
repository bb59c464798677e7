// The listing of a size's isomers, from its index; the Hückel levels of each are found
// as it is listed.
#include "isomer_list.h"

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <vector>

#include "cage_build.h"
#include "command.h"
#include "isomer_index.h"
#include "progress_line.h"
#include "report.h"
#include "search_cost.h"

namespace {

// Whether the listing's search can end in reasonable time; if not, says so, with --ipr
// where that could.
bool affordable(int atoms, bool isolatedPentagons) {
  // The cost is estimated before anything is loaded, so a size too large to list is refused at
  // once rather than after a long index search.
  const SearchCost cost = searchCost(atoms, isolatedPentagons, 0);
  if (cost.seconds <= kLongestSearch) return true;
  // The --ipr hint is added only when the run is not already limited to IPR isomers and the IPR
  // search alone would finish within kLongestSearch.
  const bool iprWould = !isolatedPentagons && searchCost(atoms, true, 0).seconds <= kLongestSearch;
  Message message;
  setMessage(message, "--list C%d: C%d has about %.3g %sisomers, too many to list (some %s)%s",
             atoms, atoms, cost.isomers, isolatedPentagons ? "IPR " : "",
             spokenDuration(cost.seconds).c_str(),
             iprWould ? "; --ipr lists the IPR ones alone" : "");
  report(message);
  return false;
}

}  // namespace

int listIsomers(int atoms, bool isolatedPentagons) {
  // A size that cannot be listed in time counts as a wrong command line (exit status 2), not as a
  // failure.
  if (!affordable(atoms, isolatedPentagons)) return kWrongCommandLine;
  IsomerIndex index;
  ProgressLine progress;
  loadIsomerIndex(atoms, isolatedPentagons, progress, index);
  std::printf("%-8s %-6s %-5s %-5s %-13s %-6s %s\n", "general", "IPR", "group", "pairs", "shell",
              "gap", "spiral");
  long ipr = 0;
  // The levels of a batch of isomers at a time, found in parallel; then their lines.
  constexpr long kBatch = 4096;
  // The three buffers are sized once to kBatch and reused by every batch; only the first `batch`
  // entries of each are filled and read.
  std::vector<cages::Isomer> isomers(kBatch);
  std::vector<cages::FaceSpiral> spirals(kBatch);
  std::vector<cages::HuckelFrontier> frontiers(kBatch);
  char task[32];
  std::snprintf(task, sizeof task, "listing C%d", atoms);
  // The loop also stops once standard output has an error, so a closed pipe does not keep it
  // finding levels for lines nobody reads.
  for (long start = 0; start < index.count() && !std::ferror(stdout); start += kBatch) {
    // The last batch takes what is left: 10000 isomers give batches of 4096, 4096 and 1808.
    const long batch = index.count() - start < kBatch ? index.count() - start : kBatch;
    for (long k = 0; k < batch; ++k) {
      isomers[k] = index.at(start + k);
      spirals[k] = isomers[k].spiral;
    }
    cages::huckelFrontiers(spirals.data(), static_cast<std::size_t>(batch), frontiers.data());
    for (long k = 0; k < batch; ++k) {
      const cages::Isomer& isomer = isomers[k];
      char general[24] = "-", iprNumber[24] = "-";
      // With isolatedPentagons the index holds the IPR isomers alone, so start + k + 1 is not a
      // general number and "-" is kept.
      if (!isolatedPentagons) std::snprintf(general, sizeof general, "%ld", start + k + 1);
      // The IPR count runs across batches, so the k-th isomer met with no adjacent pentagon pair
      // is numbered k.
      if (isomer.pentagonPairs == 0) std::snprintf(iprNumber, sizeof iprNumber, "%ld", ++ipr);
      std::printf("%-8s %-6s %-5s %-5d %-13s %-6.4f %s\n", general, iprNumber,
                  cages::groupName(isomer.group), isomer.pentagonPairs,
                  frontiers[k].closed ? "closed" : "partly-filled", frontiers[k].gap,
                  cages::pentagonText(isomer.spiral.pentagons).c_str());
    }
    progress.step(task, static_cast<double>(start + batch) / static_cast<double>(index.count()),
                  "");
  }
  progress.finish();
  // The final flush catches write errors that buffering hid from the loop's ferror test.
  if (std::fflush(stdout) != 0 || std::ferror(stdout)) {
    Message message;
    setFileMessage(message, "standard output", errno);
    report(message);
    return EXIT_FAILURE;
  }
  return EXIT_SUCCESS;
}
