#pragma once
// The game scene's flow: the frame rate, the end of start-up, the switch between the town and the field dungeon, and
// what happens when the game comes back from the background.

#include "foundation/startup/singleton.h"

class GameSceneManager : public Singleton<GameSceneManager> {
public:
    enum class Scene { TOWN = 0, GAME = 1 };

    static inline Scene ActiveScene = Scene::TOWN;
    /// The game scene's own load progress, 0 to 1 (the town's tabs add to it as they open).
    static inline float loadProgress = 0;
    static inline bool isLoaded = false;

    /// Called once by the data start-up when the town has loaded its tabs.
    void Init();
    static void ChangeScene(Scene scene);
    static void ResetStatics();
    /// Back from the background: the time-away reward is worked out again and offered.
    static void OnResume(bool paused);
    /// Developer shortcut: works out the time-away reward again and offers it, whatever the state of the game.
    static void TestReward();

protected:
    void Awake() override;
};
