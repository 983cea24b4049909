// resolve.h: the pure helpers of object resolution and synonym substitution.
#pragma once

#include <string>
#include <vector>

// Whether text is one alternative, or several (repeats allowed, any order) joined by single
// blanks. Alternatives are game text and compare with ASCII case folded.
bool match_object_alts(const std::string& text, const std::vector<std::string>& alts);

// Replaces every whole-word occurrence of word (bounded by blanks or the ends of text,
// compared with ASCII case folded) by replacement. The search resumes after each inserted
// text, so a replacement that contains the word is expanded once per occurrence. Once the
// result is longer than limit, the rest of text is copied unchanged.
std::string replace_whole_words(const std::string& text, const std::string& word,
                                const std::string& replacement,
                                std::size_t limit = std::string::npos);
