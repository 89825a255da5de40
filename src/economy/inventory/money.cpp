/*
 * Holds one currency's balance together with the part of it whose coins are still flying to the
 * currency bar. Changes to the balance go through Set, which keeps the flying part within the
 * balance and redraws the label; Land lowers the flying part alone. Saving is a separate step that
 * writes the full balance, flying coins included.
 */
#include "economy/inventory/money.h"

#include "foundation/text/ui_text_key.h"
#include "foundation/ui/ui_manager.h"
#include "platform/ui/label.h"
#include "platform/ui/tween.h"

#include "foundation/data/data_manager.h"
#include "foundation/data/global.h"

const char* MoneyKey(MoneyType type) {
    switch (type) {
        case MoneyType::Gold:
            return "Gold";
        case MoneyType::Ruby:
            return "Ruby";
        case MoneyType::Crystal:
            return "Crystal";
        case MoneyType::Jelly:
            return "Jelly";
        case MoneyType::Medal:
            return "Medal";
        case MoneyType::Divine:
            return "Divine";
        default:
            return "None";
    }
}

void Money::Set(const engine::BigInt& amount) {
    money = amount;
    // A spend may use coins that have not landed yet; the bar then has nothing left to wait for.
    if (inFlight_ > money) inFlight_ = money.Sign() > 0 ? money : engine::BigInt(0);
    ShowAmount();
}

engine::BigInt Money::Shown() const {
    return money - inFlight_;
}

void Money::ShowAmount() {
    // The currency bar's chips are narrow: an amount that would have to shrink there below four-fifths of its size
    // loses its tenths instead.
    constexpr float kLeastScale = 0.8f;
    // The label is looked up at each redraw, so a currency without a bar still keeps its balance
    // and merely draws nothing.
    if (auto* label = targetLabel.TryGet())
        label->SetText(Global::ConvertSIPrefixesToFit(Shown(), "N0", [label](std::string_view text) {
            return engine::Text::MeasureWidth(text, label->style) * kLeastScale <= label->size.x;
        }));
}

void Money::Pulse() {
    if (auto* pulse = targetEffect.TryGet()) {
        // Rewinding first lets a pulse that is still running start over when the next coins land.
        pulse->ResetToBeginning();
        pulse->PlayForward();
    }
}

void Money::AddInFlight(const engine::BigInt& amount) {
    if (amount.Sign() <= 0) return;
    // Raised before Set, because Set redraws the bar from both numbers. With 100 held and 50
    // added, the balance becomes 150 and the bar stays at 100; in the other order it would show
    // 150 at once.
    inFlight_ += amount;
    Set(money + amount);
    SaveData();
}

void Money::Land(const engine::BigInt& amount) {
    if (amount.Sign() <= 0) return;
    // A spend may already have cut the flying part: landing 30 when 20 are left gives 0, not -10.
    inFlight_ = amount < inFlight_ ? inFlight_ - amount : engine::BigInt(0);
    ShowAmount();
    Pulse();
}

bool Money::AddValue(const engine::BigInt& amount, bool save) {
    // Spending the exact balance is allowed: 100 - 100 is 0, which is not below zero. The refusal
    // holds even when there is no UI manager to show the popup.
    if (!Global::isCheatNoMoney && amount + money < 0) {
        if (auto* ui = UIManager::I()) ui->ShowWarningPopup(Text_UI_NoMoney);
        return false;
    }
    // Leaves before Set and SaveData, so a free spend is neither shown nor stored.
    if (Global::isCheatNoMoney && amount.Sign() < 0) return true;
    Set(money + amount);
    if (save) SaveData();
    if (amount.Sign() > 0) Pulse();
    return true;
}

void Money::SaveData() const {
    DataManager::SAVEDATA(MoneyKey(type), money.ToString());
}
