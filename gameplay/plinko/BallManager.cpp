/*
 * On waking, registers the manager as the singleton and hands its catalog to BallStatic.
 */
#include "gameplay/plinko/BallManager.h"

#include "gameplay/plinko/BallStatic.h"

namespace Project {

void BallManager::KAwake() {
    Instance = InitSingleton<BallManager>();
    KManagerBase::KAwake();
    BallStatic::SetBallCatalog(ballCatalog);
}

}  // namespace Project
