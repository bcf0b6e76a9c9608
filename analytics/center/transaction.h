/*
 * Holds the data of one purchase step as a plain value, together with the status that tells which
 * step it is.
 */
#pragma once

#include "analytics/center/event_parameters.h"

namespace analytics {

enum class PURCHASE_STATUS { START, CANCELLED, FAILED, SUCCEED, IMPRESSION };
void Describe(EnumType<PURCHASE_STATUS>& type);

/// One step of an in-app purchase.
struct Transaction {
    PURCHASE_STATUS status = PURCHASE_STATUS::START;
    std::string purchaseFunnelId;
    std::string productId;
    std::string currencyCode;
    int quantity = 0;
    double unitPrice = 0;
    EventParameters additionalParameters;
    std::optional<std::string> otherInfos;

    // Compares prices exactly and the additional parameters in order, so the same entries added in
    // another order make two transactions unequal.
    bool operator==(const Transaction&) const = default;
};

}  // namespace analytics
