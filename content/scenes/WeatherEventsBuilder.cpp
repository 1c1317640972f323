/*
 * Creates the game scene's weather particles, lightning bolt, cutscenes, booster slot template and
 * buff icon in code, and stores pointers to them in the controllers that will drive them.
 * BuildWeatherAndEvents is the way in: it fetches the managers from the hub and passes them to the
 * helpers above it, which hang new objects under the manager or the player. What they build stays
 * quiet at first: particle systems do not play on awake, and the cutscene roots, the buff icon and
 * the bolt's trigger box start switched off. A manager that is null has its part skipped, so the
 * hub must be filled in beforehand.
 */
#include "content/scenes/WeatherEventsBuilder.h"

#include <cmath>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "content/scenes/SoundBank.h"
#include "content/scenes/Visuals.h"
#include "engine/animation/PlayableDirector.h"
#include "engine/animation/TimelineAsset.h"
#include "engine/audio/AudioMixer.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/ParticleSystemRenderer.h"
#include "engine/render/TextMesh.h"
#include "game/core/Booster/BoosterManager.h"
#include "game/core/Controllers/CutsceneController.h"
#include "game/core/Controllers/GameController.h"
#include "game/core/Managers/AudioManager.h"
#include "game/core/Others/BuffIconManager.h"
#include "game/core/Others/CutsceneAssistant.h"
#include "game/core/Others/CutsceneEnvironment.h"
#include "game/core/Others/ThunderStrikeScript.h"
#include "game/core/Others/WeatherEffectController.h"
#include "game/ui/Booster/BoosterPanel.h"
#include "game/ui/Booster/BoosterSlot.h"
#include "game/ui/UIMainManager/UIMainManager.h"
#include "game/world/Flashlight/EntityAudio.h"

namespace content {

using engine::Color;
using engine::GameObject;
using engine::ParticleSystem;
using engine::PrimitiveType;
using engine::Quaternion;
using engine::Transform;
using engine::Vector3;

namespace {

// Makes a new material at every call, so two particle renderers never share one and recolouring
// the first leaves the second as it was.
std::shared_ptr<engine::Material> ParticleMaterial(const Color& c) {
    auto m = std::make_shared<engine::Material>("Particles/Unlit");
    m->SetColor(c);
    return m;
}

// An emitter pointing straight down from `height` above its parent, spread over `radius`; drawn
// as streaks along the fall (rain) or as small soft flakes.
ParticleSystem* AddFall(Transform* parent, const char* name, float height, float radius, float speed, float rate,
                        float size, float lifetime, const Color& color, bool streaks) {
    GameObject* go = GameObject::Create(name, parent);
    go->transform()->SetLocalPosition(Vector3(0, height, 0));
    // Particles leave along the emitter's forward axis; the quarter turn about x brings that axis
    // from level to pointing at the ground.
    go->transform()->SetLocalRotation(Quaternion::Euler(90, 0, 0));
    auto* ps = go->AddComponent<ParticleSystem>();
    ps->main.playOnAwake = false;
    ps->main.loop = true;
    ps->main.startSpeed = speed;
    ps->main.startSize = size;
    // Speed times lifetime must exceed the height, or the particles vanish in mid-air. The callers
    // keep to this: rain falls 20 * 1.3 = 26 units from 12 up, snow 2.5 * 5 = 12.5 from 10, the
    // storm 28 * 1.1 = 30.8 from 12.
    ps->main.startLifetime = lifetime;
    ps->main.startColor = color;
    // Has to stay above rate times lifetime, or emission stalls at the cap and the fall comes in
    // gusts. The storm is the closest: 1200 * 1.1 = 1320 alive at once, with snow at 260 * 5 =
    // 1300.
    ps->main.maxParticles = 1500;
    // In world space the drops already in the air keep their own path when the parent moves,
    // instead of being dragged along sideways with it.
    ps->main.simulationSpace = engine::ParticleSystemSimulationSpace::World;
    ps->emission.rateOverTime = rate;
    // No cone spread: the paths stay parallel, so the fall is as wide at the ground as it is at
    // the top.
    ps->shape.angle = 0;
    ps->shape.radius = radius;
    auto* look = go->AddComponent<engine::ParticleSystemRenderer>();
    look->SetSharedMaterial(ParticleMaterial(color));
    if (streaks) {
        look->SetRenderMode(engine::ParticleSystemRenderMode::Stretch);
        look->SetLengthScale(1.0f);
        look->SetVelocityScale(0.03f);
    }
    return ps;
}

// The root of a weather effect: it emits nothing itself, its children carry the particles.
ParticleSystem* AddEffectRoot(Transform* parent, const char* name) {
    auto* ps = GameObject::Create(name, parent)->AddComponent<ParticleSystem>();
    ps->main.playOnAwake = false;
    // The root serves as the one handle for an effect in the weather map. Since it emits nothing
    // and its child does not play on awake either, starting an effect has to reach the child
    // system as well.
    ps->emission.rateOverTime = 0;
    return ps;
}

void BuildWeatherEffects(Hollowmere::WeatherEffectController& weather) {
    Transform* w = weather.transform();
    ParticleSystem* rain = AddEffectRoot(w, "RainEffect");
    AddFall(rain->transform(), "Drops", 12, 16, 20, 700, 0.3f, 1.3f, Color(0.75f, 0.82f, 1.0f, 0.7f), true);
    ParticleSystem* snow = AddEffectRoot(w, "SnowEffect");
    AddFall(snow->transform(), "Flakes", 10, 18, 2.5f, 260, 0.12f, 5.0f, Color(1, 1, 1, 0.95f), false);
    ParticleSystem* storm = AddEffectRoot(w, "StormEffect");
    AddFall(storm->transform(), "Drops", 12, 18, 28, 1200, 0.35f, 1.1f, Color(0.6f, 0.66f, 0.85f, 0.8f), true);
    // The map holds the roots, not the falls beneath them. A weather type other than these three
    // gets no entry here, so a lookup has to allow for a missing effect.
    weather.weatherEffects[WeatherType::Rainy] = rain;
    weather.weatherEffects[WeatherType::Snowy] = snow;
    weather.weatherEffects[WeatherType::Stormy] = storm;
}

// Builds a single bolt with its hit box, flash, falling streak and sound, links them to the
// ThunderStrikeScript and hands that script to the weather controller. The flash and the streak
// hang under the bolt's object, so moving that one object to a new spot moves the whole strike.
void BuildThunder(Hollowmere::WeatherEffectController& weather) {
    GameObject* bolt = GameObject::Create("Thunder", weather.transform());
    auto* thunder = bolt->AddComponent<Hollowmere::ThunderStrikeScript>();
    // From the ground's origin (y -0.5, where a bolt stands) to well above the player.
    auto* box = bolt->AddComponent<engine::BoxCollider>();
    box->SetIsTrigger(true);
    // A height of 6 centred on 3 reaches from 0 to 6 above the root, so a bolt standing at y -0.5
    // covers y -0.5 to 5.5.
    box->SetSize(Vector3(3, 6, 3));
    box->SetCenter(Vector3(0, 3, 0));
    // Off at the start, so walking through the place where the bolt stands has no effect until the
    // box is enabled through lightningHitbox.
    box->SetEnabled(false);
    thunder->lightningHitbox = box;

    GameObject* flashObject = GameObject::Create("BoltFlash", bolt->transform());
    flashObject->transform()->SetLocalPosition(Vector3(0, 1, 0));
    auto* flash = flashObject->AddComponent<ParticleSystem>();
    flash->main.playOnAwake = false;
    flash->main.loop = false;
    // A short burst: 120 a second for 0.12 seconds gives about 14 motionless particles of size 7.
    // The last of them fades 0.5 seconds after emission ends, so the flash is over after roughly
    // 0.62 seconds.
    flash->main.duration = 0.12f;
    flash->main.startSpeed = 0;
    flash->main.startSize = 7;
    flash->main.startLifetime = 0.5f;
    flash->main.startColor = Color(0.9f, 0.92f, 1.0f, 1);
    flash->main.simulationSpace = engine::ParticleSystemSimulationSpace::World;
    flash->emission.rateOverTime = 120;
    flash->shape.radius = 0.5f;
    flashObject->AddComponent<engine::ParticleSystemRenderer>()->SetSharedMaterial(
        ParticleMaterial(Color(0.9f, 0.92f, 1.0f, 1)));
    thunder->mainLightningEffect = flash;

    // The bolt itself: a streak of particles falling into the box.
    ParticleSystem* lightning = AddFall(flashObject->transform(), "Lightning", 40, 0.3f, 80, 900, 2.5f, 0.6f,
                                        Color(0.8f, 0.85f, 1.0f, 1), false);
    // AddFall sets its systems to loop, which suits weather; a bolt must end, so that is undone
    // here. In 0.15 seconds about 900 * 0.15 = 135 particles leave. They start 40 above the flash,
    // 41 above the root, and at speed 80 get there in about 0.51 seconds, inside their 0.6 second
    // lifetime.
    lightning->main.loop = false;
    lightning->main.duration = 0.15f;
    thunder->lightning = lightning;

    auto* audio = bolt->AddComponent<EntityAudio>();
    // The thunder clap takes the attack slot of EntityAudio: the source to play through here, and
    // the list of sounds to choose from, with one entry, on the next line.
    audio->attackAudioSource = AddEntitySound(*audio, bolt->transform(), "LightningAudio", Tarnwick::SoundType::thunderStrike);
    audio->attackAudio = {Tarnwick::SoundType::thunderStrike};
    thunder->lightningAudio = audio;
    weather.thunder = thunder;
}

// ---------------------------------------------------------------- cutscenes

struct Shot {
    // Camera positions at the start and the end. Like the look points they are local to the
    // cutscene's root, which is why the four caves can share one shot at different places on the
    // map.
    Vector3 from, to;
    Vector3 lookFrom, lookTo;  // the points the camera looks at, at the start and the end
};

// The eye and the target must not coincide, and the view must not run straight up or down:
// LookRotation needs a direction with some length that is not parallel to the up vector.
Quaternion LookAt(const Vector3& eye, const Vector3& target) {
    return Quaternion::LookRotation(target - eye, Vector3::up());
}

// The mood of a cutscene, copied field by field into its CutsceneEnvironment. The fog value is the
// far range, so a smaller number closes in the view (45 at night against 70 at dusk), and the
// ambient colour ends up as the skybox colour.
struct Look {
    float light;
    float fog;
    Color fogColor;
    Color ambient;
    float exposure;
};

// Builds one cutscene under its own root: the director, a camera flown along the shot, the
// environment and the assistant that ties director and camera together. The actors callback adds
// bodies under the root and tracks to the same timeline; it may be empty. It is called before this
// function returns and is not kept.
Hollowmere::CutsceneAssistant* BuildCutscene(Transform* parent, const std::string& name, const Vector3& at, double seconds,
                                             const Shot& shot, const Look& look,
                                             const std::function<void(Transform*, engine::TimelineAsset&)>& actors) {
    GameObject* go = GameObject::Create(name, parent);
    // This is a world position, while the shot and the actors are given relative to the root. The
    // root gets no rotation here, so the directions worked out from local points hold.
    go->transform()->SetPosition(at);
    auto* director = go->AddComponent<engine::PlayableDirector>();
    // Unscaled time lets the cutscene run on when the game's time scale is lowered or set to zero.
    // The wrap mode None makes it end once instead of looping or holding its last frame.
    director->SetTimeUpdateMode(engine::DirectorUpdateMode::UnscaledGameTime);
    director->SetExtrapolationMode(engine::DirectorWrapMode::None);

    GameObject* camObject = GameObject::Create(name + "Camera", go->transform());
    camObject->SetTag("MainCamera");
    auto* cam = camObject->AddComponent<engine::Camera>();
    cam->SetDepth(5);  // deeper than the gameplay camera, so it shows while active
    cam->SetFieldOfView(50);

    auto timeline = std::make_shared<engine::TimelineAsset>();
    // The length is set outright and does not follow from the last key, so a track may end earlier
    // than the cutscene, as the saucer's landing does.
    timeline->fixedDuration = seconds;
    engine::TransformTrack fly;
    fly.target = camObject->transform();
    fly.keys.push_back({0.0, shot.from, LookAt(shot.from, shot.lookFrom)});
    // A middle key aimed afresh keeps the subject in view; turning directly from the first
    // orientation to the last could swing off it on the way. For a cave the camera is then at (-3,
    // 6, -11.5), halfway between its end points, and looks at (0, 1.25, 0).
    fly.keys.push_back({seconds * 0.5, (shot.from + shot.to) * 0.5f, LookAt((shot.from + shot.to) * 0.5f, (shot.lookFrom + shot.lookTo) * 0.5f)});
    fly.keys.push_back({seconds, shot.to, LookAt(shot.to, shot.lookTo)});
    timeline->transformTracks.push_back(fly);
    // The actors must add their tracks while the timeline is still being filled, before the
    // director receives it.
    if (actors) actors(go->transform(), *timeline);
    director->SetPlayableAsset(timeline);

    auto* env = go->AddComponent<Hollowmere::CutsceneEnvironment>();
    env->lightIntensity = look.light;
    env->fogMaxRange = look.fog;
    env->fogColor = look.fogColor;
    env->skyboxColor = look.ambient;
    env->skyboxExposureValue = look.exposure;

    auto* assistant = go->AddComponent<Hollowmere::CutsceneAssistant>();
    assistant->cutscenePlayer = director;
    assistant->cutsceneCamera = cam;
    // Switched off once everything is linked. Left active, this camera's greater depth would put
    // it over the gameplay view from the start.
    go->SetActive(false);
    return assistant;
}

// A body that walks between two local points over the cutscene.
void Walker(Transform* parent, engine::TimelineAsset& t, const char* name, PrimitiveType type, const Vector3& scale,
            const Color& color, const Vector3& from, const Vector3& to, double seconds) {
    // The body is created at the first key's position, so it does not jump when the timeline
    // begins.
    GameObject* body = AddBody(parent, name, type, from, scale, color);
    engine::TransformTrack walk;
    walk.target = body->transform();
    // The track moves the body without turning it; the identity rotations below just fill the
    // keys.
    walk.animateRotation = false;
    walk.keys.push_back({0.0, from, Quaternion::identity()});
    walk.keys.push_back({seconds, to, Quaternion::identity()});
    t.transformTracks.push_back(walk);
}

// Fills the controller's map from event to a list of cutscenes. The cultist attack has two
// entries, the other events one. The numbers given to the walkers and to BuildCutscene have to
// agree, since nothing links a walk's duration to the length of its cutscene.
void BuildCutscenes(Hollowmere::CutsceneController& controller) {
    Transform* c = controller.transform();
    const Look dusk{0.5f, 70, Color(0.35f, 0.3f, 0.4f, 1), Color(0.45f, 0.4f, 0.5f, 1), 0.6f};
    const Look night{0.15f, 45, Color(0.05f, 0.05f, 0.12f, 1), Color(0.2f, 0.2f, 0.32f, 1), 0.15f};
    const Look eerie{0.35f, 60, Color(0.1f, 0.3f, 0.15f, 1), Color(0.3f, 0.5f, 0.35f, 1), 0.4f};

    // Four caves: the camera sweeps past a dark mound where a lost child waits.
    const struct {
        SpecialEvent event;
        const char* name;
        Vector3 at;
        Color kid;
    } caves[] = {{SpecialEvent::DinoKidCaveAppear_1, "Cutscene_DinoCave", Vector3(40, 0, 30), Color(0.3f, 0.7f, 0.3f)},
                 {SpecialEvent::KrakenKidCaveAppear_2, "Cutscene_KrakenCave", Vector3(-45, 0, 35), Color(0.8f, 0.3f, 0.3f)},
                 {SpecialEvent::SquidKidCaveAppear_3, "Cutscene_SquidCave", Vector3(-40, 0, -40), Color(0.6f, 0.3f, 0.8f)},
                 {SpecialEvent::KoalaKidCaveAppear_4, "Cutscene_KoalaCave", Vector3(45, 0, -35), Color(0.6f, 0.6f, 0.6f)}};
    for (const auto& cave : caves) {
        // The callback captures by reference, which works because BuildCutscene calls it at once,
        // while `cave` still exists. It would need copies if it were stored for later.
        auto* cs = BuildCutscene(c, cave.name, cave.at, 4.0, {Vector3(-12, 8, -14), Vector3(6, 4, -9), Vector3(0, 1, 0), Vector3(0, 1.5f, 0)},
                                 dusk, [&](Transform* root, engine::TimelineAsset& t) {
                                     AddBody(root, "Cave", PrimitiveType::Sphere, Vector3(0, 0, 3), Vector3(8, 5, 6),
                                             Color(0.25f, 0.22f, 0.2f));
                                     AddBody(root, "Mouth", PrimitiveType::Cube, Vector3(0, 1, -0.1f), Vector3(2.2f, 2.2f, 0.4f),
                                             Color(0.05f, 0.05f, 0.05f));
                                     Walker(root, t, "Kid", PrimitiveType::Capsule, Vector3(0.5f, 0.6f, 0.5f), cave.kid,
                                            Vector3(0, 0.6f, -0.6f), Vector3(0, 0.6f, -2.5f), 4.0);
                                 });
        controller.cutscenes[cave.event] = {cs};
    }

    controller.cutscenes[SpecialEvent::TheWolfStartToHunt] = {BuildCutscene(
        c, "Cutscene_Wolf", Vector3(0, 0, 50), 5.0, {Vector3(-10, 3, -6), Vector3(8, 2, -4), Vector3(0, 1, 8), Vector3(0, 1, 0)},
        night, [](Transform* root, engine::TimelineAsset& t) {
            // The wolf covers 11 units in 5 seconds, 2.2 a second, while the camera's look point
            // runs from z 8 to z 0, so the view travels along with it.
            Walker(root, t, "Wolf", PrimitiveType::Capsule, Vector3(1.2f, 1.0f, 2.4f), Color(0.35f, 0.35f, 0.38f),
                   Vector3(0, 1, 12), Vector3(0, 1, 1), 5.0);
            AddBody(root, "EyeL", PrimitiveType::Sphere, Vector3(-0.3f, 1.6f, 0.2f), Vector3(0.15f, 0.15f, 0.15f), Color(1, 0.2f, 0.1f));
        })};

    // Cultists close in on the campfire; the second cutscene brings a larger pack.
    auto cultists = [](int count, double seconds) {
        // Count and seconds are captured by value: they are parameters of the outer lambda, which
        // has already returned when the inner one runs.
        return [count, seconds](Transform* root, engine::TimelineAsset& t) {
            for (int i = 0; i < count; ++i) {
                // Spaces the cultists evenly around the circle: 4 of them stand 90 degrees apart,
                // 8 of them 45. They start 16 units out and stop at 5, so a ring stays open around
                // the fire.
                float a = 6.2831853f * static_cast<float>(i) / static_cast<float>(count);
                Vector3 dir(std::cos(a), 0, std::sin(a));
                std::string n = "Cultist" + std::to_string(i);
                Walker(root, t, n.c_str(), PrimitiveType::Capsule, Vector3(0.7f, 1, 0.7f), Color(0.55f, 0.08f, 0.1f),
                       dir * 16 + Vector3(0, 1, 0), dir * 5 + Vector3(0, 1, 0), seconds);
            }
        };
    };
    const Shot campShot{Vector3(0, 14, -18), Vector3(12, 8, -10), Vector3(0, 0, 0), Vector3(0, 1, 0)};
    controller.cutscenes[SpecialEvent::CultistAttack] = {
        BuildCutscene(c, "Cutscene_Cultist_1", Vector3(0, 0, 0), 5.0, campShot, night, cultists(4, 5.0)),
        BuildCutscene(c, "Cutscene_Cultist_2", Vector3(0, 0, 0), 6.0, campShot, night, cultists(8, 6.0))};

    controller.cutscenes[SpecialEvent::AlienInvasion] = {BuildCutscene(
        c, "Cutscene_Alien", Vector3(-30, 0, 10), 6.0, {Vector3(-8, 2, -16), Vector3(8, 3, -14), Vector3(0, 12, 0), Vector3(0, 3, 0)},
        eerie, [](Transform* root, engine::TimelineAsset& t) {
            GameObject* saucer = AddBody(root, "Saucer", PrimitiveType::Sphere, Vector3(0, 30, 0), Vector3(7, 1.4f, 7),
                                         Color(0.6f, 0.65f, 0.7f));
            // As a child of the saucer the dome comes down with it, and it also takes on its scale
            // of (7, 1.4, 7): it ends up 0.4 * 7 = 2.8 wide and sits 0.5 * 1.4 = 0.7 above the
            // saucer's centre.
            AddBody(saucer->transform(), "Dome", PrimitiveType::Sphere, Vector3(0, 0.5f, 0), Vector3(0.4f, 1.2f, 0.4f),
                    Color(0.4f, 0.9f, 0.6f));
            engine::TransformTrack land;
            land.target = saucer->transform();
            land.animateRotation = false;
            land.keys.push_back({0.0, Vector3(0, 30, 0), Quaternion::identity()});
            // Touches down at second 5 of a 6 second cutscene, which leaves the last second for
            // the landed saucer.
            land.keys.push_back({5.0, Vector3(0, 3, 0), Quaternion::identity()});
            t.transformTracks.push_back(land);
        })};
}

// ---------------------------------------------------------------- boosters and buffs

void BuildBoosters(Tarnwick::GameController& hub, UIMainManager* ui) {
    Hollowmere::BoosterManager* boosters = hub._boosterManager.get();
    if (!boosters) return;
    boosters->boosterTypesToSpawn = {BoosterType::SpeedBooster, BoosterType::HungerBooster, BoosterType::ExtraWoodBooster};
    // The template is registered the first time; when the scene is built again the name is found
    // and the existing template is used.
    if (!engine::Resources::LoadPrefab("BoosterSlot"))
        engine::Resources::RegisterPrefab("BoosterSlot", [] {
            GameObject* go = GameObject::Create("BoosterSlot");
            go->AddComponent<BoosterSlot>();
            return go;
        });
    boosters->boosterSlotPrefab = engine::Resources::LoadPrefab("BoosterSlot");
    // Fills the holder when the panel has none, so a holder set up elsewhere is left alone. The
    // slots then go directly under the panel. A null UI or panel is passed over.
    if (ui && ui->boosterPanel && !ui->boosterPanel->boosterSlotsHolder)
        ui->boosterPanel->boosterSlotsHolder = ui->boosterPanel->transform();
}

// Puts a BuffIconManager on the player, with a cone and a countdown text above the head. Both are
// children of the player and so follow along, and both start hidden. The link goes both ways: the
// manager holds the objects, and the player holds the manager.
void BuildBuffIcon(Tarnwick::GameController& hub) {
    Tarnwick::pThirdPersonController* player = hub._pThirdPersonController.get();
    if (!player) return;
    auto* buffs = player->gameObject()->AddComponent<BuffIconManager>();
    GameObject* icon = AddBody(player->transform(), "SpeedBuffIcon", PrimitiveType::Cone, Vector3(0, 2.6f, 0),
                               Vector3(0.35f, 0.3f, 0.35f), Color(1.0f, 0.8f, 0.1f));
    icon->SetActive(false);
    buffs->buffIcons[BuffIconType::SpeedBuff_BoostPad] = icon;
    GameObject* holder = GameObject::Create("BuffDuration", player->transform());
    holder->transform()->SetLocalPosition(Vector3(0, 3.1f, 0));
    auto* text = holder->AddComponent<engine::TextMesh>();
    text->SetCharacterSize(0.2f);
    text->SetAnchor(engine::TextAnchor::MiddleCenter);
    text->SetColor(Color::white());
    holder->SetActive(false);
    buffs->buffDurationTextHolder = holder;
    buffs->buffDurationText = text;
    player->buffIconManager = buffs;
}

}  // namespace

// The parts do not use one another's results, so a missing weather or cutscene controller leaves
// the rest intact. The UI is needed just for the booster panel and may be null.
void BuildWeatherAndEvents(Tarnwick::GameController& hub, UIMainManager* ui) {
    if (auto* weather = hub._weatherEffectController.get()) {
        BuildWeatherEffects(*weather);
        BuildThunder(*weather);
    }
    if (auto* cutscenes = hub._cutsceneController.get()) BuildCutscenes(*cutscenes);
    BuildBoosters(hub, ui);
    BuildBuffIcon(hub);
}

}  // namespace content
