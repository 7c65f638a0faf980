#pragma once

#include <string>
#include <unordered_map>
#include <vector>

#include "core/Bytes.h"
#include "sdk/tool/Event/Target.h"
#include "sdk/tool/NodeList.h"
#include "sdk/tool/VelkoComponentManager.h"

namespace Velko::Push {

enum class PushEventDataType : int32_t { byteArray, byteString, jsonString };
VELKO_ENUM(PushEventDataType, byteArray, byteString, jsonString)

struct PushEventData {
    PushEventDataType dataType = PushEventDataType::byteArray;
    uint64_t pushId = 0;
    int32_t ackType = 0;
    std::string msgType;
    std::string actionName;
    Core::Value data;
};
VELKO_RECORD(PushEventData, dataType, pushId, ackType, msgType, actionName, data)

class IPushReceiver {
public:
    virtual ~IPushReceiver() = default;
    virtual void OnPushReceive(const std::string& key, const PushEventData& data) = 0;
};

class ITypeMessageReceiver {
public:
    virtual ~ITypeMessageReceiver() = default;
    virtual void OnTypeMessageReceive(int32_t key, Core::ByteView data) = 0;
};

/// Push messages under a text key or a message type, delivered at once in the order the receivers registered.
///
/// A receiver stands once in a list, and a missing one is ignored. One that is added during a delivery waits for the
/// next message, and one that is removed is not called. One that throws is logged, and the rest still run.
/// Main thread only.
class PushEventDispatch : public VelkoComponentManager<PushEventDispatch> {
    VELKO_CLASS(PushEventDispatch);

public:
    using PushReceiver = Target<IPushReceiver>;
    using TypeReceiver = Target<ITypeMessageReceiver>;

    static void RegPush(const PushReceiver& receiver, const std::string& key);
    static void RegPushList(const PushReceiver& receiver, const std::vector<std::string>& keys);
    static void UnRegPush(const PushReceiver& receiver, const std::string& key);
    static void UnRegPushList(const PushReceiver& receiver, const std::vector<std::string>& keys);

    static void RegType(const TypeReceiver& receiver, int32_t type);
    static void RegTypes(const TypeReceiver& receiver, const std::vector<int32_t>& types);
    static void UnRegType(const TypeReceiver& receiver, int32_t type);
    static void UnRegTypes(const TypeReceiver& receiver, const std::vector<int32_t>& types);

    /// An empty key is ignored.
    static void SendPushImmediate(const std::string& key, const PushEventData& data);
    static void SendTypeImmediate(int32_t type, Core::ByteView data);

private:
    std::unordered_map<std::string, NodeList<PushReceiver>> pushReceiver;
    std::unordered_map<int32_t, NodeList<TypeReceiver>> typeEventMap;
};

/// The same operations as a receiver calls them, itself first.
namespace VelkoPushEventExtrClass {

inline constexpr auto RegPush = &PushEventDispatch::RegPush;
inline constexpr auto RegPushList = &PushEventDispatch::RegPushList;
inline constexpr auto UnRegPush = &PushEventDispatch::UnRegPush;
inline constexpr auto UnRegPushList = &PushEventDispatch::UnRegPushList;
inline constexpr auto RegType = &PushEventDispatch::RegType;
inline constexpr auto RegTypes = &PushEventDispatch::RegTypes;
inline constexpr auto UnRegType = &PushEventDispatch::UnRegType;
inline constexpr auto UnRegTypes = &PushEventDispatch::UnRegTypes;

inline void SendPushImmediate(const PushEventDispatch::TypeReceiver& /*sender*/, const std::string& key,
                              const PushEventData& data) {
    PushEventDispatch::SendPushImmediate(key, data);
}

inline void SendTypeImmediate(const PushEventDispatch::TypeReceiver& /*sender*/, int32_t type, Core::ByteView data) {
    PushEventDispatch::SendTypeImmediate(type, data);
}

}  // namespace VelkoPushEventExtrClass
}  // namespace Velko::Push

extern template class Velko::VelkoComponentManager<Velko::Push::PushEventDispatch>;
