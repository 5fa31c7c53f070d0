#pragma once

#include "platform/saved.h"

namespace talvor {
using platform::LoadRecord;
using platform::NotNegative;
using platform::Prefs;
using platform::Saved;
using platform::SavedAt;
using platform::SaveRecord;
}  // namespace talvor
