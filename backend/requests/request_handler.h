#pragma once

#include <map>
#include <optional>
#include <string>

#include "backend/requests/api_response.h"
#include "backend/requests/form_file.h"
#include "core/services/environment.h"
#include "engine/async/promise.h"

namespace backend {

/// What one call knows of where it goes: "ProdServerURL" (absent while the backend has no address, which only an
/// absolute route does without), "RequestTimeout" (milliseconds) and, with an application selected, "AppSlug",
/// "VersionNumber" and "OrgSlug".
struct RequestContext {
    std::optional<std::string> Get(const std::string& key) const;
    int Timeout() const;

    std::map<std::string, std::string> values;
};

/// Every call to our backend's API: works out the address, adds the standard fields to the caller's object, posts it
/// as a form and reads the envelope. Nothing throws to the caller: promises reject, with a `TarvexError` for what the
/// backend reported and a plain `Error` otherwise. Main thread only.
class RequestHandler {
public:
    struct AdminCall {
        std::optional<std::string> serverUrl;
        JSONObjectPtr parameters;
        bool useOrgSlug = true;
        bool useAppSlug = true;
        bool noCredentials = false;
        std::optional<FormFile> file;
        std::optional<ENVIRONMENT> environment;
    };

    /// Fails when the address of the call's environment is not configured.
    static Promise<RequestContext> Init(bool autoCreateAccount, std::optional<std::string> serverUrl = {},
                                        bool isAdmin = false, bool useOrgSlug = true, bool useAppSlug = true,
                                        std::optional<ENVIRONMENT> environment = {});

    /// The game's own calls.
    static Promise<APIResponsePtr> Post(const std::string& route, JSONObjectPtr parameters = {},
                                        bool needSDKInitialized = true, std::optional<FormFile> file = {});
    /// Back-office calls for the logged-in member. Without an open session (and `noCredentials`), nothing is sent and
    /// the promise is rejected with 607.
    static Promise<APIResponsePtr> PostAsAdmin(const std::string& route, AdminCall call);
    static Promise<APIResponsePtr> PostAsAdmin(const std::string& route) { return PostAsAdmin(route, AdminCall{}); }

    static void ResolvePromise(const std::string& url, const JSON& reply, const Promise<APIResponsePtr>& result,
                               bool isAdmin = false);
    /// An absolute route stands as it is.
    static std::string GetURL(const std::string& route, const std::string& prodServerURL,
                              const std::optional<std::string>& orgSlug = {},
                              const std::optional<std::string>& appSlug = {});
    static JSONObjectPtr AddParameters(const JSONObjectPtr& parameters,
                                       const std::optional<std::string>& versionNumber);
    static JSONObjectPtr AddAdminParameters(const JSONObjectPtr& parameters, std::optional<ENVIRONMENT> environment);
};

}  // namespace backend
