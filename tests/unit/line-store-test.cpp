// line-store-test.cpp: the loader's own lines stay in place while more are kept.
#include <string>
#include <string_view>
#include <vector>

#include <gtest/gtest.h>

#include "gamefile/line-store.h"

TEST(LineStore, ViewsStayValidAcrossChunks)
{
    LineStore store;
    std::vector<std::string> texts;
    std::vector<std::string_view> views;
    // Small lines over several chunks, an empty one, and lines longer than a chunk between.
    for (int i = 0; i < 20000; ++i) {
        std::string text = "line " + std::to_string(i);
        if (i % 5000 == 0)
            text = std::string(100000 + i, 'x');
        if (i == 7)
            text.clear();
        texts.push_back(text);
        views.push_back(store.keep(texts.back()));
    }
    for (std::size_t i = 0; i < texts.size(); ++i) {
        EXPECT_EQ(views[i], texts[i]) << i;
        EXPECT_NE(views[i].data(), nullptr) << i;
    }
}
