/*
 * Keeps one entry per path, with its load handle, its user count and the time of the last request.
 * `GetAsset` loads on the first request and counts up, and `FreeAsset` counts down without
 * unloading. Unloading is left to `Update`, which can be called every frame and sweeps at most
 * once per `CheckTimeInterval`.
 */
#include "Framework/Runtime/Basic/SoundModule/SoundCache.h"

#include <algorithm>

#include "host/loop/Time.h"

namespace Framework {
namespace {

constexpr std::string_view _constSounds[] = {
    "Assets/_Resources/Sound/Game/Hitted/battle_exp.wav",
    "Assets/_Resources/Sound/Battle/Hitted/Hitted_Body01.mp3",
    "Assets/_Resources/Sound/Special/DropExp.wav",
    "Assets/_Resources/Sound/UI/Button_Click_Common.wav",
    "Assets/_Resources/Sound/UI/Button_Click_Small.wav",
    "Assets/_Resources/Sound/Game/BulletStart/BulletCreate2001001.wav",
    "Assets/_Resources/Sound/UI/SkillRotateEnd.ogg",
    "Assets/_Resources/Sound/UI/SkillChua.mp3",
    "Assets/_Resources/Sound/UI/SkillRotating.wav",
    "Assets/_Resources/Sound/UI/EventUI_Show.mp3",
    "Assets/_Resources/Sound/Game/Death/poly_shoot_storm.wav",
    "Assets/_Resources/Sound/Game/Hitted/poly_explosion_ice.mp3",
    "Assets/_Resources/Sound/UI/Button_ShowPop.mp3",
};

}  // namespace

Host::AssetHandle<Host::AudioClip> SoundCache::GetAsset(const std::string& path) {
    CacheUnit* unit = _soundAndCache.Find(path);
    if (!unit) unit = &_soundAndCache.Set(path, {.handler = _resourceManager->LoadAssetAsync<Host::AudioClip>(path)});
    ++unit->useCount;
    unit->lasUseTime = Host::Time::RealTime();
    return unit->handler;
}

void SoundCache::FreeAsset(std::string_view path) {
    // The time stays that of the last `GetAsset`. A clip asked for at 100 s and freed at 290 s is
    // already 190 s old, over the limit of 180, so the next sweep may release it at once.
    if (CacheUnit* unit = _soundAndCache.Find(path)) --unit->useCount;
}

float SoundCache::GetAssetUseElapse(std::string_view path) const {
    const CacheUnit* unit = _soundAndCache.Find(path);
    return unit ? Host::Time::RealTime() - unit->lasUseTime : 9999;
}

void SoundCache::Update() {
    const float now = Host::Time::RealTime();
    if (now - _lastCheckTime < CheckTimeInterval) return;
    _lastCheckTime = now;
    _soundAndCache.RemoveIf([&](const auto& entry) {
        const auto& [path, unit] = entry;
        if (unit.useCount > 0 || now - unit.lasUseTime <= ReleaseTime || std::ranges::count(_constSounds, path) > 0)
            return false;
        // The handle is released before returning true, as that drops the entry holding it.
        if (unit.handler.IsValid()) _resourceManager->Release(unit.handler);
        return true;
    });
}

}  // namespace Framework
