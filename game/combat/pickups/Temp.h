#pragma once
#include <cstdint>

/// Kinds of item a pick reports.
enum class Temp : int32_t { None = 0, Something = 1 };
