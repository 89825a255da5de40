#pragma once
// The interface texts of the options, the coupon entry, the credits, the screen saver, the cloud-save preview and the
// loading cover.

enum OptionsText {
    Text_Options_On = 101800,
    Text_Options_Off = 101801,
    Text_Options_Language = 101802,
    Text_Options_Developer = 101803,
    Text_Options_CouponHint = 101804,
    Text_Options_Redeem = 101805,
    Text_Options_BurnInHint = 101806,
    Text_Options_CreditDesign = 101807,
    Text_Options_CreditArt = 101808,
    Text_Options_CreditSound = 101809,
    Text_Options_CreditCrew = 101810,
    Text_Options_CreditThanks = 101811,
    Text_Options_LanguageChanged = 101812,
    Text_Options_CloudSave = 101813,
    Text_Options_CloudSaveWarning = 101814,
    Text_Options_Loading = 101815,
};
