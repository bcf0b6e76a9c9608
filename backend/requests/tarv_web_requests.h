#pragma once

#include <optional>
#include <string>

#include "backend/layer.h"
#include "core/json/json.h"
#include "engine/async/promise.h"
#include "engine/net/http.h"

namespace backend {

/// GETs and form POSTs that never fail on an HTTP error: the caller reads the status, the body, the JSON and a plain
/// reading of our envelope from the record. Main thread only.
class TarvWebRequests {
public:
    struct Response {
        bool IsSuccessStatusCode() const { return code >= 200 && code <= 299; }

        std::string response;
        /// Neither a network error nor an HTTP error status.
        bool success = false;
        std::int64_t code = 0;
        std::optional<HttpHeaders> headers;
    };

    struct JSONResponse : Response {
        /// None unless the body is an object.
        JSONObjectPtr json;
    };

    struct TarvJSONResponse : JSONResponse {
        std::string error;
        JSONObjectPtr data;
    };

    static Promise<Response> Get(std::string url, const HttpHeaders& headers = {});
    static Promise<Response> Post(std::string url, const JSONObjectPtr& parameters = {},
                                  const HttpHeaders& headers = {});
    /// Clears the cookies first. Fails only for a header that is not well formed.
    static Promise<Response> Generic(HttpRequest request, const HttpHeaders& headers = {});

    static Promise<JSONResponse> GetJSON(std::string url, const HttpHeaders& headers = {});
    static Promise<JSONResponse> PostJSON(std::string url, const JSONObjectPtr& parameters = {},
                                          const HttpHeaders& headers = {});
    /// Fails for a body that the document model cannot parse.
    static Promise<JSONResponse> GenericJSON(HttpRequest request, const HttpHeaders& headers = {});

    static Promise<TarvJSONResponse> GetTarvJSON(std::string url, const HttpHeaders& headers = {});
    static Promise<TarvJSONResponse> PostTarvJSON(std::string url, const JSONObjectPtr& parameters = {},
                                                  const HttpHeaders& headers = {});
    /// A body that is no object reads as {success false, code -1, error "Network Error"}.
    static Promise<TarvJSONResponse> GenericTarvJSON(HttpRequest request, const HttpHeaders& headers = {});

    /// One field per member, or "Fill" = "Empty" for none; the object is left as it is.
    static HttpForm GetForm(const JSONObjectPtr& parameters);
};

}  // namespace backend
