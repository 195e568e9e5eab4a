#pragma once

namespace KivCore {

// Where the editor creates framework data assets; nothing reads it at run time.
inline constexpr const char* ScriptablePathRoot = "KivData/";

// Marks a record type as a framework data asset (a JSON file in assets/ read
// through the engine's asset store); T is the deriving type itself. It adds no
// state, so a derived asset's JSON form is exactly its own fields.
template <class T>
class KAsset {
public:
    virtual ~KAsset() = default;

protected:
    KAsset() = default;
    KAsset(const KAsset&) = default;
    KAsset& operator=(const KAsset&) = default;
};

}  // namespace KivCore
