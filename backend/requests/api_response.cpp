#include "backend/requests/api_response.h"

#include <algorithm>
#include <cctype>

#include "engine/engine.h"

namespace backend {
namespace {

struct NamedCode {
    ERROR_STATUS code;
    std::string_view name;
};

constexpr NamedCode CODE_NAMES[] = {
    {ERROR_STATUS::UNKNOWN_ERROR, "UNKNOWN_ERROR"},
    {ERROR_STATUS::NETWORK_ERROR, "NETWORK_ERROR"},
    {ERROR_STATUS::UNGIVEN_X, "UNGIVEN_X"},
    {ERROR_STATUS::ID_ALREADY_USED, "ID_ALREADY_USED"},
    {ERROR_STATUS::PREFIX_TOO_SHORT, "PREFIX_TOO_SHORT"},
    {ERROR_STATUS::X_NOT_FOUND, "X_NOT_FOUND"},
    {ERROR_STATUS::MEMBER_NOT_FOUND, "MEMBER_NOT_FOUND"},
    {ERROR_STATUS::USER_NOT_FOUND, "USER_NOT_FOUND"},
    {ERROR_STATUS::LOGGING_NEEDS, "LOGGING_NEEDS"},
    {ERROR_STATUS::PAGE_NOT_FOUND, "PAGE_NOT_FOUND"},
    {ERROR_STATUS::FORM_ERROR, "FORM_ERROR"},
    {ERROR_STATUS::ACCESS_DENIED, "ACCESS_DENIED"},
    {ERROR_STATUS::MEMBER_NOT_IN_ORGANIZATION, "MEMBER_NOT_IN_ORGANIZATION"},
    {ERROR_STATUS::MEMBER_WRONG_ACCESS_ORGANIZATION, "MEMBER_WRONG_ACCESS_ORGANIZATION"},
    {ERROR_STATUS::MEMBER_NOT_IN_APPLICATION, "MEMBER_NOT_IN_APPLICATION"},
    {ERROR_STATUS::MEMBER_WRONG_ACCESS_APPLICATION, "MEMBER_WRONG_ACCESS_APPLICATION"},
    {ERROR_STATUS::WRONG_PASSWORD, "WRONG_PASSWORD"},
    {ERROR_STATUS::WRONG_TOKEN, "WRONG_TOKEN"},
    {ERROR_STATUS::WRONG_APP_TOKEN, "WRONG_APP_TOKEN"},
    {ERROR_STATUS::DEPRECATED_APP_VERSION, "DEPRECATED_APP_VERSION"},
    {ERROR_STATUS::INCOMPATIBLE_FACEBOOK_ID_AND_MAIL, "INCOMPATIBLE_FACEBOOK_ID_AND_MAIL"},
    {ERROR_STATUS::WRONG_CODE, "WRONG_CODE"},
    {ERROR_STATUS::ACCOUNT_NOT_VERIFIED, "ACCOUNT_NOT_VERIFIED"},
    {ERROR_STATUS::NOT_LOGGED_IN, "NOT_LOGGED_IN"},
    {ERROR_STATUS::FORBIDDEN_ACTION, "FORBIDDEN_ACTION"},
    {ERROR_STATUS::FEATURE_UNAVAILABLE, "FEATURE_UNAVAILABLE"},
    {ERROR_STATUS::ALREADY_OPERATED, "ALREADY_OPERATED"},
    {ERROR_STATUS::NOT_ENOUGH_COINS, "NOT_ENOUGH_COINS"},
    {ERROR_STATUS::NOT_ENOUGH_X, "NOT_ENOUGH_X"},
    {ERROR_STATUS::CANNOT_RECEIVE_MONEY, "CANNOT_RECEIVE_MONEY"},
    {ERROR_STATUS::INVALID_IAP_RECEIPT, "INVALID_IAP_RECEIPT"},
    {ERROR_STATUS::FRIENDSHIP_WRONG_STATUS, "FRIENDSHIP_WRONG_STATUS"},
    {ERROR_STATUS::GAME_GIFT_WRONG_STATUS, "GAME_GIFT_WRONG_STATUS"},
    {ERROR_STATUS::GAME_REQUEST_WRONG_STATUS, "GAME_REQUEST_WRONG_STATUS"},
    {ERROR_STATUS::CHALLENGE_REQUEST_WRONG_STATUS, "CHALLENGE_REQUEST_WRONG_STATUS"},
    {ERROR_STATUS::COULD_NOT_FIND_OPPONENT, "COULD_NOT_FIND_OPPONENT"},
    {ERROR_STATUS::CRYPTO_FAILED, "CRYPTO_FAILED"},
    {ERROR_STATUS::FILE_WRONG_EXTENSION, "FILE_WRONG_EXTENSION"},
    {ERROR_STATUS::FILE_FORBIDDEN_TYPE, "FILE_FORBIDDEN_TYPE"},
    {ERROR_STATUS::ARE_YOU_A_BOT, "ARE_YOU_A_BOT"},
    {ERROR_STATUS::YOU_ARE_BANNED, "YOU_ARE_BANNED"},
};

bool IsSecretKey(std::string key) {
    std::ranges::transform(key, key.begin(), [](unsigned char c) { return std::tolower(c); });
    return key.find("token") != std::string::npos || key.find("password") != std::string::npos ||
           key.find("secret") != std::string::npos;
}

JSON Masked(const JSON& node) {
    if (!node) return node;
    if (node->IsObject()) {
        const JSONObjectPtr copy = JSONObject::Create();
        for (const auto& [key, member] : node->AsObject()->Members()) {
            copy->Set(key, IsSecretKey(key) && member && !member->IsObject() && !member->IsArray() ? JSON("***")
                                                                                                   : Masked(member));
        }
        return copy;
    }
    if (node->IsArray()) {
        const JSONArrayPtr copy = JSONArray::Create();
        for (const JSON& item : node->Children()) copy->Add(Masked(item));
        return copy;
    }
    return node;
}

struct SharedResponses {
    APIResponse success{JSONObject::Create({{"status", 1}})};
    APIResponse fail{JSONObject::Create({{"status", 0}})};
};

}  // namespace

std::string ToText(ERROR_STATUS code) {
    for (const NamedCode& named : CODE_NAMES) {
        if (named.code == code) return std::string(named.name);
    }
    return std::to_string(static_cast<int>(code));
}

TarvexError::TarvexError(const JSONObjectPtr& error)
    : Error(error["message"].ToText()), Code(static_cast<ERROR_STATUS>(error["code"]->AsInt())) {}

bool HasErrorCode(const std::exception_ptr& failure, ERROR_STATUS code) {
    try {
        if (failure) std::rethrow_exception(failure);
    } catch (const TarvexError& error) {
        return error.Code == code;
    } catch (...) {
    }
    return false;
}

APIResponse::APIResponse() : APIResponse(JSONObject::Create({{"status", 1}})) {}

APIResponse::APIResponse(const JSONObjectPtr& json) { APIResponse::Init(json); }

const APIResponse& APIResponse::SuccessResponse() { return Engine::Slot<SharedResponses>().success; }
const APIResponse& APIResponse::FailResponse() { return Engine::Slot<SharedResponses>().fail; }

void APIResponse::Init(const JSONObjectPtr& json) {
    const JSONObjectPtr source = json ? json : JSONObject::Create();
    Status = static_cast<TARVEX_STATUS>(source["status"]->AsInt());
    Data = source["data"]->AsObject();
    Errors.clear();
    if (const JSONArrayPtr errors = source["errors"]->AsArray()) {
        for (const JSON& error : errors->Children()) {
            if (!error || !error->IsObject()) throw FormatError("An error of the backend's reply is not an object.");
            Errors.emplace_back(error->AsObject());
        }
    }
}

JSONObjectPtr APIResponse::ToJSON() const {
    const JSONObjectPtr json = JSONObject::Create();
    if (Data) json->Set("data", Data);
    json->Set("status", static_cast<int>(Status));
    const JSONArrayPtr errors = JSONArray::Create();
    for (const TarvexError& error : Errors) {
        const JSONObjectPtr item = JSONObject::Create({{"code", static_cast<int>(error.Code)}});
        item->Add("message", std::string(error.what()));
        errors->Add(item);
    }
    json->Set("errors", errors);
    return json;
}

std::string APIResponse::ToString() const {
    std::string text = "Status : ";
    switch (Status) {
        case TARVEX_STATUS::SUCCESS: text += "SUCCESS"; break;
        case TARVEX_STATUS::ERROR: text += "ERROR"; break;
        default: text += std::to_string(static_cast<int>(Status));
    }
    text += "\n";
    if (Data) text += "Data : " + MaskSecrets(Data) + "\n";
    if (!Errors.empty()) {
        text += "Errors : [";
        for (const TarvexError& error : Errors) {
            text += "\tCode : " + backend::ToText(error.Code) + "\n\tMessage : " + error.what() + "\n";
        }
        text += "]";
    }
    return text;
}

LoginResponse::LoginResponse(const APIResponse& response) {
    // Through the text, so that nothing is shared with the original.
    APIResponse::Init(JSON::Parse(response.ToJSON()->ToString())->AsObject());
    if (Data) {
        IsNewUser = Data["new_user"]->AsBool();
        MergeFrom = Data["mergeFrom"].ToOptionalText();
    }
}

std::shared_ptr<LoginResponse> LoginResponse::ValidResponse() {
    return std::make_shared<LoginResponse>(SuccessResponse());
}

std::shared_ptr<LoginResponse> LoginResponse::InvalidResponse() {
    return std::make_shared<LoginResponse>(FailResponse());
}

std::string MaskSecrets(const JSON& json) { return Masked(json).ToText(); }

}  // namespace backend
