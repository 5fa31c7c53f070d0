#pragma once

#include <string>
#include <vector>

namespace talvor {

/// Of a record's texts by language index, the one for the current language; the first when that one is empty.
std::string InLanguage(const std::vector<std::string>& texts);

}  // namespace talvor
