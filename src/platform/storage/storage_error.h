#pragma once
// A store that cannot be used at all: its folder is held by another running game, or cannot be read or written.
// The message is one line meant for the player; the host prints it and exits.

#include <stdexcept>
#include <string>

namespace engine {

class StorageError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

}  // namespace engine
