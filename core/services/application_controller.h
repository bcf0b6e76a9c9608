#pragma once

#include "core/services/application.h"
#include "core/services/backend_link.h"
#include "core/toolkit/singleton.h"

namespace core {

/// The known applications as JSON texts by slug, and which of them this game is.
class ApplicationSettings : public DataAssetSingleton<ApplicationSettings> {
public:
    static void Describe(Type<ApplicationSettings>& type);

    JSON GetJSON(const std::string& slug, const JSON& defaultValue = {}) const;
    /// A new record at every call. A stored text that is no object counts as missing.
    std::shared_ptr<Application> GetApplication(const std::string& slug,
                                                std::shared_ptr<Application> defaultValue = {}) const;
    std::shared_ptr<Application> GetSelectedApplication() const { return GetApplication(selectedApplication); }
    std::vector<std::string> GetOrganizationsSlug() const;
    std::vector<std::shared_ptr<Application>> GetApplications(const std::string& organizationSlug) const;

    /// An empty slug is ignored.
    void Set(const std::string& slug, std::string text);
    void Set(const std::string& slug, const Application& application) { Set(slug, application.ToString()); }
    bool hasKey(const std::string& slug) const { return applications.contains(slug); }
    void Remove(const std::string& slug) { applications.erase(slug); }
    void RemoveAllApplications() { applications.clear(); }

    void OnInit() override {}

    Dictionary<std::string, std::string> applications;
    std::string selectedApplication;
    std::string customCachePrefix;

private:
    std::vector<std::shared_ptr<Application>> ReadAll() const;
};

/// How services read the selected application, and how admin tools select or update one. Main thread only.
class ApplicationController {
public:
    static constexpr const char* CACHE_KEY = "APPLICATION_";

    static void Init(bool /*isAdmin*/) { GetSelectedApplication(); }

    /// The record that was last selected or updated in this run.
    static std::shared_ptr<Application> CurrentApplication();
    /// A new record at every call, or null.
    static std::shared_ptr<Application> GetSelectedApplication();
    static std::shared_ptr<Application> GetOne(const std::string& slug);

    /// Null, with nothing changed, for an unknown slug.
    static std::shared_ptr<Application> SelectApplication(const std::string& slug);
    static void DeselectApplication();
    static void CacheApp(const Application& application, bool selected, bool save);
    static void CacheApp(const JSONObjectPtr& json, bool selected, bool save);
    static void RemoveAllApplications();

    /// Replaces the selected application's record with `data`, here and in the back office. Throws
    /// `InvalidOperationError` when none is selected.
    static Promise<std::shared_ptr<Application>> UpdateApplication(const JSONObjectPtr& data,
                                                                   std::optional<UploadFile> file = {});
};

}  // namespace core
