#include "backend/backoffice/member_session.h"

#include "engine/net/http.h"
#include "engine/system/device.h"

namespace backend {

MemberSession::MemberSession(ENVIRONMENT environment) : Environment(environment) { Init(JSONObject::Create()); }

void MemberSession::Init(const JSONObjectPtr& json) {
    const JSONObjectPtr source = json ? json : JSONObject::Create();
    // A token that is no token would go out with every call and be refused: the session stays closed instead.
    Token = source["token"].ToOptionalText();
    if (Token && !Http::IsBearerToken(*Token)) Token.reset();
    DeviceId = source->Has("deviceId") ? source["deviceId"].ToText() : "ADMIN_" + Device::UniqueIdentifier();
}

JSONObjectPtr MemberSession::ToJSON() const {
    const JSONObjectPtr json = JSONObject::Create();
    if (Token) json->Set("token", *Token);
    json->Set("deviceId", DeviceId);
    return json;
}

}  // namespace backend
