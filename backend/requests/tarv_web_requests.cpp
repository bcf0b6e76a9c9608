#include "backend/requests/tarv_web_requests.h"

#include "backend/requests/web_request.h"
#include "engine/async/thread_pool.h"

namespace backend {
namespace {

HttpRequest PostOf(std::string url, const JSONObjectPtr& parameters) {
    HttpRequest request = HttpRequest::Post(std::move(url), TarvWebRequests::GetForm(parameters));
    request.timeoutSeconds = WebRequest::DOWNLOAD_TIMEOUT_SECONDS;
    return request;
}

TarvWebRequests::JSONResponse WithJSON(const TarvWebRequests::Response& response) {
    TarvWebRequests::JSONResponse read;
    read.response = response.response;
    read.success = response.success;
    read.code = response.code;
    const JSON json = JSON::Parse(response.response);
    read.json = json && json->IsObject() ? json->AsObject() : nullptr;
    return read;
}

}  // namespace

Promise<TarvWebRequests::Response> TarvWebRequests::Get(std::string url, const HttpHeaders& headers) {
    return Generic(WebRequest::GetOf(std::move(url)), headers);
}

Promise<TarvWebRequests::Response> TarvWebRequests::Post(std::string url, const JSONObjectPtr& parameters,
                                                         const HttpHeaders& headers) {
    return Generic(PostOf(std::move(url), parameters), headers);
}

Promise<TarvWebRequests::Response> TarvWebRequests::Generic(HttpRequest request, const HttpHeaders& headers) {
    Promise<Response> result;
    result.SettleWith([&] {
        Http::ClearCookies();
        for (const auto& [name, value] : headers) request.SetHeader(name, value);
        if (request.timeoutSeconds == 0) request.timeoutSeconds = WebRequest::DOWNLOAD_TIMEOUT_SECONDS;
        return Http::Send(std::move(request)).Then([](const HttpResponse& answer) {
            return Response{.response = answer.body,
                            .success = !answer.IsNetworkError() && !answer.IsHttpError(),
                            .code = answer.status,
                            .headers = answer.headers};
        });
    });
    return result;
}

Promise<TarvWebRequests::JSONResponse> TarvWebRequests::GetJSON(std::string url, const HttpHeaders& headers) {
    return GenericJSON(WebRequest::GetOf(std::move(url)), headers);
}

Promise<TarvWebRequests::JSONResponse> TarvWebRequests::PostJSON(std::string url, const JSONObjectPtr& parameters,
                                                                 const HttpHeaders& headers) {
    return GenericJSON(PostOf(std::move(url), parameters), headers);
}

Promise<TarvWebRequests::JSONResponse> TarvWebRequests::GenericJSON(HttpRequest request, const HttpHeaders& headers) {
    // A reply at the limit takes longer than a frame to read.
    return Generic(std::move(request), headers).Then([](const Response& response) {
        return Promise<JSONResponse>(ThreadPool::Run([response] { return WithJSON(response); }));
    });
}

Promise<TarvWebRequests::TarvJSONResponse> TarvWebRequests::GetTarvJSON(std::string url, const HttpHeaders& headers) {
    return GenericTarvJSON(WebRequest::GetOf(std::move(url)), headers);
}

Promise<TarvWebRequests::TarvJSONResponse> TarvWebRequests::PostTarvJSON(std::string url,
                                                                         const JSONObjectPtr& parameters,
                                                                         const HttpHeaders& headers) {
    return GenericTarvJSON(PostOf(std::move(url), parameters), headers);
}

Promise<TarvWebRequests::TarvJSONResponse> TarvWebRequests::GenericTarvJSON(HttpRequest request,
                                                                            const HttpHeaders& headers) {
    return GenericJSON(std::move(request), headers).Then([](const JSONResponse& read) {
        TarvJSONResponse envelope;
        envelope.response = read.response;
        envelope.json = read.json;
        if (!read.json) {
            envelope.success = false;
            envelope.code = -1;
            envelope.error = "Network Error";
            return envelope;
        }
        envelope.success = read.success && read.json["status"]->AsInt() != 0;
        envelope.data = read.json["data"]->AsObject();
        envelope.error = read.json["error"].ToText();
        envelope.code = read.code;
        return envelope;
    });
}

HttpForm TarvWebRequests::GetForm(const JSONObjectPtr& parameters) {
    HttpForm form;
    if (!parameters || parameters->Count() == 0) {
        form.AddField("Fill", "Empty");
        return form;
    }
    for (const auto& [key, member] : parameters->Members()) form.AddField(key, member ? member->Stringified() : "");
    return form;
}

}  // namespace backend
