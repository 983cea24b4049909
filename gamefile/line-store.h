// line-store.h: the text of the lines the loader makes itself, kept in place for its views.
#pragma once

#include <cstddef>
#include <memory>
#include <string_view>
#include <vector>

// The loader's lines are views into the file's text; the few lines it makes (joined lines,
// rewritten conditions, the procedures of braced scripts) are copied into a store like this,
// in large chunks, so that a line costs no heap block of its own and the views stay valid,
// wherever they point, until the blocks are built.
class LineStore {
public:
    // A view of a copy of text, valid as long as the store; never a null view.
    std::string_view keep(std::string_view text);

private:
    static constexpr std::size_t chunk_size = std::size_t{64} << 10;
    std::vector<std::unique_ptr<char[]>> chunks_;
    char* free_ = nullptr;
    std::size_t room_ = 0;
};
