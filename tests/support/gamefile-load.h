// gamefile-load.h: loading small game texts held in memory, for the loader's tests.
#pragma once

#include <string>
#include <vector>

#include "gamefile/readfile.h"
#include "support/recording-interface.h"
#include "util/keth-error.h"

inline KethFile load_text(const std::string& text)
{
    RecordingInterface gi;
    gi.files["game.asl"] = text;
    return load_game_file(&gi, "game.asl");
}

// The message of the KethError loading raises, or "" when the text loads.
inline std::string load_error(const std::string& text)
{
    try {
        load_text(text);
    } catch (const KethError& e) {
        return e.what();
    }
    return "";
}

inline std::vector<std::string> preprocessed(const std::string& text)
{
    std::vector<std::string> raw = split_lines(text);
    std::vector<std::string> out;
    preprocess(raw, out);
    return out;
}

// The body of the first block of a kind named name, or a marker line when there is none.
inline std::vector<std::string> block_lines(const KethFile& file, const std::string& kind,
                                            const std::string& name)
{
    const KethBlock* block = file.find_by_name(kind, name);
    if (!block)
        return {"<no " + kind + " " + name + ">"};
    return block->lines;
}
