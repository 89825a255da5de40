#pragma once
// The field dungeon's pickups and what each pays; the "Object" row of the kind is read at every pickup.

#include <cstdint>
#include <string>

#include "foundation/data/csv_parser.h"

enum class DropKind : int32_t { GOLD = 0, RUBY = 1, CRYSTAL = 2, POTION = 3, EXP = 4 };

class DropData {
public:
    explicit DropData(DropKind kind = DropKind::GOLD) : kind(kind) {}

    DropKind kind;
    int32_t gain_type = 0;
    std::string name;
    float probability = 0;
    int32_t count = 0;
    int32_t increase_per = 0;
    int32_t skill_id = 0;

    /// A failing cell is logged and the pickup kept as filled.
    DropData& LoadData(const CsvRow& cells);
    /// Reads the kind's row of "Object".
    DropData& Load();
    /// Pays the pickup at a field stage; returns the amount of currency or experience paid.
    int64_t Get(int32_t stageNum);
};
