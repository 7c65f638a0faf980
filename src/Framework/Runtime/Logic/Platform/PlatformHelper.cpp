/*
 * Answers questions about the device and the build by asking the host's system, screen and
 * platform bridge afresh at each call. The iOS answers pass through ModelOf, which takes a model
 * string apart into numbers that HasNotch and GetIOSDeviceLevel then compare. The keyboard height
 * is worked out from Android views reached through the current activity, and the two version
 * strings come from the app's configuration.
 */
#include "Framework/Runtime/Logic/Platform/PlatformHelper.h"

#include "Framework/Runtime/Basic/GameAppConfig/GameAppConfigManager.h"
#include "Framework/Runtime/GameApp.h"
#include "Framework/Runtime/Logic/Utility/Layout.h"
#include "core/Error.h"
#include "core/text/Parse.h"
#include "host/display/Screen.h"
#include "host/platform/PlatformBridge.h"
#include "host/system/Application.h"
#include "host/system/SystemInfo.h"

template class Core::Singleton<Framework::Logic::Platform::PlatformHelper>;

namespace Framework::Logic::Platform {
namespace {

/// The numbers of a model such as "iPhone10,3".
struct Model {
    // True for 10,3, for 10,6 and for every major number from 11 up, so 10,4 gives false.
    [[nodiscard]] bool HasNotch() const { return major > 10 || (major == 10 && (minor == 3 || minor == 6)); }

    int32_t major = 0;
    // Stays -1 when the model has no part after the comma, so it can't match a real minor number.
    int32_t minor = -1;
};

/// None for a device of another family.
std::optional<Model> ModelOf(std::string_view family) {
    const std::vector<std::string> parts = Core::Split(Host::SystemInfo::DeviceModel(), ',');
    // The family may stand anywhere in the first part; what is left once it is removed is read as
    // the major number. "iPhone10,3" splits into "iPhone10" and "3" and gives 10 and 3, while text
    // that is no number counts as 0.
    if (!Core::Contains(parts[0], family)) return std::nullopt;
    const auto number = [](std::string_view text) { return Core::ParseNumber<int32_t>(text).value_or(0); };
    return Model{number(Core::Replace(parts[0], family, "")), parts.size() > 1 ? number(parts[1]) : -1};
}

}  // namespace

bool PlatformHelper::IsFringeByScreen() const { return Host::Screen::Size().y / Host::Screen::Size().x >= 2; }

// Another family falls back to major 0, which has no notch.
bool PlatformHelper::IsFringeByDeviceForIOS() const { return ModelOf("iPhone").value_or(Model()).HasNotch(); }

float PlatformHelper::GetTopHeight() const { return Utility::GetTopHeight(); }
float PlatformHelper::GetBottomHeight() const { return Utility::GetBottomHeight(); }

int32_t PlatformHelper::GetKeyboardHeight() const { return AndroidGetKeyboardHeight(true); }

// The screen's height less the visible part of the view is what the keyboard covers;
// `includeInput` adds the height of the input dialog's window. With a screen of 2400, a visible
// height of 1500 and a dialog of 120, the result is 1020, or 900 without the dialog.
int32_t PlatformHelper::AndroidGetKeyboardHeight(bool includeInput) const {
    using Object = Host::PlatformObject::Pointer;
    try {
        const Object player = Host::PlatformBridge::CurrentActivity()->GetObject("mPlayer");
        const Object view = player->CallObject("getView");
        const Object dialog = player->GetObject("mSoftInputDialog");
        const Object input = includeInput ? dialog->CallObject("getWindow")->Call<Object>("getDecorView") : nullptr;
        const Object visible = Host::PlatformBridge::New("android.graphics.Rect");
        // Android writes the visible area into the rectangle passed in, so it has to be created
        // first and read afterwards.
        view->Call("getWindowVisibleDisplayFrame", visible);
        return (input ? input->Call<int32_t>("getHeight") : 0) + Host::Screen::Height() -
               visible->Call<int32_t>("height");
    } catch (...) {
        // An exception from any step above ends as a height of 0 and doesn't reach the caller.
        static_cast<void>(Core::CurrentFailure());
        return 0;
    }
}

int32_t PlatformHelper::GetQualityByDevice() const {
    const int32_t megabytes = GetSystemMemorySize();
    // Both bounds belong to the middle level: 2479 gives 1, 2480 and 4960 give 2, and 4961 gives
    // 3.
    return megabytes < 2480 ? 1 : megabytes > 4960 ? 3 : 2;
}

// Phones from major 13 get 3, other phones with a notch 2, the rest 1. Tablets get 3 from major
// 12, 2 from 5 to 11, and 1 below. A model of neither family gets 2.
int32_t PlatformHelper::GetIOSDeviceLevel() const {
    if (const auto phone = ModelOf("iPhone")) return phone->major > 12 ? 3 : phone->HasNotch() ? 2 : 1;
    if (const auto pad = ModelOf("iPad")) return pad->major > 11 ? 3 : pad->major >= 5 ? 2 : 1;
    return 2;
}

int32_t PlatformHelper::GetSystemMemorySize() const { return Host::SystemInfo::MemoryMegabytes(); }
std::string PlatformHelper::GetDeviceModel() const { return Host::SystemInfo::DeviceModel(); }
std::string PlatformHelper::GetOperationSystem() const { return Host::SystemInfo::OperatingSystem(); }
std::string PlatformHelper::GetGraphicsDeviceName() const { return Host::SystemInfo::GraphicsDeviceName(); }
std::string PlatformHelper::GetPlatformID() const { return Core::EnumName(Host::Application::Platform()); }
std::string PlatformHelper::GetUUID() { return Host::SystemInfo::DeviceUniqueIdentifier(); }

// Reads through GameApp::Config unchecked, as GetAppVersionCode does, so the configuration must
// exist first.
std::string PlatformHelper::GetAppVersion() const { return GameApp::Config->GetString(GameAppConfigNames::Version); }
std::string PlatformHelper::GetAppVersionCode() const {
    return GameApp::Config->GetString(GameAppConfigNames::VersionCode);
}

}  // namespace Framework::Logic::Platform
