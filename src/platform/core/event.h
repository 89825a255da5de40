#pragma once
// Lists of handlers. Handlers may be added or removed while the list is being called; a handler added
// with an owner dies with that owner.

#include <functional>
#include <memory>
#include <utility>
#include <vector>

#include "platform/core/ref.h"

namespace engine {

template <class... A>
class Event {
public:
    using Handler = std::function<void(A...)>;

    /// A handler that lives as long as the event.
    int Add(Handler h) { return Insert(nullptr, std::move(h)); }
    /// A handler that is dropped once `owner` is destroyed.
    int Add(const Lifetime& owner, Handler h) { return Insert(owner.Token(), std::move(h)); }
    void Remove(int id) {
        for (auto& e : entries_)
            if (e->id == id) e->removed = true;
        Compact();
    }
    void Clear() {
        for (auto& e : entries_)
            e->removed = true;
        Compact();
    }
    bool Empty() const {
        for (auto& e : entries_)
            if (Live(*e)) return false;
        return true;
    }

    /// Calls every live handler present when the call began, in the order they were added.
    void Invoke(A... args) const {
        auto snapshot = entries_;
        ++calling_;
        try {
            for (auto& e : snapshot)
                if (Live(*e)) e->handler(args...);
        } catch (...) {
            --calling_;
            throw;
        }
        --calling_;
        const_cast<Event*>(this)->Compact();
    }
    void operator()(A... args) const { Invoke(std::forward<A>(args)...); }

private:
    struct Entry {
        int id;
        std::shared_ptr<LifeToken> owner;  // null: no owner
        Handler handler;
        bool removed = false;
    };
    static bool Live(const Entry& e) { return !e.removed && (!e.owner || e.owner->alive); }

    int Insert(std::shared_ptr<LifeToken> owner, Handler h) {
        entries_.push_back(std::make_shared<Entry>(Entry{nextId_, std::move(owner), std::move(h)}));
        return nextId_++;
    }
    void Compact() {
        if (calling_) return;
        std::erase_if(entries_, [](const std::shared_ptr<Entry>& e) { return !Live(*e); });
    }

    std::vector<std::shared_ptr<Entry>> entries_;
    int nextId_ = 1;
    mutable int calling_ = 0;
};

}  // namespace engine
