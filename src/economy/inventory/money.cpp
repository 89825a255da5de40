#include "economy/inventory/money.h"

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
}

bool Money::AddValue(const engine::BigInt& amount, bool save) {
    if (!Global::isCheatNoMoney && amount + money < 0) return false;
    if (Global::isCheatNoMoney && amount.Sign() < 0) return true;
    Set(money + amount);
    if (save) SaveData();
    return true;
}

void Money::SaveData() const {
    DataManager::SAVEDATA(MoneyKey(type), money.ToString());
}
