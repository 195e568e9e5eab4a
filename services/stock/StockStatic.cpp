/*
 * Keeps balances and running tallies in two process-wide maps. An increase or decrease is checked
 * for finite numbers, stored, added to or taken from the tally, published, and then written to the
 * record or marked for writing. InitStocks or LoadStocks has to come before the first change,
 * because SaveStocks copies every map entry over the record and an entry made by an early read
 * holds 0. Pickup requests go out through StockSpawnerStatic and touch a balance only in their
 * arrival callbacks.
 */
#include "services/stock/StockStatic.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <memory>
#include <optional>
#include <string>
#include <utility>

#include "core/events/RBuss.h"
#include "core/save/KSaver.h"
#include "core/util/EnumName.h"
#include "core/util/Rounding.h"
#include "engine/app/ProcessState.h"
#include "engine/log/Log.h"
#include "services/stock/StockREvents.h"
#include "services/stock/StockSave.h"
#include "services/stock/StockSpawnerController.h"
#include "services/stock/StockSpawnerStatic.h"

namespace KivExtras {

using KivCore::RBuss;

namespace {

std::unique_ptr<StockREvents::StockValueChangedREvent>& ValueChangedEvent() {
    static std::unique_ptr<StockREvents::StockValueChangedREvent> event;
    return event;
}

std::unique_ptr<StockREvents::StockOutREvent>& StockOutEvent() {
    static std::unique_ptr<StockREvents::StockOutREvent> event;
    return event;
}

// %g keeps six significant digits, so 1234567 is logged as 1.23457e+06; a NaN or infinity also
// prints as text.
std::string FloatText(float value) {
    char buffer[48];
    std::snprintf(buffer, sizeof buffer, "%g", static_cast<double>(value));
    return buffer;
}

// A NaN or infinity stored in a balance would be written to the record, and a
// record holding one cannot be read back, so such changes are refused.
bool RefuseNonFinite(const char* operation, StockTypes stock, float amount, float current) {
    if (std::isfinite(amount)) return false;
    engine::Log::Warning(std::string("StockStatic.") + operation + " refused the non-finite amount " +
                         FloatText(amount) + " for " + KivCore::EnumText(stock) + "; the value stays " +
                         FloatText(current));
    return true;
}

// Two finite floats can still overflow: 3e38 + 3e38 passes the largest float, about 3.4e38, and
// becomes infinity. That is why the result is checked as well as the amount.
bool RefuseNonFiniteResult(const char* operation, StockTypes stock, float amount, float current,
                           float result) {
    if (std::isfinite(result)) return false;
    engine::Log::Warning(std::string("StockStatic.") + operation + " refused the amount " +
                         FloatText(amount) + " for " + KivCore::EnumText(stock) +
                         ": the result is not finite; the value stays " + FloatText(current));
    return true;
}

// Inserts 0 for a missing stock and leaves an existing entry alone, so a mere read creates an
// entry. LoadStocks allows for entries made this way.
float& Entry(std::map<StockTypes, float>& map, StockTypes stock) {
    return map.try_emplace(stock, 0.0f).first->second;
}

struct EarningsWrites {
    // Above 0, IncreaseStock defers its write to FlushStocks.
    int writers = 0;
    // Set by a deferred increase and cleared by every SaveStocks, whoever calls it.
    bool pending = false;
    // The caller's clock at the last throttled write; empty until the first,
    // so that one is due at once whatever the clock reads at start.
    std::optional<double> last;
};

EarningsWrites& Writes() {
    static EarningsWrites writes;
    return writes;
}

}  // namespace

std::map<StockTypes, float>& StockStatic::StockValuesDict() {
    static std::map<StockTypes, float> values;
    return values;
}

std::map<StockTypes, float>& StockStatic::TempStockValuesDict() {
    static std::map<StockTypes, float> values;
    return values;
}

float StockStatic::GetStock(StockTypes stock) {
    return Entry(StockValuesDict(), stock);
}

int StockStatic::GetStockRounded(StockTypes stock) {
    return KivCore::RoundToIntHalfEven(GetStock(stock));
}

// Compares the unrounded balance: 9.6 may be displayed as 10 through GetStockRounded, yet a price
// of 10 is refused.
bool StockStatic::CanPurchase(StockTypes stock, float amount) {
    return amount <= GetStock(stock);
}

bool StockStatic::CanPurchase(StockTypes stock, int amount) {
    return GetStock(stock) >= static_cast<float>(amount);
}

// Both checks run before anything is stored, so a refused amount leaves the balance, tally,
// messages and record untouched.
void StockStatic::IncreaseStock(StockTypes stock, float amount) {
    float old = GetStock(stock);
    if (RefuseNonFinite("IncreaseStock", stock, amount, old)) return;
    float changed = old + amount;
    if (RefuseNonFiniteResult("IncreaseStock", stock, amount, old, changed)) return;
    StockValuesDict()[stock] = changed;
    IncreaseTempStock(stock, amount);
    PublishValueChangedREvent(stock, old, GetStock(stock));
    // The balance is read again below because a subscriber may have changed it during the
    // publication; writing the local result would put the older value in the record.
    if (Writes().writers > 0) {
        // The live record follows at once, so a save of every record carries it.
        KivCore::KSaver::GetSaveData<StockSave>().SetStockValue(stock, GetStock(stock));
        Writes().pending = true;
    } else {
        SaveStocks();
    }
}

void StockStatic::DecreaseStock(StockTypes stock, float amount) {
    float old = GetStock(stock);
    if (RefuseNonFinite("DecreaseStock", stock, amount, old)) return;
    float changed = old - amount;
    if (RefuseNonFiniteResult("DecreaseStock", stock, amount, old, changed)) return;
    StockValuesDict()[stock] = changed;
    // With a balance of 30 and an amount of 50 the result is -20: the balance becomes 0, the
    // shortfall goes out as a positive 20, and then the change 30 to 0 is published. The zero is
    // stored first so that subscribers to the shortfall never read a negative balance.
    if (changed < 0) {
        StockValuesDict()[stock] = 0;
        PublishStockOutREvent(stock, std::fabs(changed));
    }
    DecreaseTempStock(stock, amount);
    // Read afresh, since a subscriber to the shortfall message may already have topped the balance
    // up.
    PublishValueChangedREvent(stock, old, GetStock(stock));
    SaveStocks();
}

// The new value reaches the record with the next SaveStocks, which copies the whole map. Negative
// values are stored as given; only DecreaseStock stops at 0.
void StockStatic::SetStock(StockTypes stock, float value) {
    float old = GetStock(stock);
    if (RefuseNonFinite("SetStock", stock, value, old)) return;
    StockValuesDict()[stock] = value;
    PublishValueChangedREvent(stock, old, value);
}

float StockStatic::GetTempStock(StockTypes stock) {
    return Entry(TempStockValuesDict(), stock);
}

int StockStatic::GetTempStockRounded(StockTypes stock) {
    return KivCore::RoundToIntHalfEven(GetTempStock(stock));
}

void StockStatic::SetTempStock(StockTypes stock, float value) {
    if (RefuseNonFinite("SetTempStock", stock, value, GetTempStock(stock))) return;
    TempStockValuesDict()[stock] = value;
}

// Uses find instead of GetTempStock so that a refused amount adds no entry. When called from
// IncreaseStock the balance is already stored, and a refusal here does not undo it.
void StockStatic::IncreaseTempStock(StockTypes stock, float amount) {
    auto& tallies = TempStockValuesDict();
    auto it = tallies.find(stock);
    float old = it == tallies.end() ? 0.0f : it->second;
    if (RefuseNonFinite("IncreaseTempStock", stock, amount, old)) return;
    if (RefuseNonFiniteResult("IncreaseTempStock", stock, amount, old, old + amount)) return;
    tallies[stock] = old + amount;
}

// A tally that has no entry yet starts at 0 and the amount is dropped. Otherwise the result stops
// at 0, so 5 less 8 gives 0.
void StockStatic::DecreaseTempStock(StockTypes stock, float amount) {
    auto& tallies = TempStockValuesDict();
    auto it = tallies.find(stock);
    if (it == tallies.end()) {
        tallies.emplace(stock, 0.0f);
        return;
    }
    if (RefuseNonFinite("DecreaseTempStock", stock, amount, it->second)) return;
    float changed = it->second - amount;
    if (RefuseNonFiniteResult("DecreaseTempStock", stock, amount, it->second, changed)) return;
    it->second = changed < 0 ? 0.0f : changed;
}

// Entries are removed, not zeroed; the next GetTempStock creates them again at 0.
void StockStatic::ResetTempStock() {
    TempStockValuesDict().clear();
}

// Gives each known stock a row before loading. A record holding only rows 0 and 2 gains row 1 with
// 0, and the file is written only if a row was added.
void StockStatic::InitStocks() {
    auto& record = KivCore::KSaver::GetSaveData<StockSave>();
    bool added = false;
    // Relies on the enum values running from 0 without gaps; a new stock needs StockTypesCount
    // raised too, or it gets no row here.
    for (int i = 0; i < StockTypesCount; ++i) {
        bool found = false;
        for (const auto& row : record.StocksSaveList) found = found || row.stockId == i;
        if (!found) {
            record.StocksSaveList.emplace_back(i, 0.0f);
            added = true;
        }
    }
    if (added) record.Save();
    LoadStocks();
}

void StockStatic::LoadStocks() {
    auto& record = KivCore::KSaver::GetSaveData<StockSave>();
    auto& values = StockValuesDict();
    // By index: a subscriber that changes a stock during a publication can
    // append rows to the list being walked.
    for (size_t i = 0; i < record.StocksSaveList.size(); ++i) {
        // Id and value are copied out of the row, since an append made by a subscriber could move
        // the rows while a reference was held.
        auto stock = static_cast<StockTypes>(record.StocksSaveList[i].stockId);
        float stored = record.StocksSaveList[i].stockValue;
        if (auto it = values.find(stock); it != values.end()) {
            // An entry made by a read before the load held 0, and whatever
            // showed it must now show the stored balance.
            float shown = it->second;
            it->second = stored;
            if (shown != stored) PublishValueChangedREvent(stock, shown, stored);
            continue;
        }
        // The entry exists before the messages go out, so a subscriber calling GetStock already
        // reads the loaded balance. New entries publish a change from 0 even when the stored value
        // is 0.
        values.emplace(stock, stored);
        RBuss::Publish(StockREvents::StockInitREvent(
            stock, stored, static_cast<float>(KivCore::RoundToIntHalfEven(stored))));
        PublishValueChangedREvent(stock, 0, stored);
    }
}

// Writes only the stocks present in the map. The throttle's last time is not touched, so after a
// flush at 10.0 a purchase saved at 10.1 still leaves the next flush due at 10.25.
void StockStatic::SaveStocks() {
    auto& record = KivCore::KSaver::GetSaveData<StockSave>();
    for (const auto& [stock, value] : StockValuesDict()) record.SetStockValue(stock, value);
    Writes().pending = false;
    record.Save();
}

bool StockStatic::StockWritePending() {
    return Writes().pending;
}

// With the last flush at 10.0 and the 0.25 interval, a call at 10.2 returns and leaves the write
// pending, while one at 10.25 writes. Without a pending write even force does nothing.
void StockStatic::FlushStocks(bool force, double now) {
    EarningsWrites& writes = Writes();
    if (!writes.pending) return;
    // A clock behind the last write belongs to another world (a new run in
    // the same process): the write is due.
    if (!force && writes.last && now >= *writes.last && now - *writes.last < EarningsWriteInterval) return;
    writes.last = now;
    SaveStocks();
}

// The floor at 0 keeps an unmatched -1 from leaving a negative count, which would cancel the next
// +1.
void StockStatic::AddEarningsWriter(int delta) {
    Writes().writers = std::max(0, Writes().writers + delta);
}

namespace {

// What one pickup pays when it arrives.
StockSpawnerREvents::FinishedCallback CreditOnArrival(StockTypes stock, float amount,
                                                      StockStatic::Action onFinished) {
    // Everything is captured by value because the callback runs after the caller has returned. The
    // credit comes first, so onFinished reads the new balance.
    return [stock, amount, onFinished = std::move(onFinished)](StockSpawnObject*) {
        StockStatic::IncreaseStock(stock, amount);
        if (onFinished) onFinished();
    };
}

}  // namespace

// Five pickups at 2 each credit 10 in total, and onFinished runs once per pickup, not once per
// batch. A count of 0 or less sends nothing and never calls it.
void StockStatic::SpawnStock(StockTypes stock, int count, float increasePerAmount, Action onFinished) {
    for (int i = 0; i < count; ++i)
        StockSpawnerStatic::SpawnStock(stock, CreditOnArrival(stock, increasePerAmount, onFinished));
}

void StockStatic::SpawnStock(StockTypes stock, engine::Vec3 startPos, int count, float increasePerAmount,
                             Action onFinished) {
    for (int i = 0; i < count; ++i)
        StockSpawnerStatic::SpawnStock(stock, startPos,
                                       CreditOnArrival(stock, increasePerAmount, onFinished));
}

void StockStatic::SpawnStock3D(StockTypes stock, int count, float increasePerAmount, Action onFinished) {
    for (int i = 0; i < count; ++i)
        StockSpawnerStatic::SpawnStock3D(stock, CreditOnArrival(stock, increasePerAmount, onFinished));
}

void StockStatic::SpawnStock3D(StockTypes stock, engine::Vec3 startPos, int count, float increasePerAmount,
                               Action onFinished) {
    for (int i = 0; i < count; ++i)
        StockSpawnerStatic::SpawnStock3D(stock, startPos,
                                         CreditOnArrival(stock, increasePerAmount, onFinished));
}

void StockStatic::DeSpawnStock(StockTypes stock, engine::Transform* target, int count,
                               float decreasePerAmount, Action perFinishedAction, Action lastFinishedAction) {
    for (int i = 0; i < count; ++i) {
        // Goes by the order of the requests, not of the arrivals: with a count of 3,
        // lastFinishedAction belongs to the request with i = 2. With a count of 0 neither action
        // runs.
        bool last = i >= count - 1;
        StockSpawnerStatic::DeSpawnStock(
            stock, target,
            [stock, decreasePerAmount, perFinishedAction, lastFinishedAction, last](StockSpawnObject*) {
                // The debit precedes both actions, so they see the lowered balance.
                DecreaseStock(stock, decreasePerAmount);
                if (perFinishedAction) perFinishedAction();
                if (last && lastFinishedAction) lastFinishedAction();
            },
            i == count - 1);
    }
}

namespace {

// The raw pointer is held until the flight ends, so the object must live that long. Dispose comes
// after the action, which can therefore still use the object.
void FlyCustomStock(ICustomStock* customStock, engine::Transform* target,
                    StockStatic::Action onCollectedAction, float downScaleRate) {
    StockSpawnerController::Move3DToUIWithPhysicGlobal(
        customStock, target,
        [customStock, onCollectedAction = std::move(onCollectedAction)] {
            if (onCollectedAction) onCollectedAction();
            customStock->Dispose();
        },
        downScaleRate);
}

}  // namespace

// Changes no balance; any credit is up to onCollectedAction. If the stock has no move target the
// call returns without running the action or disposing of the object, which stays with the caller.
void StockStatic::CollectCustomStock(ICustomStock* customStock, StockTypes stock, Action onCollectedAction) {
    engine::Transform* target = StockSpawnerController::GetMoveTarget(stock);
    if (!customStock || !target) return;
    FlyCustomStock(customStock, target, std::move(onCollectedAction), 1.0f);
}

void StockStatic::CollectCustomStock(ICustomStock* customStock, engine::Transform* target,
                                     Action onCollectedAction) {
    if (!customStock) return;
    FlyCustomStock(customStock, target, std::move(onCollectedAction), 0.5f);
}

void StockStatic::ResetProcessStateForTests() {
    StockValuesDict().clear();
    TempStockValuesDict().clear();
    ValueChangedEvent().reset();
    StockOutEvent().reset();
    // Also zeroes the writer count and empties the last write time, so the next pending flush is
    // due at once.
    Writes() = {};
}

// One message object is built on first use and refilled afterwards, so its values hold only until
// the next publication.
void StockStatic::PublishValueChangedREvent(StockTypes stock, float unchanged, float changed) {
    auto& event = ValueChangedEvent();
    if (event)
        event->SetValues(stock, unchanged, changed);
    else
        event = std::make_unique<StockREvents::StockValueChangedREvent>(stock, unchanged, changed);
    RBuss::Publish(*event);
}

void StockStatic::PublishStockOutREvent(StockTypes stock, float remaining) {
    auto& event = StockOutEvent();
    if (event)
        event->SetValues(stock, remaining);
    else
        event = std::make_unique<StockREvents::StockOutREvent>(stock, remaining);
    RBuss::Publish(*event);
}

}  // namespace KivExtras

ENGINE_PROCESS_STATE(2, "StockStatic", [] { KivExtras::StockStatic::ResetProcessStateForTests(); })
