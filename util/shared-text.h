// shared-text.h: a text that never changes in place, so that its copies can share one string.
#pragma once

#include <algorithm>
#include <cstddef>
#include <memory>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

// Reads as a const std::string and is assigned like one; a copy shares the text instead of
// copying it. For a text that many records repeat, such as the room that 2,000 objects are
// in: copy the SharedText, not the string it reads as, and the room's name is held once.
class SharedText {
public:
    SharedText() = default;
    SharedText(std::string text)
        : text_(text.empty() ? nullptr : std::make_shared<const std::string>(std::move(text)))
    {
    }
    SharedText(const char* text) : SharedText(std::string(text)) {}

    // Assigning the text it already holds keeps it shared.
    SharedText& operator=(std::string text)
    {
        if (text != str())
            *this = SharedText(std::move(text));
        return *this;
    }
    SharedText& operator=(const char* text) { return *this = std::string(text); }

    const std::string& str() const { return text_ ? *text_ : none(); }
    operator const std::string&() const { return str(); }
    bool empty() const { return !text_; }
    std::size_t size() const { return str().size(); }

    // Where the text is held, null for ""; copies give the same, so that what several
    // records hold between them can be counted.
    const void* storage() const { return text_.get(); }

    friend bool operator==(const SharedText& a, const SharedText& b)
    {
        return a.text_ == b.text_ || a.str() == b.str();
    }
    friend bool operator==(const SharedText& a, const std::string& b) { return a.str() == b; }
    friend bool operator==(const SharedText& a, const char* b) { return a.str() == b; }
    friend std::string operator+(const std::string& a, const SharedText& b)
    {
        return a + b.str();
    }
    friend std::string operator+(const SharedText& a, const std::string& b)
    {
        return a.str() + b;
    }
    friend std::string operator+(const char* a, const SharedText& b) { return a + b.str(); }
    friend std::string operator+(const SharedText& a, const char* b) { return a.str() + b; }
    friend std::ostream& operator<<(std::ostream& out, const SharedText& text)
    {
        return out << text.str();
    }

private:
    static const std::string& none()
    {
        static const std::string empty;
        return empty;
    }

    std::shared_ptr<const std::string> text_;
};

// A list of texts equals a list of strings that reads the same.
inline bool operator==(const std::vector<SharedText>& texts,
                       const std::vector<std::string>& strings)
{
    return std::equal(texts.begin(), texts.end(), strings.begin(), strings.end(),
                      [](const SharedText& a, const std::string& b) { return a == b; });
}
