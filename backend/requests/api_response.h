#pragma once

#include <optional>
#include <string>
#include <vector>

#include "backend/layer.h"
#include "core/json/json_record.h"
#include "engine/system/error.h"

namespace backend {

enum class TARVEX_STATUS : int { ERROR = 0, SUCCESS = 1 };

/// The backend's error codes. A code that is not listed stays a plain number.
enum class ERROR_STATUS : int {
    UNKNOWN_ERROR = -1,
    NETWORK_ERROR = 66,
    UNGIVEN_X = 100,
    ID_ALREADY_USED = 200,
    PREFIX_TOO_SHORT = 201,
    X_NOT_FOUND = 300,
    MEMBER_NOT_FOUND = 301,
    USER_NOT_FOUND = 302,
    LOGGING_NEEDS = 400,
    PAGE_NOT_FOUND = 404,
    FORM_ERROR = 408,
    ACCESS_DENIED = 500,
    MEMBER_NOT_IN_ORGANIZATION = 501,
    MEMBER_WRONG_ACCESS_ORGANIZATION = 502,
    MEMBER_NOT_IN_APPLICATION = 503,
    MEMBER_WRONG_ACCESS_APPLICATION = 504,
    WRONG_PASSWORD = 600,
    WRONG_TOKEN = 601,
    WRONG_APP_TOKEN = 602,
    DEPRECATED_APP_VERSION = 603,
    INCOMPATIBLE_FACEBOOK_ID_AND_MAIL = 604,
    WRONG_CODE = 605,
    ACCOUNT_NOT_VERIFIED = 606,
    NOT_LOGGED_IN = 607,
    FORBIDDEN_ACTION = 700,
    FEATURE_UNAVAILABLE = 701,
    ALREADY_OPERATED = 702,
    NOT_ENOUGH_COINS = 703,
    NOT_ENOUGH_X = 711,
    CANNOT_RECEIVE_MONEY = 708,
    INVALID_IAP_RECEIPT = 709,
    FRIENDSHIP_WRONG_STATUS = 704,
    GAME_GIFT_WRONG_STATUS = 705,
    GAME_REQUEST_WRONG_STATUS = 706,
    CHALLENGE_REQUEST_WRONG_STATUS = 707,
    COULD_NOT_FIND_OPPONENT = 710,
    CRYPTO_FAILED = 713,
    FILE_WRONG_EXTENSION = 800,
    FILE_FORBIDDEN_TYPE = 801,
    ARE_YOU_A_BOT = 900,
    YOU_ARE_BANNED = 901,
};

/// The code's name, or its number when it has none.
std::string ToText(ERROR_STATUS code);

/// An error that the backend reported, or that stands in for one.
class TarvexError : public Error {
public:
    TarvexError(ERROR_STATUS code, const std::string& message) : Error(message), Code(code) {}
    /// From {"code", "message"}: a missing code is 0.
    explicit TarvexError(const JSONObjectPtr& error);

    ERROR_STATUS Code;
};

/// Whether the failure is a `TarvexError` with that code.
bool HasErrorCode(const std::exception_ptr& failure, ERROR_STATUS code);

/// The backend's reply: {"status": 1 or 0, "data": {...}, "errors": [{"code", "message"}]}.
class APIResponse : public JSONBasedClass {
public:
    /// A copy of `SuccessResponse`.
    APIResponse();
    /// Reading through the document model adds the members that it lacks to `json`. Throws `FormatError` for an
    /// error that is no object.
    explicit APIResponse(const JSONObjectPtr& json);

    /// {"status": 1} and {"status": 0}, for the run.
    static const APIResponse& SuccessResponse();
    static const APIResponse& FailResponse();

    /// Secrets in `Data` are masked, since this is what logs show.
    std::string ToString() const;
    void Init(const JSONObjectPtr& json) override;
    JSONObjectPtr ToJSON() const override;

    bool IsSuccess() const { return Status == TARVEX_STATUS::SUCCESS; }

    TARVEX_STATUS Status = TARVEX_STATUS::ERROR;
    JSONObjectPtr Data;
    std::vector<TarvexError> Errors;
};

using APIResponsePtr = std::shared_ptr<APIResponse>;

/// The answer of a login, or of the start-up that stands in for one.
class LoginResponse : public APIResponse {
public:
    LoginResponse() = default;
    explicit LoginResponse(const APIResponse& response);

    /// Built from `SuccessResponse` and `FailResponse`.
    static std::shared_ptr<LoginResponse> ValidResponse();
    static std::shared_ptr<LoginResponse> InvalidResponse();

    bool IsNewUser = false;
    std::optional<std::string> MergeFrom;
};

using LoginResponsePtr = std::shared_ptr<LoginResponse>;

/// A copy of the document in which the values of members that hold a token or a password are masked. For logs.
std::string MaskSecrets(const JSON& json);

}  // namespace backend
