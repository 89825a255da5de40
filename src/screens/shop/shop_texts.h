#pragma once
// Interface texts of the shop screens.

enum ShopText : int {
    Text_Shop_LimitedBanner = 101600,
    Text_Shop_PackageBanner = 101601,
    Text_Shop_CostumeBanner = 101602,
    Text_Shop_KeeperGreeting = 101603,
    Text_Shop_KeeperInfo = 101604,
    // 101605 belongs to the character screens.
    Text_Shop_TermsPayment = 101606,
    Text_Shop_TermsDaily = 101607,
    Text_Shop_TermsVideo = 101608,
    Text_Shop_TermsLimited = 101609,
    Text_Shop_TermsSave = 101610,
};
