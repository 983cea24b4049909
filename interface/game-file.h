// game-file.h: reading a whole game file for a front end, with a bound on its size.
#pragma once

#include <string>

enum class GameFileStatus { Read, Empty, Unreadable, TooLarge };

struct GameFileResult {
    GameFileStatus status = GameFileStatus::Unreadable;
    std::string data;    // the bytes, when status is Read
    std::string reason;  // for the player when status is not Read
};

GameFileResult read_game_file(const std::string& filename);
