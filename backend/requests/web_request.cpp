#include "backend/requests/web_request.h"

#include "core/toolkit/vessor_log.h"
#include "engine/async/task.h"
#include "engine/async/thread_pool.h"
#include "engine/net/http.h"
#include "engine/net/url.h"

namespace backend {
namespace {

JSON ParseReply(const std::string& body) {
    try {
        return JSON::Parse(body);
    } catch (const FormatError& error) {
        throw FormatError(std::string("The reply is not JSON: ") + error.what());
    }
}

Promise<JSON> Post(HttpRequest request) {
    return Http::Send(std::move(request)).Then([](const HttpResponse& response) {
        if (response.IsNetworkError() || response.IsHttpError()) throw Error(response.error);
        return WebRequest::ParseOffFrame(response.body);
    });
}

Promise<JSON> Get(std::string url) {
    return Http::Send(WebRequest::GetOf(std::move(url))).Then([](const HttpResponse& response) {
        if (response.IsNetworkError()) {
            VessorLog::Log(response.error);
            throw Error(response.error);
        }
        return WebRequest::ParseOffFrame(response.body);
    });
}

Promise<std::string> Download(std::string url) {
    return Http::Send(WebRequest::GetOf(std::move(url))).Then([](const HttpResponse& response) {
        if (response.IsNetworkError() || response.IsHttpError()) throw Error(response.error);
        return response.body;
    });
}

}  // namespace

Promise<JSON> WebRequest::PostRequest(std::string url, JSONObjectPtr parameters, int requestTimeout,
                                      std::optional<FormFile> file) {
    HttpForm form;
    if (file) {
        if (!file->Bytes) return Promise<JSON>::Rejected(Error("The file " + file->Name + " could not be read."));
        form.AddFile("file", std::string(file->Bytes->begin(), file->Bytes->end()), file->Name,
                     file->MimeType.value_or(""));
    }
    if (!parameters) parameters = JSONObject::Create();
    if (parameters->Count() == 0) parameters->Add("Fill", "Empty");
    for (const auto& [key, member] : parameters->Members()) form.AddField(key, member ? member->Stringified() : "");
    HttpRequest request = HttpRequest::Post(std::move(url), form);
    request.timeoutSeconds = std::max(requestTimeout, 0) / 1000.0;
    return Post(std::move(request));
}

Promise<JSON> WebRequest::ParseOffFrame(std::string body) {
    return ThreadPool::Run([body = std::move(body)] { return ParseReply(body); });
}

HttpRequest WebRequest::GetOf(std::string url) {
    HttpRequest request = HttpRequest::Get(std::move(url));
    request.timeoutSeconds = DOWNLOAD_TIMEOUT_SECONDS;
    return request;
}

Promise<JSON> WebRequest::GetRequest(std::string url) { return Get(std::move(url)); }

Promise<std::string> WebRequest::DownloadTextFile(std::string url) { return Download(std::move(url)); }

Promise<JSONObjectPtr> WebRequest::DownloadJSON(std::string url) {
    return DownloadTextFile(url).Then([url](const std::string& text) {
        VessorLog::Log(VessorLog::LogSource::Web, "Content : " + text);
        return Promise<JSONObjectPtr>(ThreadPool::Run([url, text] {
            const JSON json = JSON::Parse(text);
            if (!json) throw Error("Can't parse content at url : " + ShownUrl(url));
            return json->IsObject() ? json->AsObject() : JSONObjectPtr();
        }));
    });
}

std::string WebRequest::BuildQueryString(const std::string& url, const JSONObjectPtr& queryStrings) {
    std::string pairs;
    for (const auto& [key, member] : queryStrings->Members()) {
        if (!pairs.empty()) pairs += '&';
        pairs += UrlEncode(key) + "=" + UrlEncode(member.ToText());
    }
    const std::size_t question = url.find('?');
    if (question == std::string::npos) return url + "?" + pairs;
    return url + (question + 1 == url.size() ? "" : "&") + pairs;
}

}  // namespace backend
