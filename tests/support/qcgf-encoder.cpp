// qcgf-encoder.cpp: the compiled-game writer for tests, on the decoder's own byte tables.
#include <algorithm>

#include "support/qcgf-encoder.h"

#include "gamefile/loader.h"

#include <gtest/gtest.h>

// Writes compiled game files for the loader's tests. Keyword codes are looked up in the decoder's
// own tables, so writer and decoder share one set of codes. The encoder's methods append to body_
// and return the encoder for chaining; line() translates a source line through them, and file()
// puts the header in front.
int qcgf_keyword_code(const std::string& word)
{
    // The tables hold "" for bytes without a word, so an empty word would otherwise match the
    // first such gap.
    if (word.empty())
        return -1;
    for (const auto* table : {&compiled_tokens, &quest4_compiled_tokens}) {
        for (unsigned b = 0; b < table->size(); ++b) {
            if (word == (*table)[b])
                return static_cast<int>(b);
        }
    }
    return -1;
}

std::string qcgf_quest4_word(unsigned char b)
{
    return quest4_compiled_tokens[b];
}

std::string qcgf_table_word(unsigned char b)
{
    return compiled_tokens[b];
}

std::string qcgf_complement(const std::string& text)
{
    std::string out;
    // 'A' (0x41) becomes 0xBE, and a second pass restores it. A byte 0xFF would become 0x00, which
    // ends a parameter, so such text does not fit in one.
    for (char c : text)
        out += static_cast<char>(0xFF - static_cast<unsigned char>(c));
    return out;
}

QcgfEncoder& QcgfEncoder::keyword(const std::string& word)
{
    const int code = qcgf_keyword_code(word);
    EXPECT_GE(code, 0) << "no byte for keyword " << word;
    // EXPECT_GE records the failure without stopping, so some byte must still be written.
    return byte(static_cast<unsigned char>(code < 0 ? 0x60 : code));
}

QcgfEncoder& QcgfEncoder::param(const std::string& text)
{
    body_ += '\x0A';
    body_ += qcgf_complement(text);
    body_ += '\x00';
    return *this;
}

QcgfEncoder& QcgfEncoder::raw(const std::string& text)
{
    body_ += '\xFE';
    body_ += text;
    body_ += '\xFE';
    return *this;
}

QcgfEncoder& QcgfEncoder::end_line()
{
    return byte(0xFF);
}

QcgfEncoder& QcgfEncoder::text_line(const std::string& text)
{
    body_ += qcgf_complement(text);
    body_ += '\x00';
    return *this;
}

QcgfEncoder& QcgfEncoder::end_text()
{
    return byte(0xFD);
}

QcgfEncoder& QcgfEncoder::byte(unsigned char b)
{
    body_ += static_cast<char>(b);
    return *this;
}

QcgfEncoder& QcgfEncoder::line(const std::string& source)
{
    std::size_t i = 0;
    while (i < source.size()) {
        if (source[i] == ' ') {
            ++i;
            continue;
        }
        if (source[i] == '<') {
            const std::size_t close = source.find('>', i);
            // Without a closing >, the rest of the line becomes the parameter, and i then moves
            // past the end and stops the loop. Spaces between the brackets are kept.
            const std::size_t end = close == std::string::npos ? source.size() : close;
            param(source.substr(i + 1, end - i - 1));
            i = end + 1;
            continue;
        }
        // A word runs to the next space, so a < inside it does not start a parameter: "a<b>" is
        // looked up whole.
        const std::size_t end = std::min(source.find(' ', i), source.size());
        const std::string word = source.substr(i, end - i);
        if (qcgf_keyword_code(word) >= 0)
            keyword(word);
        else
            raw(word);
        i = end;
    }
    return end_line();
}

std::string QcgfEncoder::file() const
{
    return std::string("QCGF002") + '\x01' + body_;
}
