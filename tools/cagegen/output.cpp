// The cage file's text and the summary line of a cage.
#include "output.h"

#include "six_decimals.h"
#include "symmetry.h"

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <map>
#include <stdexcept>

namespace cages {

std::string coordinate(double value) {
  char text[64];
  std::snprintf(text, sizeof text, "%.6f", withoutNegativeZero(value));
  return text;
}

// One line per atom, in atom order, with nothing before or after.
std::string cageFileText(const Cage& cage) {
  std::string text;
  for (const Vec3& a : cage.atoms)
    text += "C  " + coordinate(a.x()) + "  " + coordinate(a.y()) + "  " + coordinate(a.z()) + "\n";
  return text;
}

void writeFile(const std::filesystem::path& path, const std::string& text) {
  // Binary mode writes "\n" as LF on every platform, which keeps the files identical byte for
  // byte.
  std::ofstream out(path, std::ios::binary);
  out << text;
  // Closing before the check means a failure while flushing is caught too.
  out.close();
  if (!out) throw std::runtime_error("cannot write " + path.string());
}

std::string summary(const Cage& cage) {
  // Each bond lies between two rings; its kind is how many of them are pentagons.
  std::map<Bond, int> pentagonsBeside;
  for (const Face& f : faces(cage))
    for (std::size_t k = 0; k < f.size(); ++k) {
      const int a = f[k], b = f[(k + 1) % f.size()];
      // The kind counts the pentagons beside a bond: 0 for 6-6, 1 for 5-6 and 2 for 5-5. A bond
      // with two pentagons gets 1 from each side.
      pentagonsBeside[{std::min(a, b), std::max(a, b)}] += f.size() == 5 ? 1 : 0;
    }
  double sum[3] = {0.0, 0.0, 0.0};
  int count[3] = {0, 0, 0};
  double shortest = 1e9, longest = 0.0;
  for (const Bond& b : bonds(cage)) {
    const double length = (cage.atoms[b[0]] - cage.atoms[b[1]]).norm();
    // at() throws if the bond is an edge of no ring.
    const int kind = pentagonsBeside.at(b);
    sum[kind] += length;
    ++count[kind];
    shortest = std::min(shortest, length);
    longest = std::max(longest, length);
  }
  double inner = 1e9, outer = 0.0, radiusSum = 0.0;
  for (const Vec3& a : cage.atoms) {
    inner = std::min(inner, a.norm());
    outer = std::max(outer, a.norm());
    // Radii are measured from the origin.
    radiusSum += a.norm();
  }
  auto mean = [&](int kind) {
    // A kind with no bonds, such as 5-5 in C60, prints a dash padded to six characters, the width
    // of "1.4580".
    if (count[kind] == 0) return std::string("  -   ");
    char text[32];
    std::snprintf(text, sizeof text, "%.4f", sum[kind] / count[kind]);
    return std::string(text);
  };
  char text[256];
  std::snprintf(text, sizeof text,
                "%-9s N=%-5zu %-3s 5-5 %s  5-6 %s  6-6 %s  bonds %.4f-%.4f  radius %.3f-%.3f "
                "mean %.3f",
                cage.name.c_str(), cage.atoms.size(), groupName(cage.group), mean(2).c_str(),
                mean(1).c_str(), mean(0).c_str(), shortest, longest, inner, outer,
                radiusSum / cage.atoms.size());
  return text;
}

}  // namespace cages
