#pragma once

#include <string>

#include "backend/layer.h"
#include "core/json/json_record.h"

namespace backend {

/// A request kept to be sent again: {"route", "parameters", "useAppSlug"}.
class APIRequest : public JSONBasedClass {
public:
    APIRequest() = default;
    explicit APIRequest(std::string route, JSONObjectPtr parameters = {}, bool useAppSlug = true)
        : Route(std::move(route)), Parameters(std::move(parameters)), UseAppSlug(useAppSlug) {}

    void Init(const JSONObjectPtr& json) override;
    JSONObjectPtr ToJSON() const override;

    /// Back-office routes are resent as such.
    bool UseAdmin() const;

    std::string Route;
    JSONObjectPtr Parameters;
    bool UseAppSlug = true;
};

}  // namespace backend
