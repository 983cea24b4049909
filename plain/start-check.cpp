// start-check.cpp: telling whether set_game started the game.
#include "plain/start-check.h"

#include "plain/plain-interface.h"
#include "runner/keth-impl.h"

std::optional<std::string> start_failure(const KethPlainInterface& gi,
                                         const keth_implementation& engine)
{
    if (!gi.file_error.empty())
        return gi.file_error;
    if (engine.gf.blocks.empty()) {
        if (!gi.kept_diagnostics.empty())
            return gi.kept_diagnostics.back();
        return std::string("it holds no game definitions");
    }
    return std::nullopt;
}
