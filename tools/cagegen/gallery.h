// The gallery: every cage seen from one side, its rings filled and shaded, pentagons in
// orange, under its menu number or its label.
#ifndef ENDOHEDRAL_CAGEGEN_GALLERY_H
#define ENDOHEDRAL_CAGEGEN_GALLERY_H

#include "cage.h"

#include <string>
#include <vector>

namespace cages {

// The first `menuCages` of the cages are the menu's, in menu order (the first is number 1);
// the others are shown by their labels.
std::string gallerySvg(const std::vector<Cage>& cages, std::size_t menuCages);

}  // namespace cages

#endif
