#pragma once
// The "Blacksmith" table: the smith's own strokes (row 0) and the strokes of the player's taps (row 1).

#include <cstdint>

struct BlackSmithData {
    int32_t id = 0;
    int32_t nameid = 0;
    int32_t stamina = 0;
    float hammering_speed = 0;
    int32_t hammering_exp = 0;  ///< experience of one stroke
    int32_t stamina_reduction_per_time = 0;
    float stamina_reduction_time_interval_second = 0;
};

class BlackSmith {
public:
    BlackSmithData data;
    BlackSmithData user;

    /// Throws when a cell does not parse.
    void LoadData();
};
