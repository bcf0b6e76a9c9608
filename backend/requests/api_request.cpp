#include "backend/requests/api_request.h"

namespace backend {

void APIRequest::Init(const JSONObjectPtr& json) {
    Route = json["route"].ToText();
    Parameters = json["parameters"].ToObject();
    UseAppSlug = !json->Has("useAppSlug") || json["useAppSlug"]->AsBool();
}

JSONObjectPtr APIRequest::ToJSON() const {
    const JSONObjectPtr json = JSONObject::Create({{"route", Route}});
    if (Parameters) json->Set("parameters", Parameters);
    json->Set("useAppSlug", UseAppSlug);
    return json;
}

bool APIRequest::UseAdmin() const {
    return Route.find("admin") != std::string::npos || Route.find("master") != std::string::npos;
}

}  // namespace backend
