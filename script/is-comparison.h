// is-comparison.h: the comparison that the "is" condition makes of its expanded value.
#pragma once

#include <optional>
#include <string>

// nullopt when the value holds no operator marker. signed_numbers: Quest's own rules read
// "-3" as a number. arithmetic: Quest 4's comparisons, of whole expressions and as numbers
// where both are.
std::optional<bool> compare_is(const std::string& value, bool signed_numbers = false,
                               bool arithmetic = false);
