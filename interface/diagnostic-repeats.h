// diagnostic-repeats.h: a diagnostic that a game repeats in one call is written a few times,
// then counted, and the count is summarised when the call ends.
#pragma once

#include <cstddef>
#include <string>
#include <unordered_map>
#include <vector>

class DiagnosticRepeats {
public:
    // Writes of one text in one call; after them it is only counted.
    static constexpr unsigned writes_most = 10;
    // Different texts remembered in one call; texts after them are only counted, all
    // together, so memory stays bounded whatever a loop reports.
    static constexpr std::size_t texts_most = 1000;

    // Whether text is to be written now.
    bool admit(const std::string& text);
    // "TEXT ... repeated N more times" for each text held back, in the order they first
    // came, then "... N more diagnostics" for texts not remembered; and forgets them all.
    std::vector<std::string> summary();

private:
    std::unordered_map<std::string, unsigned long> held_back_;
    std::unordered_map<std::string, unsigned> writes_;
    std::vector<std::string> order_;
    unsigned long unremembered_ = 0;
};
