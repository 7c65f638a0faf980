#pragma once

#include <memory>
#include <string>

#include "Framework/Runtime/Logic/Component/CustomBehaviour/CustomBehaviour.h"
#include "host/video/VideoPlayer.h"

namespace Framework::Logic::UI {

/// Plays a packaged video into a texture, with the host's player on its object. Its owner calls `SetPlayAct` and
/// `Init`, `PlayVideo` once it is prepared, and `DeInit` when done. Without a player or a path, `Init` only logs.
class CustomVideoPlayer final : public Logic::Component::CustomBehaviour {
    VELKO_CLASS(CustomVideoPlayer);

public:
    // The codes of the finish callback.
    static constexpr int32_t Ended = 0;
    static constexpr int32_t Failed = 1;
    static constexpr int32_t Stopped = 2;

    void SetPlayAct(Core::Action onPrePlay, Core::Delegate<void(int32_t code)> onPlayFinished);

    /// Does nothing until the video is prepared.
    void PlayVideo();

    /// Pauses, and reports `Stopped` whether or not anything was playing.
    void StopVideo();

    /// How many seconds had played when it ended or was stopped.
    [[nodiscard]] float GetPlayTime() const { return _playTime; }

    /// There from `Init` to `DeInit`.
    [[nodiscard]] const std::shared_ptr<Host::RenderTexture>& GetRenderTexture() const { return _renderTexture; }

    std::string _videoPath;             ///< The name of a packaged file.
    Host::Vector2 _standardResolution;  ///< The size of the texture.

private:
    void OnInit() override;
    void OnDeInit() override;

    void SetUp();
    void RemoveHandlers();
    void OnPrepared() const;
    void OnEndReached();
    void OnError(const std::string& message) const;
    void Finish(int32_t code) const;

    Host::Ref<Host::VideoPlayer> _videoPlayer;
    std::shared_ptr<Host::RenderTexture> _renderTexture;
    Core::Action _onPrePlayAct;
    Core::Delegate<void(int32_t)> _onPlayFinished;
    float _playTime = 0;
};

}  // namespace Framework::Logic::UI
