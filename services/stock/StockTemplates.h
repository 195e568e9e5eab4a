#pragma once

namespace KivExtras {

// Names of the currency templates registered by the game's content.
struct StockTemplates {
    // Screen canvas with the counter cards (coin, gem, emerald), the pickup
    // controller and its moving canvas on top.
    static constexpr const char* kStockHud = "Stock HUD";
    static constexpr const char* kCoinCounterCard = "Coin Counter Card";
    static constexpr const char* kGemCounterCard = "Gem Counter Card";
    static constexpr const char* kEmeraldCounterCard = "Emerald Counter Card";
    static constexpr const char* kCoinPickup = "Coin Pickup";
    static constexpr const char* kGemPickup = "Gem Pickup";
    static constexpr const char* kEmeraldPickup = "Emerald Pickup";
    static constexpr const char* kCoinPickup3D = "Coin Pickup 3D";
    static constexpr const char* kGemPickup3D = "Gem Pickup 3D";
    static constexpr const char* kEmeraldPickup3D = "Emerald Pickup 3D";
    // Asset of the stock sprites ("Stock_Coin", ...).
    static constexpr const char* kSpriteCatalogAsset = "StockSpriteCatalog";
};

}  // namespace KivExtras
