/*
 * Names the jobs between which computer-driven footballers switch; None means that no job is
 * chosen yet, and AI_GoalKeeper picks his next one from there.
 */
#pragma once

namespace pelmora {

enum class AIJobs {
    None,
    Idle,
    WaitForPass,
    WaitForBall,
    HelpAttacker,
    DistanceFromAttacker,
    MoveToPosition,
    PushForward,
    Attack,
    AttackTowardsGoal,
    AttackToCross,
    Avoid,
    WaitToPass,
    WaitForGoalKeeper,
    Pass,
    Cross,
    Shoot,
    GoalKeepClose,
    GoalKeepDefence,
    Save,
    Rush,
    BallInHand,
    WaitToFreeKick,
    FreeKick,
    FallBack,
    DefendPosition,
    ChaseBall,
    ChaseBallOwner,
    Tackle,
    ChaseHero,
    RunToInitPosition,
};

}  // namespace pelmora
