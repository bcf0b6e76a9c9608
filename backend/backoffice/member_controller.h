#pragma once

#include <map>

#include "backend/backoffice/member_session.h"
#include "backend/requests/api_response.h"
#include "core/services/application.h"
#include "engine/async/promise.h"

namespace backend {

/// An organisation of the back office, with its applications.
class Organization : public JSONBasedClass {
public:
    void Init(const JSONObjectPtr& json) override;
    JSONObjectPtr ToJSON() const override;
    std::string GetPageIndex(std::string_view = {}) const override { return Slug; }

    std::string Name;
    std::string Slug;
    std::string IconURL;
    std::vector<std::shared_ptr<Application>> Applications;
};

/// What the back office knows of the logged-in member: {"Organizations": [...]}.
class MemberProfile : public JSONBasedClass {
public:
    void Init(const JSONObjectPtr& json) override;
    JSONObjectPtr ToJSON() const override;

    std::vector<std::shared_ptr<Organization>> Organizations;
};

/// The member sessions of the back office, one per environment, and the member's login and profile. Every run starts
/// logged out. Main thread only.
class MemberController {
public:
    using Sessions = std::map<ENVIRONMENT, MemberSession>;

    static Sessions& SESSIONS();
    static MemberSession& Session(std::optional<ENVIRONMENT> environment = {});
    static bool IsSessionOpen(std::optional<ENVIRONMENT> environment = {}) { return Session(environment).IsOpen(); }
    /// Closes the production session, whatever the build's environment.
    static void LogOut() { Session(ENVIRONMENT::PRODUCTION).Close(); }

    /// Opens the session with the reply's data. Already logged in, it sends nothing and resolves with none.
    static Promise<APIResponsePtr> Login(const std::string& mail, const std::string& password);
    static Promise<std::shared_ptr<MemberProfile>> GetProfile();
    /// Records every application of the profile that is not archived.
    static Promise<std::shared_ptr<MemberProfile>> GetProfileAndAddInCache();
};

}  // namespace backend
