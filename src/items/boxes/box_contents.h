#pragma once

#include <vector>

// What the equipment boxes hold, as item ids.
namespace talvor::box_contents {

/// White, or green three times in ten.
int Small();
/// Green, or blue or purple once in ten each.
int Big(bool surelyPurple);
/// Ten items from green to purple, with at least one purple.
std::vector<int> Ten();

}  // namespace talvor::box_contents
