#pragma once
// One look at the screen: the visible widgets with the questions the sensible player asks of them.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "playtest/ui_probe.h"

namespace playtest::bot {

class Screen {
public:
    explicit Screen(std::vector<WidgetInfo> widgets) : widgets_(std::move(widgets)) {}

    /// The first visible widget whose path is `path` or ends with "/" + `path`.
    const WidgetInfo* Find(std::string_view path) const;
    bool Shows(std::string_view path) const { return Find(path) != nullptr; }
    bool Touchable(std::string_view path) const;
    /// The text of the label at the path; empty when it is not shown.
    std::string Text(std::string_view path) const;
    /// The full paths of the touchable widgets whose path holds `part` and ends with `end`.
    std::vector<std::string> Touchables(std::string_view part, std::string_view end) const;
    /// The name of an open popup ("Panel_Message"), the one drawn last when several are open; empty when none.
    std::string Popup() const;
    /// The full path of the popup root of that name.
    std::string PopupRoot(std::string_view name) const;
    /// The amount a currency bar shows, read as a player reads "12.5K".
    double Wallet(std::string_view currency) const;
    /// The currency ("gold", "ruby", ...) whose icon a price button shows; empty when it shows none.
    std::string PriceCurrency(std::string_view button) const;

    const std::vector<WidgetInfo>& Widgets() const { return widgets_; }

private:
    std::vector<WidgetInfo> widgets_;
};

/// "1,234", "12.5K", "3.2M", "7B", "2.0aa": the number a player reads; nullopt when it is no amount.
std::optional<double> ReadAmount(std::string_view text);
/// "(3/10)" or "3/10" at the end of a text: whether the first number has reached the second.
bool ProgressFull(std::string_view text);
/// Whether the path ends with the whole names of `end` ("Cell_3/Icon" ends with "Icon", not "con"); any path
/// ends with nothing.
bool EndsWithPath(std::string_view path, std::string_view end);

}  // namespace playtest::bot
