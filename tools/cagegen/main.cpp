// cagegen: builds, relaxes and writes the carbon cages of endohedral.
//
//   cagegen OUTPUT_DIR [SVG_PATH]
//   cagegen --spiral ATOMS PENTAGONS FILE
//
// The first form writes OUTPUT_DIR/C60.inp ... OUTPUT_DIR/C1280.inp, the twelve cages of the
// menu, and OUTPUT_DIR/C82-9.inp ... for the cages built from their face spirals
// (shipped.h), creating OUTPUT_DIR if needed, and, if SVG_PATH is given, the gallery
// picture there. Prints one line per cage: its group, bonds, radii and the time it took;
// then the time for all of them. The files are the same, byte for byte, on every run.
// From the source tree:  build/tools/cagegen/cagegen Input doc/cages.svg
//
// The second form builds one cage from its face spiral: ATOMS atoms, PENTAGONS the twelve
// positions of its pentagons in the spiral (counted from 1, separated by commas or spaces,
// any spiral of the cage, not only the canonical one), and writes it to FILE. Prints the
// cage's line and its canonical spiral.
//   build/tools/cagegen/cagegen --spiral 60 1,7,9,11,13,15,18,20,22,24,26,32 C60.inp
//
// Exit status: 0 on success, 1 if a spiral does not close, a cage cannot be relaxed or
// fails its checks, or a file cannot be written, 2 on wrong usage.

#include "builders.h"
#include "gallery.h"
#include "output.h"
#include "relax.h"
#include "shipped_recipes.h"
#include "spiral.h"
#include "workers.h"

#include <algorithm>
#include <atomic>
#include <chrono>
#include <exception>
#include <filesystem>
#include <functional>
#include <iostream>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

using namespace cages;

struct Job {
  std::size_t atoms;
  std::function<Built()> make;
};

struct Result {
  Built built;
  double seconds;
};

// The twelve of the menu first, in menu order, then the cages built from their spirals.
std::vector<Job> everyCage() {
  std::vector<Job> jobs;
  for (const Cage& start : startingCages())
    jobs.push_back({start.atoms.size(), [start] {
                      Cage cage = start;
                      try {
                        const Relaxation relaxation = relax(cage);
                        return Built{std::move(cage), relaxation};
                      } catch (const std::exception& e) {
                        throw std::runtime_error(cage.name + ": " + e.what());
                      }
                    }});
  for (const SpiralCage& recipe : spiralCages())
    jobs.push_back(
        {static_cast<std::size_t>(recipe.spiral.atoms), [recipe] { return build(recipe); }});
  return jobs;
}

Result timed(const Job& job) {
  const auto start = std::chrono::steady_clock::now();
  Built built = job.make();
  const std::chrono::duration<double> took = std::chrono::steady_clock::now() - start;
  return {std::move(built), took.count()};
}

// Each cage is independent; workers take the largest cages first to finish together.
std::vector<Result> generateAll(const std::vector<Job>& jobs) {
  std::vector<std::size_t> order(jobs.size());
  for (std::size_t k = 0; k < order.size(); ++k) order[k] = k;
  std::stable_sort(order.begin(), order.end(),
                   [&](std::size_t a, std::size_t b) { return jobs[a].atoms > jobs[b].atoms; });
  std::vector<Result> results(jobs.size(), Result{
                                               {{}, {}},
                                               0.0
  });
  std::atomic<std::size_t> next{0};
  cages::runOnWorkers([&] {
    for (std::size_t k = next++; k < order.size(); k = next++) {
      const std::size_t i = order[k];
      results[i] = timed(jobs[i]);
    }
  });
  return results;
}

void printLine(const Built& built, double seconds) {
  std::printf("%s  E %.3f  |g| %.1e  %4d evaluations  %.3f s\n", summary(built.cage).c_str(),
              built.relaxation.energy, built.relaxation.gradientNorm, built.relaxation.evaluations,
              seconds);
}

int writeEveryCage(const std::filesystem::path& outputDir, const char* galleryPath) {
  std::filesystem::create_directories(outputDir);
  const auto start = std::chrono::steady_clock::now();
  const std::vector<Result> results = generateAll(everyCage());
  const std::chrono::duration<double> took = std::chrono::steady_clock::now() - start;
  std::vector<Cage> cages;
  for (const Result& r : results) {
    writeFile(outputDir / (r.built.cage.name + ".inp"), cageFileText(r.built.cage));
    printLine(r.built, r.seconds);
    cages.push_back(r.built.cage);
  }
  std::printf("%zu cages in %.1f s\n", results.size(), took.count());
  if (galleryPath) writeFile(galleryPath, gallerySvg(cages, startingCages().size()));
  return 0;
}

int writeOneCage(const std::string& atoms, const std::string& pentagons,
                 const std::filesystem::path& file) {
  std::size_t end = 0;
  const Spiral spiral{std::stoi(atoms, &end), parsePentagons(pentagons)};
  if (end != atoms.size()) throw std::invalid_argument("the number of atoms is a whole number");
  const Result result = timed({0, [&] { return cageFromSpiral(file.stem().string(), spiral); }});
  writeFile(file, cageFileText(result.built.cage));
  printLine(result.built, result.seconds);
  std::printf("canonical spiral %s\n", text(canonicalSpiral(dualOf(result.built.cage))).c_str());
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  const bool oneCage = argc > 1 && std::string(argv[1]) == "--spiral";
  if (oneCage ? argc != 5 : (argc < 2 || argc > 3)) {
    std::cerr << "usage: cagegen OUTPUT_DIR [SVG_PATH]\n"
                 "       cagegen --spiral ATOMS PENTAGONS FILE\n";
    return 2;
  }
  try {
    return oneCage ? writeOneCage(argv[2], argv[3], argv[4])
                   : writeEveryCage(argv[1], argc == 3 ? argv[2] : nullptr);
  } catch (const std::exception& e) {
    std::cerr << "cagegen: " << e.what() << "\n";
    return 1;
  }
}
