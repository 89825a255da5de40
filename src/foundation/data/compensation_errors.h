#pragma once
// The one-time compensations for faults of earlier releases: which are owed in this run and which have been paid
// for good (stored under "ErrorReward").

#include <cstdint>
#include <vector>

enum class ErrorCode : int32_t { ERROR_WEAPON_ANIMATION_1 = 1 };

struct ErrorList {
    std::vector<ErrorCode> list;
    bool Contains(ErrorCode code) const;
};

class ErrorReward {
public:
    ErrorList solvedError;    ///< paid; stored
    ErrorList occurredError;  ///< owed in this run; worked out again at every start

    void LoadData();
    void SaveData() const;
    /// Owes the code unless it was paid already. Does not store.
    void ErrorOccurred(ErrorCode code);
    /// Marks the code paid and stores the paid list.
    void ErrorSolved(ErrorCode code);
    bool IsErrorExists() const { return !occurredError.list.empty(); }
};
