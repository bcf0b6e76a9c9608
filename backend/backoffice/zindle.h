#pragma once

#include <optional>
#include <string>
#include <vector>

#include "backend/requests/api_response.h"
#include "engine/async/promise.h"

namespace backend {

/// A store publisher account under which a version of an application is released.
class Zindle : public JSONBasedClass {
public:
    enum class STATUS { DRAFT = 1, PENDING = 2, READY = 3, KILLED = 4 };
    enum class PLATFORM { NONE = 0, IOS = 1, ANDROID = 2, BOTH = 3 };
    enum class PROJECT_TYPE { LUDEX = 0, CONSTRUCT = 1 };

    Zindle() = default;
    explicit Zindle(const JSONObjectPtr& json) { Zindle::Init(json); }

    void Init(const JSONObjectPtr& json) override;
    /// Status and platform as names, and the branch as "git_Branch", which `Init` does not read back. Holds the
    /// account's password: keep it out of logs.
    JSONObjectPtr ToJSON() const override;

    /// "none", "ios", "android" or "both".
    static std::string PlatformName(PLATFORM platform);

    std::string Id, OrgSlug, Slug, Name, IdCardUrl;
    STATUS Status = STATUS::DRAFT;
    PLATFORM Platform = PLATFORM::NONE;
    std::string Address, Mail, Password, WebsiteUrl, ContactUrl, PrivacyUrl, GitBranch, PhoneNumber, SplashScreenUrl,
        AppleDeveloperId, AppStoreConnectId;
    PROJECT_TYPE ProjectType = PROJECT_TYPE::CONSTRUCT;
    bool ForceDisplay = false;
};

using ZindlePtr = std::shared_ptr<Zindle>;

/// {"token", "zindles": [...]}
class GetAllZindlesData : public JSONBasedClass {
public:
    void Init(const JSONObjectPtr& json) override;
    JSONObjectPtr ToJSON() const override;

    std::optional<std::string> Token;
    std::vector<ZindlePtr> Zindles;
};

/// The publisher-identity service: the organisation's identities, kept after the first fetch, and the one of each
/// application version. Every call is a back-office call. Main thread only.
class ZindleController {
public:
    using PLATFORM = Zindle::PLATFORM;

    /// The settings' identityServiceUrl; calls fail without it, sending nothing.
    static std::string BASE_URL();

    static Promise<std::vector<ZindlePtr>> GetAll(bool force = false);
    static Promise<std::vector<ZindlePtr>> Refresh() { return GetAll(true); }
    static Promise<> Init();
    static Promise<ZindlePtr> GetAppZindle(const std::string& appSlug, PLATFORM platform);
    static Promise<APIResponsePtr> Set(const std::string& zindleId, const std::string& appSlug, PLATFORM platform);
    static Promise<ZindlePtr> Choose(const std::string& appSlug, PLATFORM platform);

    static const std::vector<ZindlePtr>& Zindles();
    static bool IsInitialized();
};

}  // namespace backend
