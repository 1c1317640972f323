/*
 * Reads the sound description from JSON, checks it, and hands the resulting clips to the audio
 * manager and to single entities. Parse walks the document with small checking helpers that throw
 * at the first fault, and turns that into an error string, so a caller gets either a complete bank
 * or none. Recipes are read before the entries that name them, which lets those names be checked
 * on the spot. AuthorSounds then synthesizes the named recipes through the clip library.
 * AddEntitySound copies from the manager's table, so it finds a clip only once the manager has
 * been given its sounds.
 */
#include "content/scenes/SoundBank.h"

#include <cmath>
#include <set>

#include <nlohmann/json.hpp>

#include "engine/audio/AudioClipLibrary.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Debug.h"
#include "engine/core/Paths.h"
#include "engine/core/TextFile.h"
#include "engine/core/GameObject.h"
#include "game/core/Managers/AudioManager.h"
#include "game/world/Flashlight/EntityAudio.h"

namespace content {

using nlohmann::json;

namespace {

// Carries a fault from any depth of the helpers up to Parse, which catches it. It does not derive
// from std::exception, so the helpers must run inside a try block that names this type.
struct Fail {
    std::string message;
};

// `where` is the path of the entry, so a message reads like "clips.hit.layers[0].wave: expected a
// waveform name". Being noreturn, it lets callers go on as if their check had passed.
[[noreturn]] void Throw(const std::string& where, const std::string& what) { throw Fail{where + ": " + what}; }

float Number(const json& j, const std::string& where) {
    if (!j.is_number()) Throw(where, "expected a number");
    const double v = j.get<double>();
    if (!std::isfinite(v)) Throw(where, "expected a finite number");
    return static_cast<float>(v);
}

float NonNegative(const json& j, const std::string& where) {
    const float v = Number(j, where);
    if (v < 0) Throw(where, "must not be negative");
    return v;
}

// Names match by exact case: "Sine" is found, "sine" is refused.
engine::Waveform Wave(const json& j, const std::string& where) {
    static const std::map<std::string, engine::Waveform> names = {{"Sine", engine::Waveform::Sine},
                                                                  {"Square", engine::Waveform::Square},
                                                                  {"Triangle", engine::Waveform::Triangle},
                                                                  {"Saw", engine::Waveform::Saw},
                                                                  {"Noise", engine::Waveform::Noise}};
    if (!j.is_string()) Throw(where, "expected a waveform name");
    auto it = names.find(j.get<std::string>());
    if (it == names.end()) Throw(where, "unknown waveform \"" + j.get<std::string>() + "\"");
    return it->second;
}

// "A4" is 440 Hz; "C#3", "Bb2"; "-" is a rest.
std::optional<float> Note(const std::string& n, const std::string& where) {
    // A rest is a valid result without a frequency; a malformed name throws instead, so the caller
    // can tell the two apart.
    if (n == "-") return std::nullopt;
    static const int semis[] = {9, 11, 0, 2, 4, 5, 7};  // A B C D E F G from C
    // The length is tested first, so reading n[0] here and n[1] below stays in range.
    if (n.size() < 2 || n[0] < 'A' || n[0] > 'G') Throw(where, "\"" + n + "\" is not a note");
    int semi = semis[n[0] - 'A'];
    std::size_t i = 1;
    // An accidental moves the pitch by one semitone and the index to the octave digit. Crossing an
    // octave is fine: "B#3" gives semitone 12 and comes out equal to "C4".
    if (n[i] == '#') ++semi, ++i;
    else if (n[i] == 'b') --semi, ++i;
    // Exactly one character must be left, a digit from 0 to 8. "A#" fails on length before n[i] is
    // looked at, and "A10" fails for its extra digit.
    if (i + 1 != n.size() || n[i] < '0' || n[i] > '8') Throw(where, "\"" + n + "\" is not a note");
    const int octave = n[i] - '0';
    // Semitones from A4, whose own offset from C is 9. "C#3" gives (3 - 4) * 12 + 1 - 9 = -20, and
    // 440 * 2^(-20/12) is about 138.6 Hz.
    const int fromA4 = (octave - 4) * 12 + semi - 9;
    return 440.0f * std::pow(2.0f, static_cast<float>(fromA4) / 12.0f);
}

// The envelope and voice fields shared by layers and sequences.
void Voice(const json& j, const std::string& where, engine::SoundLayer& l, const std::set<std::string>& extra) {
    // Writes only the fields present in `j`, so the others keep the value `l` came in with. Keys
    // in `extra` are accepted but not read here; that is left to the caller. Any other key is
    // refused, so a misspelt field is reported instead of silently ignored.
    static const std::set<std::string> known = {"wave", "frequency", "endFrequency", "volume", "start", "duration",
                                                "attack", "decay",  "sustain",   "release",      "seed"};
    if (!j.is_object()) Throw(where, "expected an object");
    for (auto it = j.begin(); it != j.end(); ++it)
        if (!known.count(it.key()) && !extra.count(it.key())) Throw(where + "." + it.key(), "unknown field");
    if (j.contains("wave")) l.wave = Wave(j["wave"], where + ".wave");
    if (j.contains("frequency")) l.frequency = NonNegative(j["frequency"], where + ".frequency");
    // The one pitch or level field that may be negative; Recipe itself stores -1 here for notes.
    if (j.contains("endFrequency")) l.endFrequency = Number(j["endFrequency"], where + ".endFrequency");
    if (j.contains("volume")) l.volume = NonNegative(j["volume"], where + ".volume");
    if (j.contains("start")) l.start = NonNegative(j["start"], where + ".start");
    if (j.contains("duration")) l.duration = NonNegative(j["duration"], where + ".duration");
    if (j.contains("attack")) l.attack = NonNegative(j["attack"], where + ".attack");
    if (j.contains("decay")) l.decay = NonNegative(j["decay"], where + ".decay");
    if (j.contains("sustain")) l.sustain = NonNegative(j["sustain"], where + ".sustain");
    if (j.contains("release")) l.release = NonNegative(j["release"], where + ".release");
    if (j.contains("seed")) {
        // Only a JSON integer without a sign passes: -1 and 3.0 are both refused.
        if (!j["seed"].is_number_unsigned()) Throw(where + ".seed", "expected a whole number >= 0");
        l.seed = j["seed"].get<unsigned>();
    }
}

// Flattens layers and sequences into one list of layers, the plain layers first, then one layer
// for each sounding note in order.
engine::SoundRecipe Recipe(const json& j, const std::string& where) {
    if (!j.is_object()) Throw(where, "expected an object");
    for (auto it = j.begin(); it != j.end(); ++it)
        if (it.key() != "volume" && it.key() != "layers" && it.key() != "sequences") Throw(where + "." + it.key(), "unknown field");
    engine::SoundRecipe r;
    if (j.contains("volume")) r.volume = NonNegative(j["volume"], where + ".volume");
    if (j.contains("layers")) {
        const json& layers = j["layers"];
        if (!layers.is_array()) Throw(where + ".layers", "expected a list");
        for (std::size_t i = 0; i < layers.size(); ++i) {
            engine::SoundLayer l;
            Voice(layers[i], where + ".layers[" + std::to_string(i) + "]", l, {});
            r.layers.push_back(l);
        }
    }
    // A sequence is a run of notes, one every `step` seconds from `start`, each `duration` long.
    if (j.contains("sequences")) {
        const json& seqs = j["sequences"];
        if (!seqs.is_array()) Throw(where + ".sequences", "expected a list");
        for (std::size_t i = 0; i < seqs.size(); ++i) {
            const std::string at = where + ".sequences[" + std::to_string(i) + "]";
            engine::SoundLayer base;
            // Reads the fields all notes of the sequence share; each note below starts as a copy
            // of this base.
            Voice(seqs[i], at, base, {"step", "notes"});
            // Must come before the reads below, because operator[] on a const json object requires
            // the key to exist.
            if (!seqs[i].contains("step") || !seqs[i].contains("notes")) Throw(at, "a sequence needs step and notes");
            const float step = NonNegative(seqs[i]["step"], at + ".step");
            const json& notes = seqs[i]["notes"];
            if (!notes.is_array()) Throw(at + ".notes", "expected a list");
            for (std::size_t k = 0; k < notes.size(); ++k) {
                const std::string nat = at + ".notes[" + std::to_string(k) + "]";
                if (!notes[k].is_string()) Throw(nat, "expected a note name");
                auto f = Note(notes[k].get<std::string>(), nat);
                // A rest adds no layer, but k still advances, so its time slot stays. With start
                // 0, step 0.25 and notes A4, -, C5, the A4 starts at 0 and the C5 at 0.5.
                if (!f) continue;
                engine::SoundLayer l = base;
                l.frequency = *f;
                // Replaces any endFrequency given for the sequence, just as the note replaces its
                // frequency.
                l.endFrequency = -1;
                l.start = base.start + step * static_cast<float>(k);
                // Gives successive notes different seeds while keeping the result repeatable.
                l.seed = base.seed + static_cast<unsigned>(k);
                r.layers.push_back(l);
            }
        }
    }
    // Also catches a sequence made up of nothing but rests.
    if (r.layers.empty()) Throw(where, "a clip needs at least one layer or note");
    return r;
}

// Needs bank.clips to be filled already. This check is what lets AuthorSounds look up a recipe
// with at() without a missing key.
std::string ClipName(const SoundBank& bank, const json& j, const std::string& where) {
    if (!j.is_string()) Throw(where, "expected a clip name");
    const std::string name = j.get<std::string>();
    if (!bank.clips.count(name)) Throw(where, "no clip named \"" + name + "\"");
    return name;
}

}  // namespace

std::optional<SoundBank> SoundBank::Parse(const std::string& text, std::string& error) {
    try {
        const json j = json::parse(text);
        if (!j.is_object()) Throw("", "expected an object");
        static const std::set<std::string> known = {"clips", "sounds", "treeChopping", "swing", "footStepLoop", "rainLoop", "music"};
        for (auto it = j.begin(); it != j.end(); ++it)
            if (!known.count(it.key())) Throw(it.key(), "unknown field");
        SoundBank bank;
        // The only required key. It has to be read ahead of the sections below, since ClipName
        // checks their names against it.
        if (!j.contains("clips") || !j["clips"].is_object()) Throw("clips", "expected an object of recipes");
        for (auto it = j["clips"].begin(); it != j["clips"].end(); ++it) bank.clips[it.key()] = Recipe(it.value(), "clips." + it.key());
        if (j.contains("sounds")) {
            if (!j["sounds"].is_object()) Throw("sounds", "expected an object");
            for (auto it = j["sounds"].begin(); it != j["sounds"].end(); ++it) {
                auto type = ParseEnum<Tarnwick::SoundType>(it.key());
                if (!type) Throw("sounds." + it.key(), "unknown SoundType member");
                bank.sounds[*type] = ClipName(bank, it.value(), "sounds." + it.key());
            }
        }
        // The pointers lead into `bank`, so the loop fills its lists directly. A missing key
        // leaves a list empty; order and repeated names are kept as written.
        for (auto [key, list] : {std::pair{"treeChopping", &bank.treeChopping}, std::pair{"swing", &bank.swing}}) {
            if (!j.contains(key)) continue;
            if (!j[key].is_array()) Throw(key, "expected a list of clip names");
            for (std::size_t i = 0; i < j[key].size(); ++i)
                list->push_back(ClipName(bank, j[key][i], std::string(key) + "[" + std::to_string(i) + "]"));
        }
        // A missing key leaves the name empty, which AuthorSounds turns into a null clip.
        for (auto [key, name] : {std::pair{"footStepLoop", &bank.footStepLoop}, std::pair{"rainLoop", &bank.rainLoop},
                                 std::pair{"music", &bank.music}})
            if (j.contains(key)) *name = ClipName(bank, j[key], key);
        return bank;
    } catch (const Fail& f) {
        error = f.message;
    } catch (const json::exception& e) {
        error = std::string("not valid JSON: ") + e.what();
    }
    return std::nullopt;
}

std::optional<SoundBank> SoundBank::Load(const std::filesystem::path& path, std::string& error) {
    return engine::ParseTextFile(path, error, &SoundBank::Parse);
}

void AuthorSounds(Tarnwick::AudioManager& audio) {
    std::string error;
    auto bank = SoundBank::Load(engine::Paths::ContentDir() / SoundBank::kPath, error);
    // Returns before anything in the manager is touched.
    if (!bank) {
        engine::EngineLog::Error("sounds: " + error + "; the game plays no sound");
        return;
    }
    // Made once per run: the game scene is built again after every death.
    auto clip = [&](const std::string& name) -> std::shared_ptr<engine::AudioClip> {
        if (name.empty()) return nullptr;
        // The library is asked by name first, so a clip already made wins over the recipe just
        // read.
        if (auto c = engine::AudioClipLibrary::Find(name)) return c;
        return engine::AudioClipLibrary::Synthesize(name, bank->clips.at(name));
    };
    // Overwrites by type, and types the bank does not mention keep their entry. The two lists
    // below are appended to, so they are cleared first or a second call would double them.
    for (const auto& [type, name] : bank->sounds) audio._audioClips[type] = clip(name);
    audio._treeChoppingAudioClips.clear();
    for (const auto& name : bank->treeChopping) audio._treeChoppingAudioClips.push_back(clip(name));
    audio._swingWeaponAudioClips.clear();
    for (const auto& name : bank->swing) audio._swingWeaponAudioClips.push_back(clip(name));
    // Only the clip is set here; unlike the rain and the music, this source is neither looped nor
    // started.
    if (auto* s = audio._footStepSound.get()) s->SetClip(clip(bank->footStepLoop));
    if (auto* s = audio._rainSound.get()) {
        // Runs muted from the start: the weather only unmutes it.
        s->SetClip(clip(bank->rainLoop));
        s->SetLoop(true);
        if (s->clip()) s->Play();
    }
    if (auto* s = audio._audioBG.get()) {
        s->SetClip(clip(bank->music));
        s->SetLoop(true);
        // Started only when the bank names a music clip.
        if (s->clip()) s->Play();
    }
}

}  // namespace content

namespace content {

// Returns the new source in every case. Without a manager it is left with no mixer group and
// `audio` is unchanged.
engine::AudioSource* AddEntitySound(EntityAudio& audio, engine::Transform* parent, const char* name,
                                    Tarnwick::SoundType sound) {
    auto* source = engine::GameObject::Create(name, parent)->AddComponent<engine::AudioSource>();
    source->SetPlayOnAwake(false);
    source->SetSpatialBlend(1.0f);
    source->SetMinDistance(3.0f);
    source->SetMaxDistance(60.0f);
    engine::GameObject* managerObject = engine::GameObject::Find("AudioManager");
    auto* manager = managerObject ? managerObject->GetComponent<Tarnwick::AudioManager>() : nullptr;
    if (!manager) return source;
    if (manager->_audioMixer)
        if (auto groups = manager->_audioMixer->FindMatchingGroups("Sound"); !groups.empty())
            source->SetOutputAudioMixerGroup(groups.front());
    audio._audioMixer = manager->_audioMixer;
    // Uses find rather than operator[], so a sound the bank lacks does not leave an empty entry in
    // the manager's table.
    if (auto it = manager->_audioClips.find(sound); it != manager->_audioClips.end()) audio._audioClips[sound] = it->second;
    return source;
}

}  // namespace content
