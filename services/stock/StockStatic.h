#pragma once

#include <functional>
#include <map>

#include "engine/math/Vec.h"
#include "engine/scene/Transform.h"
#include "services/stock/StockTypes.h"

namespace KivExtras {

class ICustomStock;

// The one way into the currencies: balances (saved in StockSave), running
// tallies (never saved), and the change messages on the bus. Main thread only.
//
// Amounts are not checked for sign, but a NaN or infinite amount, or one whose
// result is not finite, is refused with a warning and changes nothing: once in
// a balance it would be written to the record and make the file unreadable.
class StockStatic {
public:
    StockStatic() = delete;

    using Action = std::function<void()>;

    static std::map<StockTypes, float>& StockValuesDict();
    static std::map<StockTypes, float>& TempStockValuesDict();

    static float GetStock(StockTypes stock);
    static int GetStockRounded(StockTypes stock);
    static bool CanPurchase(StockTypes stock, float amount);
    static bool CanPurchase(StockTypes stock, int amount);
    static void IncreaseStock(StockTypes stock, float amount);
    // Stops at 0; the shortfall goes out as StockOutREvent before the change.
    static void DecreaseStock(StockTypes stock, float amount);
    // Publishes the change but leaves the tally and the file alone.
    static void SetStock(StockTypes stock, float value);

    static float GetTempStock(StockTypes stock);
    static int GetTempStockRounded(StockTypes stock);
    static void SetTempStock(StockTypes stock, float value);
    static void IncreaseTempStock(StockTypes stock, float amount);
    static void DecreaseTempStock(StockTypes stock, float amount);
    static void ResetTempStock();

    static void InitStocks();
    static void LoadStocks();
    static void SaveStocks();

    // Earnings arrive several times a frame on a full board, and each write of
    // the record costs a file replacement. While a StockManager runs, an
    // increase therefore only marks the record; the manager writes it at the
    // end of a frame, at most once per EarningsWriteInterval of the world's
    // unscaled time (real time in play, stepped in tests), and at once when
    // the game loses focus, pauses or is left. Decreases (spending)
    // always write at once, together with any earnings still pending, so a
    // purchase never outlives its price on the disc. Without a running manager
    // every change writes at once.
    static inline double EarningsWriteInterval = 0.25;
    static bool StockWritePending();
    // Writes the record when a write is pending and the interval has passed
    // since the last such write (or at once with force); `now` is the
    // caller's clock in seconds.
    static void FlushStocks(bool force, double now);
    // Counted by StockManager while it is enabled; it writes the balances as
    // it is disabled, pending earnings included.
    static void AddEarningsWriter(int delta);

    // Pickups fly to the stock's counter; each credits its share on arrival,
    // then calls onFinished. With no pickup controller in the scene nothing is
    // credited.
    static void SpawnStock(StockTypes stock, int count, float increasePerAmount, Action onFinished = {});
    static void SpawnStock(StockTypes stock, engine::Vec3 startPos, int count, float increasePerAmount,
                           Action onFinished = {});
    static void SpawnStock3D(StockTypes stock, int count, float increasePerAmount, Action onFinished = {});
    static void SpawnStock3D(StockTypes stock, engine::Vec3 startPos, int count, float increasePerAmount,
                             Action onFinished = {});
    // Pickups fly from the counter to target; each debits its share on arrival.
    static void DeSpawnStock(StockTypes stock, engine::Transform* target, int count, float decreasePerAmount,
                             Action perFinishedAction = {}, Action lastFinishedAction = {});

    static void CollectCustomStock(ICustomStock* customStock, StockTypes stock,
                                   Action onCollectedAction = {});
    static void CollectCustomStock(ICustomStock* customStock, engine::Transform* target,
                                   Action onCollectedAction = {});

    // Empties the maps and drops the reused messages (tests only).
    static void ResetProcessStateForTests();

private:
    static void PublishValueChangedREvent(StockTypes stock, float unchanged, float changed);
    static void PublishStockOutREvent(StockTypes stock, float remaining);
};

}  // namespace KivExtras
