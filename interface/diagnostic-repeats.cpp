// diagnostic-repeats.cpp: a diagnostic that a game repeats in one call is written a few
// times, then counted, and the count is summarised when the call ends.
#include "interface/diagnostic-repeats.h"

bool DiagnosticRepeats::admit(const std::string& text)
{
    auto written = writes_.find(text);
    if (written == writes_.end()) {
        if (writes_.size() >= texts_most) {
            ++unremembered_;
            return false;
        }
        writes_.emplace(text, 1);
        return true;
    }
    if (written->second < writes_most) {
        ++written->second;
        return true;
    }
    if (held_back_[text]++ == 0)
        order_.push_back(text);
    return false;
}

std::vector<std::string> DiagnosticRepeats::summary()
{
    std::vector<std::string> lines;
    for (const std::string& text : order_)
        lines.push_back(text + " ... repeated " + std::to_string(held_back_[text]) +
                        " more times");
    if (unremembered_ > 0)
        lines.push_back("... " + std::to_string(unremembered_) + " more diagnostics");
    held_back_.clear();
    writes_.clear();
    order_.clear();
    unremembered_ = 0;
    return lines;
}
