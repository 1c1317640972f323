#pragma once
// The sound, music and vibration switches. All on when the application starts; never saved.
// Listeners hold a token and remove themselves with it, so none outlives its subscription.
#include <functional>
#include <map>

namespace Tarnwick {

class SettingData {
public:
    using Listener = std::function<void(bool)>;

    class Notification {
    public:
        int Add(Listener fn) {
            listeners_.emplace(next_, std::move(fn));
            return next_++;
        }
        void Remove(int token) { listeners_.erase(token); }
        void Invoke(bool value) {
            // A copy, so a listener may remove itself while being told.
            auto listeners = listeners_;
            for (auto& [token, fn] : listeners)
                if (listeners_.count(token)) fn(value);
        }
        std::size_t Count() const { return listeners_.size(); }

    private:
        std::map<int, Listener> listeners_;
        int next_ = 1;
    };

    bool IsSoundOn = true;
    bool IsMusicOn = true;
    bool IsVibraOn = true;

    Notification OnSoundChange;
    Notification OnMusicChange;
    Notification OnVibraChange;

    void ChangeSound() {
        IsSoundOn = !IsSoundOn;
        OnSoundChange.Invoke(IsSoundOn);
    }
    void ChangeMusic() {
        IsMusicOn = !IsMusicOn;
        OnMusicChange.Invoke(IsMusicOn);
    }
    void OnChangeVibra() {
        IsVibraOn = !IsVibraOn;
        OnVibraChange.Invoke(IsVibraOn);
    }
};

}  // namespace Tarnwick
