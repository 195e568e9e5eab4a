#pragma once

#include <vector>

namespace Project {

class BallBase;
class BallCatalog;
class BallCollector;

// Registries of the balls and collectors in play (each keeps its own entry)
// and the spawning of copies of a ball.
class BallStatic {
public:
    static inline const ::Project::BallCatalog* BallCatalog = nullptr;
    static inline std::vector<BallBase*> ActiveBallList;
    static inline std::vector<BallCollector*> ActiveCollectorList;

    static void SetBallCatalog(const ::Project::BallCatalog* ballCatalog) { BallCatalog = ballCatalog; }
    // A new ball of the given ball's level plus extraLevel, marked as a clone,
    // in the given ball's place and moving as it does. Null when no ball of
    // that level can be made.
    static BallBase* CloneBall(const BallBase& ball, int extraLevel);
    // The same without the clone mark.
    static BallBase* UpgradeBall(const BallBase& ball, int extraLevel);

    // Forgets the catalog and empties both lists (tests).
    static void ResetForTests();
};

}  // namespace Project
