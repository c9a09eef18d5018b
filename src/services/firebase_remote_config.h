#pragma once
// Remote configuration: in-app defaults, one fetch per process start, and the fetched values
// applied to the ad pacing and the switches. Without a successful fetch the game's own initial
// values stay in force.
namespace Brasswick {

class FirebaseRemoteConfig {
public:
    // The running game's.
    static FirebaseRemoteConfig& Instance();

    bool isFirebaseInitialized = false;  // the defaults are applied

    void InitializeFirebase();
    void FetchDataAsync();
    // Main thread, when the fetch has answered.
    void FetchComplete();
    // Reads every key and stores it in its target.
    void ChangeConfigByFetch();

private:
    bool started_ = false;
};

}  // namespace Brasswick
