#pragma once
#include <cstdint>

/// The kinds of pooled members.
enum class UnitType : int32_t { Cell = 0 };
