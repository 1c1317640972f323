/*
 * Checks the animation records used by UI elements, from their defaults to the presets stored as
 * JSON. A record holds a move, a rotate, a scale and a fade part, and each part repeats the
 * record's animation type, so changes of type are checked on the parts too. The AnimTest cases
 * work on plain values, and the AnimDataTest cases parse text held in the test. PresetTest goes
 * through the resource folder and the lookup by folder, category and name, and needs the engine
 * fixture for its logs.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "engine/core/Resources.h"
#include "packages/ui/AnimData.h"
#include "packages/ui/UIAnimator.h"
#include "tests/support/EngineTest.h"

using namespace engine;
using namespace Ostrel::UI;

namespace {

// A template, because the four parts are separate types that share these member names. The type is
// passed in since it is the one common value that depends on how the part was made.
template <class Part>
void ExpectCommonDefaults(const Part& p, AnimationType type) {
    EXPECT_FALSE(p.enabled);
    EXPECT_EQ(p.animationType, type);
    EXPECT_EQ(p.easeType, EaseType::Ease);
    EXPECT_EQ(p.ease, Ease::Linear);
    EXPECT_TRUE(p.animationCurve.empty());
    EXPECT_FLOAT_EQ(p.startDelay, 0.0f);
    EXPECT_FLOAT_EQ(p.duration, 0.3f);
}

// Serves for a newly built record and for one that has been reset, so both must end in the same
// state. The second half covers the members that belong to a single kind of part.
void ExpectDefaults(const Anim& a, AnimationType type) {
    EXPECT_EQ(a.animationType, type);
    ExpectCommonDefaults(a.move, type);
    ExpectCommonDefaults(a.rotate, type);
    ExpectCommonDefaults(a.scale, type);
    ExpectCommonDefaults(a.fade, type);
    EXPECT_EQ(a.move.moveDirection, MoveDirection::Left);
    EXPECT_EQ(a.move.customPosition, Vector3::zero());
    EXPECT_EQ(a.rotate.rotation, Vector3::zero());
    EXPECT_EQ(a.rotate.rotateMode, RotateMode::FastBeyond360);
    EXPECT_EQ(a.scale.scale, Vector3(0.4f, 0.4f, 0.4f));
    EXPECT_FLOAT_EQ(a.fade.alpha, 1.0f);
}

TEST(AnimTest, NewAndResetRecordsHaveTheirDefaults) {
    for (AnimationType t : {AnimationType::In, AnimationType::Out, AnimationType::State}) {
        SCOPED_TRACE(static_cast<int>(t));
        Anim a(t);
        ExpectDefaults(a, t);
        // Replaces the whole part with one facing Top, so that the later Reset has to bring back
        // Left as well as the common members.
        a.move = Move(t, MoveDirection::Top);
        EXPECT_EQ(a.move.moveDirection, MoveDirection::Top);
        a.move.enabled = a.rotate.enabled = a.scale.enabled = a.fade.enabled = true;
        a.move.duration = a.rotate.startDelay = 2;
        a.scale.scale = {1, 1, 1};
        a.fade.easeType = EaseType::AnimationCurve;
        // Reset is given the type because a part stores its own copy of it and cannot ask the
        // record it belongs to.
        a.move.Reset(t);
        a.rotate.Reset(t);
        a.scale.Reset(t);
        a.fade.Reset(t);
        ExpectDefaults(a, t);
    }
}

// The total is the latest end, start delay plus duration, among the enabled parts, and the delay
// is the smallest start delay among them. With no part enabled both are 0, even though the first
// case gives the disabled move a delay of 5.
TEST(AnimTest, EnabledTotalDurationAndStartDelayLookOnlyAtEnabledParts) {
    struct Case {
        const char* name;
        // A plain function pointer is enough because the lambdas capture nothing.
        void (*set)(Anim&);
        bool enabled;
        float total, delay;
    };
    const Case cases[] = {
        {"none", [](Anim& a) { a.move.startDelay = 5; }, false, 0, 0},
        {"only a fade", [](Anim& a) {
             // The fade ends at 0.2 + 0.5 = 0.7. Counting the disabled move would give 9.
             a.fade.enabled = true;
             a.fade.startDelay = 0.2f;
             a.fade.duration = 0.5f;
             a.move.duration = 9;  // disabled: ignored
         }, true, 0.7f, 0.2f},
        {"longest end, earliest delay", [](Anim& a) {
             // The move ends at 0.1 + 0.3 = 0.4 and the scale at 0.05 + 0.1 = 0.15, so the total
             // comes from the move and the delay from the scale. The two results need not belong
             // to the same part.
             a.move.enabled = a.scale.enabled = true;
             a.move.startDelay = 0.1f;
             a.move.duration = 0.3f;
             a.scale.startDelay = 0.05f;
             a.scale.duration = 0.1f;
         }, true, 0.4f, 0.05f},
        {"negative durations", [](Anim& a) {
             // The end is 0 - 1 = -1 and is returned as it is. A search for the largest end that
             // started from 0 would give 0 here.
             a.rotate.enabled = true;
             a.rotate.duration = -1;
         }, true, -1, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Anim a(AnimationType::In);
        c.set(a);
        EXPECT_EQ(a.Enabled(), c.enabled);
        EXPECT_FLOAT_EQ(a.TotalDuration(), c.total);
        EXPECT_FLOAT_EQ(a.StartDelay(), c.delay);
    }
}

TEST(AnimTest, CopiesAreDeepAndReverseSwapsInAndOut) {
    Anim a(AnimationType::In);
    a.fade.enabled = true;
    a.fade.animationCurve = AnimationCurve::Linear(0, 0, 1, 1);
    Anim copy = a.Copy();
    // Changes the curve inside the copy. If both records shared their keys, the original would now
    // have three of them instead of two.
    copy.fade.animationCurve.AddKey(0.5f, 3);
    copy.fade.duration = 1;
    EXPECT_EQ(a.fade.animationCurve.length(), 2);
    EXPECT_FLOAT_EQ(a.fade.duration, 0.3f);

    // Reverse returns a new record and leaves its source alone, which the last check on a
    // confirms. The type is swapped in the record and in its parts, while settings such as enabled
    // are kept.
    Anim r = a.Reverse();
    EXPECT_EQ(r.animationType, AnimationType::Out);
    EXPECT_EQ(r.move.animationType, AnimationType::Out);
    EXPECT_EQ(r.fade.animationType, AnimationType::Out);
    EXPECT_TRUE(r.fade.enabled);
    EXPECT_EQ(r.Reverse().animationType, AnimationType::In);
    // State has no opposite, so reversing it leaves the type unchanged.
    EXPECT_EQ(Anim(AnimationType::State).Reverse().animationType, AnimationType::State);
    EXPECT_EQ(a.animationType, AnimationType::In);

    Anim target(AnimationType::State);
    // UpdateValues takes over the type along with the settings, so a State record becomes an Out
    // record.
    target.UpdateValues(r);
    EXPECT_EQ(target.animationType, AnimationType::Out);
    EXPECT_TRUE(target.fade.enabled);
}

TEST(AnimDataTest, ReadsEveryMember) {
    // Enum members are written as numbers: 1 is read as Out, 13 as CustomPosition and 6 as
    // OutQuad. The parts carry no type of their own, and several members are left out to show what
    // is filled in.
    const char* text = R"({
      "presetCategory": "Cat", "presetName": "Name",
      "data": {
        "animationType": 1,
        "move": {"enabled": true, "moveDirection": 13, "customPosition": {"x": 1, "y": 2, "z": 3}, "ease": 6,
                 "startDelay": 0.1, "duration": 0.4},
        "rotate": {"enabled": true, "rotation": {"x": 0, "y": 0, "z": 90}, "rotateMode": 0},
        "scale": {"scale": {"x": 2, "y": 2, "z": 1}},
        "fade": {"enabled": true, "alpha": 0.5, "easeType": 1,
                 "animationCurve": [{"time": 0, "value": 0}, {"time": 1, "value": 1, "inTangent": 2, "outTangent": 2}]}
      }})";
    std::string error;
    auto d = AnimData::FromJson(text, &error);
    // Stops here on a failed parse and prints the reason, since d is dereferenced below.
    ASSERT_TRUE(d) << error;
    EXPECT_EQ(d->presetCategory, "Cat");
    EXPECT_EQ(d->presetName, "Name");
    const Anim& a = d->data;
    EXPECT_EQ(a.animationType, AnimationType::Out);
    EXPECT_EQ(a.scale.animationType, AnimationType::Out);  // parts left out are parts of the record's type
    EXPECT_EQ(a.move.moveDirection, MoveDirection::CustomPosition);
    EXPECT_EQ(a.move.customPosition, Vector3(1, 2, 3));
    EXPECT_EQ(a.move.ease, Ease::OutQuad);
    EXPECT_FLOAT_EQ(a.move.startDelay, 0.1f);
    EXPECT_EQ(a.rotate.rotateMode, RotateMode::Fast);
    EXPECT_EQ(a.rotate.rotation, Vector3(0, 0, 90));
    // Naming a part in the text does not enable it; without an "enabled" member it stays off.
    EXPECT_FALSE(a.scale.enabled);
    EXPECT_EQ(a.scale.scale, Vector3(2, 2, 1));
    EXPECT_FLOAT_EQ(a.scale.duration, 0.3f);  // missing: the default
    EXPECT_EQ(a.fade.easeType, EaseType::AnimationCurve);
    // Must hold before the second key is read by its index.
    ASSERT_EQ(a.fade.animationCurve.length(), 2);
    EXPECT_FLOAT_EQ(a.fade.animationCurve.keys()[1].inTangent, 2);
}

// Reading is strict: an unknown member, an enum number out of range or a value of the wrong kind
// refuses the whole preset. The message gives the full path to the member, so that an author can
// find it in a long file.
TEST(AnimDataTest, RefusesBadPresetsNamingTheMember) {
    struct Case { const char* text; const char* error; };
    // Paths include array positions. In the curve case the first key has no value yet is accepted,
    // and the error points to element [1] with its misspelt "tme". A number is not taken for a
    // bool, so "enabled": 1 is refused. The last text breaks off in the middle and is not valid
    // JSON.
    const Case cases[] = {
        {R"({"data": {"fade": {"alhpa": 1}}})", "member 'data.fade.alhpa'"},
        {R"({"data": {"move": {"moveDirection": 14}}})", "member 'data.move.moveDirection'"},
        {R"({"data": {"rotate": {"rotateMode": 4}}})", "member 'data.rotate.rotateMode'"},
        {R"({"data": {"fade": {"ease": 36}}})", "member 'data.fade.ease'"},
        {R"({"data": {"animationType": 3}})", "member 'data.animationType'"},
        {R"({"data": {"scale": {"duration": "long"}}})", "member 'data.scale.duration'"},
        {R"({"data": {"move": {"customPosition": {"x": 1, "w": 2}}}})", "member 'data.move.customPosition.w'"},
        {R"({"data": {"fade": {"animationCurve": [{"time": 0}, {"tme": 1}]}}})", "member 'data.fade.animationCurve[1].tme'"},
        {R"({"data": {"fade": {"enabled": 1}}})", "member 'data.fade.enabled'"},
        {R"({"data": [] })", "member 'data'"},
        {R"({"data": )", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        std::string error;
        EXPECT_FALSE(AnimData::FromJson(c.text, &error));
        EXPECT_FALSE(error.empty());
        EXPECT_NE(error.find(c.error), std::string::npos) << error;
    }
}

class PresetTest : public testsupport::EngineTest {};

// Every authored preset loads, sits in the folder of its type and names itself by its path.
TEST_F(PresetTest, EveryAuthoredPresetIsValid) {
    namespace fs = std::filesystem;
    const fs::path base = Resources::PathOf("ui/Tamsel/Animations");
    int count = 0;
    for (const char* folder : {"In", "Out"}) {
        // The folder decides which type the record and its four parts must have.
        const AnimationType type = std::string(folder) == "In" ? AnimationType::In : AnimationType::Out;
        for (const auto& entry : fs::recursive_directory_iterator(base / folder)) {
            if (!entry.is_regular_file() || entry.path().extension() != ".json") continue;
            SCOPED_TRACE(entry.path().string());
            ++count;
            // The category is the name of the directory that holds the file, and the preset name
            // is the file name without its extension. In/Uncategorized/DefaultPreset.json gives
            // "Uncategorized" and "DefaultPreset".
            const std::string category = entry.path().parent_path().filename().string();
            const std::string name = entry.path().stem().string();
            // Loads by the path built from the names and not by the path found on disk, so a file
            // that lies a folder too deep is not found.
            auto d = AnimData::Load(UIAnimator::PresetPath(folder, category, name));
            ASSERT_TRUE(d) << logs.All();
            EXPECT_EQ(d->presetCategory, category);
            EXPECT_EQ(d->presetName, name);
            EXPECT_EQ(d->data.animationType, type);
            for (AnimationType partType : {d->data.move.animationType, d->data.rotate.animationType,
                                           d->data.scale.animationType, d->data.fade.animationType})
                EXPECT_EQ(partType, type);
            // A preset with all its parts disabled would load but animate nothing.
            EXPECT_TRUE(d->data.Enabled());
        }
    }
    // With empty folders the loop would check nothing and the test would pass without this line.
    EXPECT_GT(count, 0);
    // The element's default preset names exist in both folders.
    EXPECT_TRUE(UIAnimator::GetInAnim("Uncategorized", "DefaultPreset"));
    EXPECT_TRUE(UIAnimator::GetOutAnim("Uncategorized", "DefaultPreset"));
}

TEST_F(PresetTest, AMissingPresetGivesNothingAndIsLogged) {
    EXPECT_FALSE(UIAnimator::GetInAnim("Uncategorized", "NoSuchPreset"));
    // The logged path holds the folder, category and name that were asked for, enough to find the
    // wrong reference.
    EXPECT_TRUE(logs.Contains(LogType::Error, "Tamsel/Animations/In/Uncategorized/NoSuchPreset.json"));
}

}  // namespace
