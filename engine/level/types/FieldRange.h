#pragma once

namespace engine::types {

// Which numbers a field takes. Counts, sizes, capacities and durations are NonNegative: level data
// giving them a negative value is refused, at the place it is written. Fields where a negative
// value means something (a mirroring scale, an index where -1 means none, a position) take Any.
// A NonNegative list, vector or colour holds no negative number anywhere in it.
enum class FieldRange { Any, NonNegative };

}  // namespace engine::types
