#include "playtest/bot/screen.h"

#include <charconv>

namespace playtest::bot {
namespace {

constexpr std::string_view kPopupPrefix = "Panel_";
constexpr double kThousand = 1e3, kMillion = 1e6;

}  // namespace

bool EndsWithPath(std::string_view path, std::string_view end) {
    if (end.empty() || path == end) return true;
    return path.size() > end.size() && path.ends_with(end) && path[path.size() - end.size() - 1] == '/';
}

const WidgetInfo* Screen::Find(std::string_view path) const {
    for (const auto& w : widgets_)
        if (EndsWithPath(w.path, path)) return &w;
    return nullptr;
}

bool Screen::Touchable(std::string_view path) const {
    for (const auto& w : widgets_)
        if (w.touchable && EndsWithPath(w.path, path)) return true;
    return false;
}

std::string Screen::Text(std::string_view path) const {
    const WidgetInfo* w = Find(path);
    return w ? w->text : std::string();
}

std::vector<std::string> Screen::Touchables(std::string_view part, std::string_view end) const {
    std::vector<std::string> out;
    for (const auto& w : widgets_)
        if (w.touchable && w.path.find(part) != std::string::npos && EndsWithPath(w.path, end)) out.push_back(w.path);
    return out;
}

std::string Screen::Popup() const {
    std::string found;
    for (const auto& w : widgets_) {
        auto at = w.path.find(kPopupPrefix);
        if (at == std::string::npos || (at > 0 && w.path[at - 1] != '/')) continue;
        auto end = w.path.find('/', at);
        found = w.path.substr(at, end == std::string::npos ? std::string::npos : end - at);
    }
    return found;
}

std::string Screen::PopupRoot(std::string_view name) const {
    for (const auto& w : widgets_) {
        auto at = w.path.find(name);
        if (at != std::string::npos && (at == 0 || w.path[at - 1] == '/')) return w.path.substr(0, at + name.size());
    }
    return {};
}

double Screen::Wallet(std::string_view currency) const {
    std::string path = "CurrencyBar/" + std::string(currency) + "/Amount";
    return ReadAmount(Text(path)).value_or(0);
}

std::string Screen::PriceCurrency(std::string_view button) const {
    // The currency icons are named after the currency, the water of the divine purse after its element.
    static constexpr std::pair<std::string_view, std::string_view> kIcons[] = {
        {"_Gold", "gold"},   {"_Ruby", "ruby"},   {"_Crystal", "crystal"},
        {"_Jelly", "jelly"}, {"_Medal", "medal"}, {"_Divine", "divine"}};
    const WidgetInfo* icon = Find(std::string(button) + "/Price/Icon");
    if (!icon) return {};
    for (const auto& [part, currency] : kIcons)
        if (icon->sprite.find(part) != std::string::npos) return std::string(currency);
    return {};
}

std::optional<double> ReadAmount(std::string_view text) {
    std::string digits;
    double scale = 1;
    for (char c : text) {
        if ((c >= '0' && c <= '9') || c == '.')
            digits += c;
        else if (c == 'K')
            scale = kThousand;
        else if (c == 'M')
            scale = kMillion;
        else if (c != ',' && c != ' ')
            return std::nullopt;
    }
    double value = 0;
    auto [p, ec] = std::from_chars(digits.data(), digits.data() + digits.size(), value);
    if (digits.empty() || ec != std::errc() || p != digits.data() + digits.size()) return std::nullopt;
    return value * scale;
}

bool ProgressFull(std::string_view text) {
    auto slash = text.rfind('/');
    if (slash == std::string_view::npos) return false;
    size_t from = slash;
    while (from > 0 && text[from - 1] != ' ' && text[from - 1] != '(')
        --from;
    size_t to = slash + 1;
    while (to < text.size() && text[to] != ')' && text[to] != ' ')
        ++to;
    auto done = ReadAmount(text.substr(from, slash - from));
    auto need = ReadAmount(text.substr(slash + 1, to - slash - 1));
    return done && need && *done >= *need;
}

}  // namespace playtest::bot
