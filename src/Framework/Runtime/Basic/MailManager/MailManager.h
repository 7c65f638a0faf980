#pragma once

#include <memory>
#include <string>

#include "host/scene/Component.h"

namespace Framework::MailManager {

enum class MailServerType : int32_t { Debug, Release };
VELKO_ENUM(MailServerType, Debug, Release)

/// The game's own mail manager.
class IMailManager {
public:
    virtual ~IMailManager() = default;

    virtual void SetData(const std::string& version, const std::string& url) = 0;
    virtual void OnInit() = 0;
    virtual void OnDeInit() = 0;
};

/// Holds the game's mail manager. The game starts and ends it; the teardown leaves it alone.
class MailManager : public Host::Component {
    VELKO_CLASS(MailManager);

public:
    [[nodiscard]] bool IsEnable() const { return m_isEnable; }
    [[nodiscard]] std::shared_ptr<IMailManager> Manager() const { return m_manager; }

    /// The authored address, or else the network manager's mail address as it was when first asked for.
    [[nodiscard]] const std::string& Url();

    /// Hands it the version and the address.
    void SetManager(std::shared_ptr<IMailManager> manager);
    void OnInit() const;

    /// Also drops the manager.
    void OnDeInit();

    std::string Version;

private:
    bool m_isEnable = false;
    std::string m_url;
    std::shared_ptr<IMailManager> m_manager;
};

}  // namespace Framework::MailManager
