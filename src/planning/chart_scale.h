#pragma once
// The value axis the planning charts share: grid steps a reader takes in at a glance.

namespace zolta::planning {

// A step of 1, 2 or 5 times a power of ten that splits the range into about four parts.
double niceStep(double range);

}  // namespace zolta::planning
