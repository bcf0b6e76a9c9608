/*
 * Keeps a fractional balance for each hero in a ledger and announces changes by event. Init has to
 * come first, because the ledger throws for a hero it does not know. Changes are stored before the
 * event is triggered, so a listener that reads the balance back gets the new one. For the player's
 * hero, Collect and Spend then report to analytics, with the balance from before the change.
 */
#include "game/economy/currency_data.h"

#include "engine/render/sprite.h"
#include "game/army/army_controller.h"
#include "game/economy/currency_reward.h"
#include "game/hero/player_controller.h"
#include "game/resources/resource_reward_data.h"

namespace game {
namespace {

CurrencyReporter::Change ChangeOf(const CurrencyData& currency, std::string_view source, float before, float amount) {
    return {.currency_balance = before,
            .currency_type = EnumName(CurrencyReporter::Change::CURRENCY_TYPE::SOFT),
            .currency_name = currency.Name(),
            .currency_value = amount,
            .source = std::string(source)};
}

}  // namespace

void CurrencyData::ResourceRewardConversion::Describe(Type<ResourceRewardConversion>& type) {
    type.Name("Currency.Data.CurrencyData+ResourceRewardConversion")
        .Field("resourceRewardData", &ResourceRewardConversion::resourceRewardData)
        .Field("conversionRate", &ResourceRewardConversion::conversionRate, AtLeast{0, "a rate cannot be negative"});
}

void CurrencyData::Describe(Type<CurrencyData>& type) {
    type.Name("Currency.Data.CurrencyData")
        .Field("initialAmount", &CurrencyData::initialAmount, AtLeast{0, "a count cannot be negative"})
        .Field("icon", &CurrencyData::icon)
        .Field("currencyRewardTemplate", &CurrencyData::currencyRewardTemplate)
        .Field("_rewardConversions", &CurrencyData::_rewardConversions)
        .Inject("_currencyUpdatedEvent", &CurrencyData::_currencyUpdatedEvent)
        .Inject("_currencyInitEvent", &CurrencyData::_currencyInitEvent)
        .Inject("_analyticsManager", &CurrencyData::_analyticsManager);
}

void CoinsData::Describe(Type<CoinsData>& type) { type.Name("Currency.Data.CoinsData").Base<CurrencyData>(); }

void CurrencyData::Init(const Hero& entity) {
    // A repeated Init keeps the balance and raises no event, so a late listener needs
    // CallInitEvent instead.
    if (IsRegistered(entity)) return;
    _balances.Open(*entity, static_cast<float>(initialAmount));
    // Stored before the event, so that listeners can already ask for the player's hero.
    if (PlayerController::IsPlayer(entity)) _playerEntityBehavior = entity;
    CallInitEvent(entity);
}

void CurrencyData::CallInitEvent(const Hero& entity) { _currencyInitEvent->Trigger(this, entity); }

float CurrencyData::Spendable(const Hero& entity) const {
    // Read before the test for a fallen hero, so that an unregistered hero throws in either case.
    // The balance itself stays as it is.
    const float amount = GetAmount(entity);
    return IsFallenHero(*entity->GetEntity()) ? 0 : amount;
}

void CurrencyData::Collect(const Hero& entity, std::string_view fromName, float amount) {
    float& balance = _balances.Of(*entity);
    // Collecting 2.5 on top of 10 stores 12.5, sends 2 with the event and reports a previous
    // balance of 10.
    const float before = std::exchange(balance, balance + amount);
    _currencyUpdatedEvent->Trigger(this, entity, FloorToInt(amount));
    if (PlayerController::IsPlayer(entity))
        _reporter.Received(_analyticsManager, ChangeOf(*this, fromName, before, amount));
}

void CurrencyData::Spend(const Hero& entity, std::string_view fromName, float amount) {
    float& balance = _balances.Of(*entity);
    const float before = std::exchange(balance, std::max(balance - amount, 0.0f));
    // The amount is positive here as in Collect: spending 3.5 of 10 stores 6.5 and sends 3.
    _currencyUpdatedEvent->Trigger(this, entity, FloorToInt(amount));
    if (PlayerController::IsPlayer(entity))
        _reporter.Spent(_analyticsManager, ChangeOf(*this, fromName, before, amount));
}

void CurrencyData::SetAmount(const Hero& entity, float amount) {
    // Stores the value as given, with no lower bound, and does not report it to analytics.
    _balances.Of(*entity) = amount;
    _currencyUpdatedEvent->Trigger(this, entity, FloorToInt(amount));
}

float CurrencyData::GetConversionRate(const Ref<ResourceRewardData>& kind) const {
    // The first entry wins if a kind is listed twice.
    const auto found = std::ranges::find(_rewardConversions, kind, &ResourceRewardConversion::resourceRewardData);
    return found == _rewardConversions.end() ? 1 : found->conversionRate;
}

}  // namespace game
