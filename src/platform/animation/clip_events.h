#pragma once
// Which keyed events a clip passes as its time moves forward: those after `from` up to and including `to`, and the
// one at `from` too when `includeFrom` (the first step of a clip). A looping clip repeats its events each pass.

#include <cmath>
#include <vector>

namespace engine {

template <class E, class Fn>
void ForEachPassedEvent(const std::vector<E>& events, float length, bool loop, float from, float to, bool includeFrom,
                        Fn&& fn) {
    if (events.empty() || to < from) return;
    auto span = [&](float a, float b, bool closedStart) {
        for (const E& e : events)
            if ((closedStart ? e.time >= a : e.time > a) && e.time <= b) fn(e);
    };
    if (!loop || length <= 0) {
        span(from, to, includeFrom);
        return;
    }
    const float first = std::floor(from / length), last = std::floor(to / length);
    for (float pass = first; pass <= last; ++pass) {
        const float a = pass == first ? from - pass * length : 0;
        const float b = pass == last ? to - pass * length : length;
        span(a, b, pass != first || includeFrom);
    }
}

/// How many times the clip reached its end between the two times (at most once for a clip that does not loop).
inline int PassedEnds(float length, bool loop, float from, float to) {
    if (length <= 0 || to <= from) return 0;
    if (loop) return int(std::floor(to / length) - std::floor(from / length));
    return from < length && to >= length ? 1 : 0;
}

}  // namespace engine
