// qcgf-encoder.h: a test-only writer of compiled (QCGF002) game files, byte by byte.
#pragma once

#include <string>

// Builds the body of a compiled game; file() puts the header and its spare byte in front.
class QcgfEncoder {
public:
    // The keyword's byte (its first code where a word has two, the older table first);
    // unknown words fail the test.
    QcgfEncoder& keyword(const std::string& word);
    // 0x0A, the complemented text, 0x00.
    QcgfEncoder& param(const std::string& text);
    // 0xFE, the bytes as they are, 0xFE.
    QcgfEncoder& raw(const std::string& text);
    QcgfEncoder& end_line();
    // A line of a text-like body: the complemented text and 0x00.
    QcgfEncoder& text_line(const std::string& text);
    // The 0xFD that ends a text-like body.
    QcgfEncoder& end_text();
    QcgfEncoder& byte(unsigned char b);
    // A source line: words become keyword bytes, <...> parameters, anything else a raw run;
    // then the line end.
    QcgfEncoder& line(const std::string& source);

    const std::string& body() const { return body_; }
    std::string file() const;

private:
    std::string body_;
};

// The byte of a keyword in the compiler's table, or -1.
int qcgf_keyword_code(const std::string& word);
// The word the compiler's table holds for a byte ("" where it holds none).
std::string qcgf_table_word(unsigned char b);
// The word Quest 4 added for a byte ("" where it added none).
std::string qcgf_quest4_word(unsigned char b);
// Every byte complemented.
std::string qcgf_complement(const std::string& text);
