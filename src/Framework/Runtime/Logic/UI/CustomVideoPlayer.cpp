/*
 * Drives the host's video player and reports its progress through two callbacks. OnInit finds the
 * player, gives it a render texture and an address, and starts preparing; the first callback then
 * announces that playback can begin, and PlayVideo starts it. Reaching the end, an error and
 * StopVideo all lead to the finish callback, each with its own code. OnDeInit unhooks the handlers
 * before it stops the player.
 */
#include "Framework/Runtime/Logic/UI/CustomVideoPlayer.h"

#include "Log/Runtime/VLog.h"
#include "core/Numbers.h"
#include "host/system/Application.h"

namespace Framework::Logic::UI {

VELKO_DESCRIBE(CustomVideoPlayer, Logic::Component::CustomBehaviour) { VELKO_FIELDS(_videoPath, _standardResolution); }

void CustomVideoPlayer::SetPlayAct(Core::Action onPrePlay, Core::Delegate<void(int32_t)> onPlayFinished) {
    _onPrePlayAct = std::move(onPrePlay);
    _onPlayFinished = std::move(onPlayFinished);
}

void CustomVideoPlayer::PlayVideo() {
    // A call made too early is dropped, not queued, so the caller should wait for the first
    // callback.
    if (_videoPlayer && _videoPlayer->IsPrepared()) _videoPlayer->Play();
}

void CustomVideoPlayer::StopVideo() {
    if (_videoPlayer) {
        // Read only during playback; otherwise the time recorded earlier stays.
        if (_videoPlayer->IsPlaying()) _playTime = static_cast<float>(_videoPlayer->CurrentTime());
        _videoPlayer->Pause();
    }
    Finish(Stopped);
}

void CustomVideoPlayer::OnInit() {
    _videoPlayer = Owner()->GetComponent<Host::VideoPlayer>();
    if (!_videoPlayer) return VLog::LogError("Can Not Find VideoPlayer Component!");
    // Keeps a repeated initialisation from registering the handlers twice.
    RemoveHandlers();
    _videoPlayer->endReached.Add(Core::Bind(this, &CustomVideoPlayer::OnEndReached));
    if (_videoPath.empty()) return VLog::LogError("_videoPath is empty!");
    try {
        SetUp();
    } catch (...) {
        // An exception from the set-up reaches the owner as the same code that a playback error
        // gives.
        Finish(Failed);
        VLog::LogError(Core::CurrentFailure().what());
    }
}

void CustomVideoPlayer::SetUp() {
    _renderTexture.reset();
    _renderTexture = std::make_shared<Host::RenderTexture>(Core::SaturatingCast<int32_t>(_standardResolution.x),
                                                           Core::SaturatingCast<int32_t>(_standardResolution.y));
    _videoPlayer->targetTexture = _renderTexture;
    _videoPlayer->playOnAwake = false;
    // The form in which Android addresses a file in the assets folder of an installed package.
    _videoPlayer->url = "jar:file://" + Host::Application::DataPath().string() + "!/assets/" + _videoPath;
    // Both handlers are in place before Prepare, so neither its completion nor its error can be
    // missed.
    _videoPlayer->prepareCompleted.Add(Core::Bind(this, &CustomVideoPlayer::OnPrepared));
    _videoPlayer->errorReceived.Add(Core::Bind(this, &CustomVideoPlayer::OnError));
    _videoPlayer->Prepare();
}

void CustomVideoPlayer::OnDeInit() {
    if (_videoPlayer) {
        RemoveHandlers();
        _videoPlayer->Stop();
        // The player shares ownership of the texture, so dropping _renderTexture alone would not
        // free it.
        _videoPlayer->targetTexture.reset();
    }
    _renderTexture.reset();
    // The owner has to read GetPlayTime before this point.
    _playTime = 0;
}

// Needs _videoPlayer to be set; both callers check it first.
void CustomVideoPlayer::RemoveHandlers() {
    _videoPlayer->prepareCompleted.Remove(Core::Bind(this, &CustomVideoPlayer::OnPrepared));
    _videoPlayer->endReached.Remove(Core::Bind(this, &CustomVideoPlayer::OnEndReached));
    _videoPlayer->errorReceived.Remove(Core::Bind(this, &CustomVideoPlayer::OnError));
}

void CustomVideoPlayer::OnPrepared() const {
    if (_onPrePlayAct) _onPrePlayAct();
}

void CustomVideoPlayer::OnEndReached() {
    _playTime = static_cast<float>(_videoPlayer->Length());
    Finish(Ended);
}

void CustomVideoPlayer::OnError(const std::string& message) const {
    VLog::LogError("Play video Error : ", message);
    Finish(Failed);
}

void CustomVideoPlayer::Finish(int32_t code) const {
    if (_onPlayFinished) _onPlayFinished(code);
}

}  // namespace Framework::Logic::UI
