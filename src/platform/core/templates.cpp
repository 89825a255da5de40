/*
 * Keeps builder functions in a static map by path and calls one for each requested copy, inside a
 * BuildScope so that the copy's Awake and OnEnable wait. Paths asked for but not found collect in
 * a list beside the map.
 */
#include "platform/core/templates.h"

#include <algorithm>
#include <map>

#include "platform/core/log.h"
#include "platform/core/object.h"
#include "platform/core/world.h"

namespace engine {
namespace {

struct Registry {
    std::map<std::string, TemplateBuilder, std::less<>> builders;
    std::vector<std::string> missing;
};

Registry& TheRegistry() {
    static Registry r;
    return r;
}

}  // namespace

void Templates::Register(std::string path, TemplateBuilder builder) {
    TheRegistry().builders[std::move(path)] = std::move(builder);
}

bool Templates::Has(std::string_view path) {
    return TheRegistry().builders.count(path) > 0;
}

Object* Templates::Instantiate(std::string_view path, Object* parent) {
    auto& r = TheRegistry();
    auto it = r.builders.find(path);
    if (it == r.builders.end()) {
        if (std::find(r.missing.begin(), r.missing.end(), path) == r.missing.end()) r.missing.emplace_back(path);
        Log::Error("no template " + std::string(path));
        return nullptr;
    }
    // A template that instantiates another only deepens the build, so both are finished when the
    // outermost scope ends.
    BuildScope build;
    return it->second(parent);
}

const std::vector<std::string>& Templates::Missing() {
    return TheRegistry().missing;
}

void Templates::Reset() {
    TheRegistry().missing.clear();
}

}  // namespace engine
