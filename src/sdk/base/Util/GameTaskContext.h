#pragma once

namespace VelkoSDK::WebGame::WeChat::StepTask {

/// The base of what the steps of a game's task share.
struct GameTaskContext {};

}  // namespace VelkoSDK::WebGame::WeChat::StepTask
