#pragma once

#include <cstdint>
#include <string>

#include "Framework/Runtime/Basic/Base/Singleton.h"

namespace Framework::Logic::Platform {

/// Questions about the device and the build. Nothing is cached. Main thread only.
class PlatformHelper : public Singleton<PlatformHelper> {
public:
    /// Whether the screen is at least twice as high as wide, as those with a notch are.
    [[nodiscard]] bool IsFringe() const { return IsFringeByScreen(); }
    [[nodiscard]] bool IsFringeByScreen() const;

    /// Whether the model is an iPhone with a notch.
    [[nodiscard]] bool IsFringeByDeviceForIOS() const;
    [[nodiscard]] bool GetFlagShipForIOS() const { return IsFringeByDeviceForIOS(); }

    /// The insets of the safe area, in pixels. The top one is negative.
    [[nodiscard]] float GetTopHeight() const;
    [[nodiscard]] float GetBottomHeight() const;

    /// In pixels; 0 when no keyboard shows, or its height cannot be told.
    [[nodiscard]] int32_t GetKeyboardHeight() const;
    [[nodiscard]] int32_t AndroidGetKeyboardHeight(bool includeInput) const;
    [[nodiscard]] int32_t IOSGetKeyboardHeight() const { return 0; }

    [[nodiscard]] bool IsEditor() const { return false; }
    [[nodiscard]] bool IsAndroid() const { return true; }
    [[nodiscard]] bool IsIOS() const { return false; }
    [[nodiscard]] bool GetIsRoot() const { return false; }

    /// From 1 for the weakest devices to 3: by their memory, and by their model.
    [[nodiscard]] int32_t GetQualityByDevice() const;
    [[nodiscard]] int32_t GetIOSDeviceLevel() const;

    /// In megabytes.
    [[nodiscard]] int32_t GetSystemMemorySize() const;
    [[nodiscard]] std::string GetDeviceModel() const;
    [[nodiscard]] std::string GetOperationSystem() const;
    [[nodiscard]] std::string GetGraphicsDeviceName() const;
    [[nodiscard]] std::string GetPlatformID() const;
    [[nodiscard]] static std::string GetUUID();

    /// "1.4.0", "27" and "1.4.0.27".
    [[nodiscard]] std::string GetAppVersion() const;
    [[nodiscard]] std::string GetAppVersionCode() const;
    [[nodiscard]] std::string GetVersion() const { return GetAppVersion() + '.' + GetAppVersionCode(); }
};

}  // namespace Framework::Logic::Platform

extern template class Core::Singleton<Framework::Logic::Platform::PlatformHelper>;
