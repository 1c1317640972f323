#pragma once
// The game's cheats and test switches in the debug panel (F1): each operation a button, the banner
// a toggle. One instance lives for the whole run; options whose target is missing warn and do nothing.
#include <vector>

class DebugMenuOptions {
public:
    static constexpr const char* kGroup = "DebugMenuOptions";
    static constexpr const char* kChristmasGroup = "Christmas";

    DebugMenuOptions();
    ~DebugMenuOptions();
    DebugMenuOptions(const DebugMenuOptions&) = delete;
    DebugMenuOptions& operator=(const DebugMenuOptions&) = delete;

    void NoAds();
    void Time_x6();
    void Time_x3();
    void Time_x1();
    void Add_1_Fuel();
    void Add_10_Fuel();
    void Skip_1_Day();
    void Get_1_Cup();
    void ChangeNoelEvent();
    void HackChristMastBallx100();
    void Get_10_Cup();
    void HackBullet();
    void HackSlot();

    bool Banner_Toggle() const { return bannerStatus; }
    void Banner_Toggle(bool value);

    // The Christmas mode has no switch in the game: this one sets the hub's flag and tells the world.
    bool Christmas_Mode() const;
    void Christmas_Mode(bool value);

private:
    bool bannerStatus = true;
    std::vector<int> optionIds_;
};
