/*
 * Draws the player's experience as a level, a badge, a bar and a number, and animates a gain level
 * by level. `XpData` turns total points into a step, and the bar and the number both show the
 * points relative to that step's start. One routine at a time runs the animation: it fills the
 * current level to its end, turns to the next, and repeats until it reaches the level of the final
 * total.
 */
#include "game/profile/xp_bar.h"

#include <fmt/format.h>
#include "analytics/center/analytics_manager.h"
#include "engine/render/sprite.h"
#include "game/profile/player_profile.h"
#include "game/ui/amount_tweener.h"
#include "gameplay/effects/tween_helper.h"
#include "gameplay/widgets/tweened_progress_bar.h"

namespace game {

namespace {

constexpr float LEVEL_UP_BUMP = 1.4f;
constexpr float LEVEL_UP_PAUSE = 0.2f;

// Steps are reckoned in 64 bits; here a result is narrowed to the int that the number and the
// level event are given.
int Saturated(std::int64_t value) { return TruncateToInt(static_cast<double>(value)); }

}  // namespace

void XpBar::Describe(Type<XpBar>& type) {
    type.Name("UI.XpBar")
        .Field("progressBar", &XpBar::progressBar)
        .Field("xpStepText", &XpBar::xpStepText)
        .Field("xpAmountTweener", &XpBar::xpAmountTweener)
        .Field("toBump", &XpBar::toBump)
        .Field("badgeImage", &XpBar::badgeImage)
        .Inject("xpData", &XpBar::xpData)
        .Inject("playerProfile", &XpBar::playerProfile)
        .Inject("analyticsManager", &XpBar::analyticsManager);
}

void XpBar::OnCreated() {
    // Missing widgets are reported on creation, as the methods below use these references without
    // checking them.
    if (!progressBar) throw ArgumentError("missing progressbar");
    if (!xpStepText) throw ArgumentError("missing xpStepText");
    if (!toBump) throw ArgumentError("missing toBump");
    if (!badgeImage) throw ArgumentError("missing badgeImage");
    if (!xpAmountTweener) throw ArgumentError("missing xpAmountTweener");
}

void XpBar::InitWithCurrentXp() {
    const int xp = playerProfile->CurrentProfile().xp;
    InitWithXpStep(xpData->GetStep(xp), xp);
}

void XpBar::InitWithXpStep(const XpData::XpStep& step, int xp) {
    progressBar->ForceProgress(step.ProgressAt(xp));
    ShowLevel(step);
    ShowGoal(step);
    xpAmountTweener->ForceAmount(Saturated(xp - step.startXp), false);
}

void XpBar::DoXpTween(int prev, int current, float delay) {
    // Two routines would otherwise write to the same bar and number in turn.
    _progressRoutine.Stop();
    _progressRoutine = StartRoutine(ProgressRoutine(prev, current, delay));
}

Routine XpBar::ProgressRoutine(int prev, int current, float delay) {
    XpData::XpStep step = xpData->GetStep(prev);
    // Shown before the delay, so the bar rests at the old total and nothing of an interrupted fill
    // remains.
    InitWithXpStep(step, prev);
    co_await WaitForSeconds(delay);

    const XpData::XpStep target = xpData->GetStep(current);
    std::int64_t points = prev;
    // With levels of 100 and 200 points, going from 50 to 150 takes one turn: the number counts 50
    // to 100, the level changes, and the last call below counts 0 to 50 of 200 while the bar fills
    // to a quarter.
    while (step.stepIndex < target.stepIndex) {
        CountUp(step, points, step.endXp);
        // Both the fill, which sets off late, and the number reach the end of the level before it turns.
        co_await WaitForSeconds(progressBar->TweenDuration());
        // The lambda holds its own references to both widgets instead of capturing `this`.
        co_await WaitUntil([bar = progressBar, number = xpAmountTweener] {
            return !bar->IsTweening() && number->State() == AmountTweener::STATE::IDLE;
        });

        progressBar->ForceProgress(0);
        // One past the end, because a repeated last level includes its end: asking for `endXp`
        // itself would give the same step again, and the loop would not advance.
        points = step.endXp + 1;
        step = xpData->GetStep(points);
        ShowLevel(step);
        TweenHelper::BumpTween(*toBump, LEVEL_UP_BUMP);
        // Sent once for each turn of the loop, at the moment the new level is shown.
        analyticsManager->SendLevelUpEvent({.new_level = Saturated(step.Level())});
        co_await WaitForSeconds(LEVEL_UP_PAUSE);
    }
    ShowLevel(target);
    CountUp(target, target.startXp, current);
}

void XpBar::ShowLevel(const XpData::XpStep& step) {
    xpStepText->SetText(std::to_string(step.Level()));
    badgeImage->SetSprite(step.stepData.xpBadge);
}

// The number counts the points of this level against its size, as the bar fills from its start to its end.
void XpBar::ShowGoal(const XpData::XpStep& step) {
    xpAmountTweener->SetTextSuffix(fmt::format(" / {}", step.stepData.xp));
}

void XpBar::CountUp(const XpData::XpStep& step, std::int64_t from, std::int64_t to) {
    // The bar gets only its goal and moves on from where it stands, while the number is given both
    // its ends.
    progressBar->SetProgress(step.ProgressAt(to));
    ShowGoal(step);
    xpAmountTweener->StartTween(Saturated(from - step.startXp), Saturated(to - step.startXp), 0);
}

}  // namespace game
