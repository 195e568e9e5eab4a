/*
 * Builds prefix, balance and suffix into one string and hands it to the label, if one is set.
 */
#include "services/stock/StockText.h"

#include <cstdio>

#include "services/stock/StockStatic.h"

namespace KivExtras {

namespace {

// "0.00" gives two decimals, "0" none, "#.###" three.
int DecimalsOf(const std::string& pattern) {
    auto point = pattern.find('.');
    if (point == std::string::npos) return 0;
    int count = 0;
    // Counting stops at the first character that is neither 0 nor #, so "0.0 x" gives one decimal.
    for (size_t i = point + 1; i < pattern.size() && (pattern[i] == '0' || pattern[i] == '#'); ++i) ++count;
    return count;
}

}  // namespace

void StockText::UpdateText() {
    _stringBuilder.clear();
    _stringBuilder += prefix;
    if (getRounded) {
        _stringBuilder += std::to_string(StockStatic::GetStockRounded(targetStockType));
    } else {
        // snprintf cuts anything beyond 63 characters instead of overrunning the buffer.
        char buffer[64];
        std::snprintf(buffer, sizeof buffer, "%.*f", DecimalsOf(floatFormat),
                      static_cast<double>(StockStatic::GetStock(targetStockType)));
        _stringBuilder += buffer;
    }
    _stringBuilder += suffix;
    if (stockTextField) stockTextField->SetText(_stringBuilder);
}

}  // namespace KivExtras
