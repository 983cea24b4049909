// load_fuzzer.cpp: arbitrary bytes loaded as a source game and as a compiled one, then queried.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <set>
#include <string>

#include "fuzz/fuzz-entry.h"
#include "fuzz/fuzz-interface.h"
#include "gamefile/readfile.h"
#include "util/keth-error.h"
#include "util/trace.h"

namespace {

std::FILE* trace_sink = nullptr;

// The questions the engine asks of a loaded file, for the first few rooms and objects.
void ask(const KethFile& file)
{
    unsigned asked = 0;
    for (const auto& [name, kind] : file.obj_types) {
        if (++asked > 16)
            break;
        std::string value;
        file.get_obj_property(name, "look", value);
        file.get_obj_property(name, "weight", value);
        file.get_obj_action(name, "take", value);
        file.get_obj_keys(name);
    }
    for (const char* kind : {"game", "room", "object", "procedure", "text"}) {
        for (unsigned i = 0; i < file.block_count(kind) && i < 4; ++i)
            block_text(file.block(kind, i));
    }
}

// A game and the library it includes travel as one input, the library after this line.
constexpr const char library_marker[] = "\n%%library\n";

void load(const std::string& text)
{
    FuzzInterface gi;
    gi.file_text = text;
    if (const std::size_t at = text.find(library_marker); at != std::string::npos) {
        gi.file_text = text.substr(0, at);
        gi.library_text = text.substr(at + sizeof library_marker - 1);
    }
    try {
        ask(load_game_file(&gi, FuzzInterface::game_name));
    } catch (const KethError&) {
        // A load error is what a broken file should give.
    }
}

}  // namespace

KETH_FUZZ_INITIALIZE(load_fuzzer)
{
    trace_sink = std::fopen("/dev/null", "w");
    return 0;
}

KETH_FUZZ_ONE_INPUT(load_fuzzer)
{
    // Traces cost a flush a line, so only inputs with an odd first byte build them.
    set_trace_stream(size > 0 && (data[0] & 1) ? trace_sink : nullptr);
    const std::string bytes(reinterpret_cast<const char*>(data), size);
    load(bytes);
    load(std::string("QCGF002") + '\x01' + bytes);
    return 0;
}
