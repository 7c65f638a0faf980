/*
 * Holds the text keys that senders and listeners of SDK events and signals share. The dispatcher
 * compares keys by their text, letter case included, so a changed value no longer matches code
 * that spells the key out itself.
 */
#pragma once

namespace Velko::CustomEvent {

namespace VelkoSDKEventKey {
inline constexpr const char* VelkoInitializerStartInit = "VelkoInitializerStartInit";
inline constexpr const char* VelkoInitializerInitEnd = "VelkoInitializerInitEnd";
inline constexpr const char* velkoSDK_LoginSuccess = "velkoSDK_LoginSuccess";
inline constexpr const char* velkoSDK_SetAppLanguage = "velkoSDK_SetAppLanguage";
inline constexpr const char* velkoSDK_SetNetVersion = "velkoSDK_SetNetVersion";
inline constexpr const char* velkoSDK_SetUserId = "velkoSDK_SetUserId";
inline constexpr const char* velkoSDK_SetGetTokenDelgate = "velkoSDK_SetGetTokenDelgate";
}  // namespace VelkoSDKEventKey

namespace VelkoSDKSignalKey {
// Meant for SetSignal and WaitingSignal, whose map is separate from those of the event listeners.
inline constexpr const char* velkoSignal_MetaGameActionClear = "velkoSignal_MetaGameActionClear";
}

}  // namespace Velko::CustomEvent
