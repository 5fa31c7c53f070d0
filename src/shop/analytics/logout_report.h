#pragma once

namespace talvor {

/// Tells the analytics service that play has ended, with the hero's attributes, the balances and the item counts.
void SendLogoutReport();

}  // namespace talvor
